// The Drovecant Remastered machine's 112-byte statistics record through the real store: the table's row
// (size, the shared one-feature merge and bonus page), bonuses written byte for byte at 88 with the page's
// bonus rows, merging into a stored record, each money world's own record and denomination, damaged or
// odd-sized files, and the registration at start-up.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/DrovecantRemastered/DrovecantRemasteredProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace DrovecantRemasteredTesting;

namespace DrovecantRemasteredTesting {

constexpr int RecordGameId = 35;
constexpr int RecordSize = 112;

inline std::vector<std::string> DrovecantBonusPageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace DrovecantRemasteredTesting

TEST(VideoSlotDrovecantRemasteredRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<DrovecantRemasteredProbe>(RecordGameId, RecordSize, &MergeOneFeatureStats,
                                                   &BuildBonusStatsPage);
}

// Three bonuses at total bet 15 paying 3,360 (2 4 4 4, all matching), 60 (all 1, none) and 960 (all 1,
// all matching): rounds 3, largest 3,360, total 4,380, written at 88 byte for byte; the page's rows; byte
// 80 untouched.
TEST(VideoSlotDrovecantRemasteredRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(PlayPizza(driver, *m, 1, 1, {2, 4, 4, 4}, true));
    ASSERT_TRUE(PlayPizza(driver, *m, 1, 2, {1, 1, 1, 1}, false));
    ASSERT_TRUE(PlayPizza(driver, *m, 1, 3, {1, 1, 1, 1}, true));
    driver.Leave();
    const std::vector<uint8_t> record = ReadDrovecantRecord(driver);
    // Rounds 3, reserved 0, largest 3360 (0x0D20), total 4380 (0x111C).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0x20, 0x0D, 0, 0,
                                           0, 0, 0, 0, 0x1C, 0x11, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    EXPECT_EQ(DrovecantBonusPageTail(record),
              (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t1460", "Largest Bonus Win:\t3360",
                                        "Total Bonus Winnings:\t4380"}));
}

TEST(VideoSlotDrovecantRemasteredRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(RecordSize, 0);
    EXPECT_EQ(DrovecantBonusPageTail(record),
              (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0"}));
}

// The bonus rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotDrovecantRemasteredRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<DrovecantRemasteredProbe>(
        RecordGameId, {60, 3360}, [](HeadlessMachineDriver& driver, DrovecantRemasteredProbe& m) {
            ASSERT_TRUE(PlayPizza(driver, m, 1, 4, {1, 1, 1, 1}, false));
            ASSERT_TRUE(PlayPizza(driver, m, 1, 5, {2, 4, 4, 4}, true));
        });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotDrovecantRemasteredRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<DrovecantRemasteredProbe>(RecordGameId, RecordSize,
                                                                [](const DrovecantRemasteredProbe& m, bool dream) {
                                                                    EXPECT_EQ(m.GetReelStrip(0, 1), dream ? W : Garlic);
                                                                    EXPECT_EQ(m.GetReelStrip(4, 28), dream ? S : B);
                                                                });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotDrovecantRemasteredRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<DrovecantRemasteredProbe>(
        RecordGameId, RecordSize, 60, [](HeadlessMachineDriver& driver, DrovecantRemasteredProbe& m) {
            ASSERT_TRUE(PlayPizza(driver, m, 1, 6, {1, 1, 1, 1}, false));
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and 200
// bytes: each loads with an index in range (0 for one out of range), plays and writes a whole record back.
TEST(VideoSlotDrovecantRemasteredRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<DrovecantRemasteredProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.page = &BuildBonusStatsPage;
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<DrovecantRemasteredProbe>(RecordGameId, RecordSize, 35u, with);
}

// Start-up builds the machine for 35 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotDrovecantRemasteredRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotDrovecantRemastered>(RecordGameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
