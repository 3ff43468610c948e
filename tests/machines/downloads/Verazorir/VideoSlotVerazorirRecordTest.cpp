// The Verazorir machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), bonuses played and written byte for byte at 88 with the
// page's bonus rows, merging into a stored record with the bytes at 80..84 kept, each money world's
// own record and denomination, damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Verazorir/VerazorirProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace VerazorirTesting;

namespace {

constexpr int GameId = 126;
constexpr int Size = 112;

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace

TEST(VideoSlotVerazorirRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<VerazorirProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses delivering 1375 (1 a line), 4125 (3 a line) and 500 (2 a line): rounds 3, largest 4125,
// total 6000.
TEST(VideoSlotVerazorirRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(PlayBonusDelivering(driver, *m, 1, 1375));
    ASSERT_TRUE(PlayBonusDelivering(driver, *m, 3, 4125));
    ASSERT_TRUE(PlayBonusDelivering(driver, *m, 2, 500));
    driver.Leave();
    const std::vector<uint8_t> record = ReadVerazorirRecord(driver);
    // Rounds 3, reserved 0, largest 4125 (0x101D), total 6000 (0x1770).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0x1D, 0x10, 0, 0,
                                           0, 0, 0, 0, 0x70, 0x17, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t2000",
                                                          "Largest Bonus Win:\t4125", "Total Bonus Winnings:\t6000"}));
}

TEST(VideoSlotVerazorirRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotVerazorirRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<VerazorirProbe>(GameId, {1375}, [](HeadlessMachineDriver& driver, VerazorirProbe& m) {
        ASSERT_TRUE(PlayBonusDelivering(driver, m, 1, 1375));
    });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotVerazorirRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<VerazorirProbe>(GameId, Size, [](const VerazorirProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 24), dream ? V::SymbolWild : V::SymbolCB);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotVerazorirRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<VerazorirProbe>(
        GameId, Size, 800,
        [](HeadlessMachineDriver& driver, VerazorirProbe& m) {
            ASSERT_TRUE(PlayBonusDelivering(driver, m, 1, 800));
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotVerazorirRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<VerazorirProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<VerazorirProbe>(GameId, Size, 126u, with);
}

// Start-up builds the machine for 126 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotVerazorirRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotVerazorir>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
