// The Skellivar machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), rounds played and written byte for byte at 88 with the
// page's bonus rows, merging into a stored record, each money world's own record and denomination,
// damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Skellivar/SkellivarProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace SkellivarTesting;

namespace {

constexpr int GameId = 233;
constexpr int Size = 112;

// A round at 1 credit on 20 lines worth `total` credits: opened as the engine opens it on a still
// field, the total set, and played to its end by clicks (boosts 0 and 1, the 2X on boost 3).
void PlayRound(HeadlessMachineDriver& driver, SkellivarProbe& m, int64_t total) {
    m.SetWindow(ThreeFarmers);
    m.SetBetAndLines(1, 20);
    m.OpenRound();
    m.SetField(0);
    m.SetDoubleBoost(3);
    m.SetBonusTotal(total);
    ASSERT_TRUE(PlayRoundByClicks(driver, m, 0, 1));
    ASSERT_TRUE(driver.WaitForIdle());
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace

TEST(VideoSlotSkellivarRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<SkellivarProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three rounds of 3750, 0 and 900 credits: rounds 3, largest 3750 (0xEA6), total 4650 (0x122A).
TEST(VideoSlotSkellivarRecordTest, RoundsCountTheirNumberLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayRound(driver, *m, 3750);
    PlayRound(driver, *m, 0);
    PlayRound(driver, *m, 900);
    driver.Leave();
    const std::vector<uint8_t> record = ReadSkellivarRecord(driver);
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0xA6, 0x0E, 0, 0,
                                           0, 0, 0, 0, 0x2A, 0x12, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t1550",
                                                          "Largest Bonus Win:\t3750", "Total Bonus Winnings:\t4650"}));
}

TEST(VideoSlotSkellivarRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

TEST(VideoSlotSkellivarRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<SkellivarProbe>(
        GameId, {225}, [](HeadlessMachineDriver& driver, SkellivarProbe& m) { PlayRound(driver, m, 225); });
}

TEST(VideoSlotSkellivarRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<SkellivarProbe>(GameId, Size, [](const SkellivarProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 14), dream ? Comb : Kern);
    });
}

TEST(VideoSlotSkellivarRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<SkellivarProbe>(
        GameId, Size, 225, [](HeadlessMachineDriver& driver, SkellivarProbe& m) { PlayRound(driver, m, 225); });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), an empty file and 200
// bytes: each loads with an index in range (0 for one out of range), plays and writes a whole record.
TEST(VideoSlotSkellivarRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<SkellivarProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<SkellivarProbe>(GameId, Size, 2330u, with);
}

TEST(VideoSlotSkellivarRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotSkellivar>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
