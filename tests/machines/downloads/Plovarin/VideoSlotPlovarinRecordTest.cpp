// The Plovarin machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), bonus games written byte for byte at 88 with the
// page's bonus rows, merging a session into the stored record, each money world's own record and
// denomination, and damaged or odd-sized files.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Plovarin/PlovarinBonusPlay.h"
#include "tests/machines/downloads/Plovarin/PlovarinProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace PlovarinTesting;

namespace {

constexpr int GameId = 119;
constexpr int Size = 112;

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotPlovarinRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<PlovarinProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotPlovarin::StatsRecordSize);
}

// Three bonus games of one find at a total bet of 20: round 1 (20), round 9 (2000) and round 6 (200).
// A bonus game that wins 0 (left at its first click) still counts.
TEST(VideoSlotPlovarinRecordTest, BonusGamesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    SeedRandom(1);
    for (int round : {0, 8, 5}) {
        OneFindBonus(*m, round);
        ASSERT_TRUE(driver.WaitForIdle());
    }
    // A bonus that finds nothing: every pick a miss.
    OpenAndStart(*m);
    for (int pick = 0; pick < 10; ++pick) {
        m->ClickAt(60.0f, 510.0f - 5.0f); // inside the left area, below every difference
        m->RunFor(800);
    }
    CloseBonus(*m);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    // Rounds 4, reserved 0, largest 2000 (0x7D0), total 2220 (0x8AC).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {4, 0, 0, 0, 0,    0,    0, 0, 0xD0, 0x07, 0, 0,
                                           0, 0, 0, 0, 0xAC, 0x08, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t4", "Average Bonus Win:\t555",
                                              "Largest Bonus Win:\t2000", "Total Bonus Winnings:\t2220"}));
}

// A bonus game of the session merged into the stored record byte for byte.
TEST(VideoSlotPlovarinRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<PlovarinProbe>(GameId, {400}, [](HeadlessMachineDriver& driver, PlovarinProbe& m) {
        OneFindBonus(m, 6);
        ASSERT_TRUE(driver.WaitForIdle());
    });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotPlovarinRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<PlovarinProbe>(GameId, Size, [](const PlovarinProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 31),
                  dream ? VideoSlotPlovarinTables::SymbolWild : VideoSlotPlovarinTables::SymbolJack);
    });
}

// A bonus game played in the Dream World is recorded there, and only there.
TEST(VideoSlotPlovarinRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<PlovarinProbe>(GameId, Size, 100,
                                                      [](HeadlessMachineDriver& driver, PlovarinProbe& m) {
                                                          OneFindBonus(m, 3);
                                                          ASSERT_TRUE(driver.WaitForIdle());
                                                      });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file,
// 200 bytes and a denomination index of 64: each loads with an index in range (0 for one out of
// range, the rest of that record kept), plays and writes a whole record back.
TEST(VideoSlotPlovarinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<PlovarinProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<PlovarinProbe>(GameId, Size, 1190u, with);
}

// Start-up builds the machine for 119 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotPlovarinRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotPlovarin>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
