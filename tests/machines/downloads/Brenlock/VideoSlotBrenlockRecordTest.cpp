// The Brenlock machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), bonuses played and written byte for byte at 88 with the
// page's bonus rows, merging into a stored record with the bytes at 80..87 kept, each money world's own
// record and denomination (0 for a world never played), damaged or odd-sized files, and the
// registration at start-up.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Brenlock/BrenlockProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace BrenlockTesting;

namespace BrenlockTesting {

constexpr int RecordGameId = 245;
constexpr int RecordSize = 112;

inline std::vector<std::string> BonusPageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace BrenlockTesting

TEST(VideoSlotBrenlockRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<BrenlockProbe>(RecordGameId, RecordSize, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses paying 408 (1 a line), 1174 (3 a line) and 791 (2 a line): rounds 3, largest 1174, total
// 2373, written at 88 byte for byte; the page's rows.
TEST(VideoSlotBrenlockRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(PlayQuickBonus(driver, *m, 1, 25));
    ASSERT_TRUE(PlayQuickBonus(driver, *m, 3, 25));
    ASSERT_TRUE(PlayQuickBonus(driver, *m, 2, 25));
    driver.Leave();
    const std::vector<uint8_t> record = ReadBrenlockRecord(driver);
    // Rounds 3, reserved 0, largest 1174 (0x0496), total 2373 (0x0945).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0x96, 0x04, 0, 0,
                                           0, 0, 0, 0, 0x45, 0x09, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(BonusPageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t791",
                                                               "Largest Bonus Win:\t1174",
                                                               "Total Bonus Winnings:\t2373"}));
}

TEST(VideoSlotBrenlockRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(RecordSize, 0);
    EXPECT_EQ(BonusPageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                               "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotBrenlockRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<BrenlockProbe>(RecordGameId, {408, 791},
                                                 [](HeadlessMachineDriver& driver, BrenlockProbe& m) {
                                                     ASSERT_TRUE(PlayQuickBonus(driver, m, 1, 25));
                                                     ASSERT_TRUE(PlayQuickBonus(driver, m, 2, 25));
                                                 });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotBrenlockRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<BrenlockProbe>(RecordGameId, RecordSize, [](const BrenlockProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 33), dream ? V::SymbolWild : V::SymbolBarrels);
    });
}

// A player who never played in the Dream World starts there at denomination index 0.
TEST(VideoSlotBrenlockRecordTest, AWorldNeverPlayedStartsAtDenomination0) {
    HeadlessMachineDriver driver;
    std::vector<uint8_t> stored(RecordSize, 0);
    Put32(stored, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(RecordGameId, driver.PlayerId(), stored.data(), RecordSize, false), 1);
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    m->DoCommand(CommandSwitchMoneyWorld);
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    EXPECT_EQ(m->GetRequestedDenomination(), 0);
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotBrenlockRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<BrenlockProbe>(RecordGameId, RecordSize, 408,
                                                      [](HeadlessMachineDriver& driver, BrenlockProbe& m) {
                                                          ASSERT_TRUE(PlayQuickBonus(driver, m, 1, 25));
                                                      });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotBrenlockRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<BrenlockProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.page = &BuildBonusStatsPage;
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<BrenlockProbe>(RecordGameId, RecordSize, 245u, with);
}

// Start-up builds the machine for 245 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotBrenlockRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotBrenlock>(RecordGameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
