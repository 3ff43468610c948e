// The Norrevale machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), bonus games played and written byte for byte at 88 with the
// page's bonus rows, merging into a stored record with the bytes at 80..84 kept, each money world's own
// record and denomination, damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Norrevale/NorrevaleProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace NorrevaleTesting;

namespace {

constexpr int GameId = 138;
constexpr int Size = 112;

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace

TEST(VideoSlotNorrevaleRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<NorrevaleProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three games whose meter runs out: 2 x 1 x 40 = 80, 5 x 3 x 40 = 600 and 2 x 2 x 40 = 160: rounds 3,
// largest 600, total 840.
TEST(VideoSlotNorrevaleRecordTest, GamesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(PlayGameEmptyingTheMeter(driver, *m, 1, 0, {2, 1, 3, 4, 5}));
    ASSERT_TRUE(PlayGameEmptyingTheMeter(driver, *m, 3, 1, {3, 5, 1, 2, 4}));
    ASSERT_TRUE(PlayGameEmptyingTheMeter(driver, *m, 2, 2, {4, 3, 2, 1, 5}));
    driver.Leave();
    const std::vector<uint8_t> record = ReadNorrevaleRecord(driver);
    // Rounds 3, reserved 0, largest 600 (0x258), total 840 (0x348).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0, 0, 0, 0x58, 0x02, 0, 0,
                                           0, 0, 0, 0, 0x48, 3, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t280",
                                                          "Largest Bonus Win:\t600", "Total Bonus Winnings:\t840"}));
}

TEST(VideoSlotNorrevaleRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A game of the session merged into the stored record byte for byte.
TEST(VideoSlotNorrevaleRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<NorrevaleProbe>(GameId, {600}, [](HeadlessMachineDriver& driver, NorrevaleProbe& m) {
        ASSERT_TRUE(PlayGameEmptyingTheMeter(driver, m, 3, 1, {3, 5, 1, 2, 4}));
    });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotNorrevaleRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<NorrevaleProbe>(GameId, Size, [](const NorrevaleProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(4, 48), dream ? N::SymbolScatter : N::SymbolQueen);
    });
}

// A game played in the Dream World is recorded there, and only there.
TEST(VideoSlotNorrevaleRecordTest, AGameIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<NorrevaleProbe>(
        GameId, Size, 200, [](HeadlessMachineDriver& driver, NorrevaleProbe& m) {
            ASSERT_TRUE(PlayGameEmptyingTheMeter(driver, m, 1, 2, {4, 3, 5, 1, 2}));
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotNorrevaleRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<NorrevaleProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<NorrevaleProbe>(GameId, Size, 138u, with);
}

// Start-up builds the machine for 138 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotNorrevaleRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotNorrevale>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
