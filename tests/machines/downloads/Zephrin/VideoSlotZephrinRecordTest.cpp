// The Zephrin machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), bonuses played and written byte for byte at 88 with
// the page's bonus rows, merging into a stored record with the bytes at 80..84 kept, each money
// world's own record and denomination, damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Zephrin/ZephrinProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace ZephrinTesting;

namespace {

constexpr int GameId = 225;
constexpr int Size = 112;

// A bonus of these photos at 1 credit on 25 lines (a total bet of 25), opened as the engine opens it
// and played to its end by clicks.
void PlayBonus(HeadlessMachineDriver& driver, ZephrinProbe& m, const std::vector<ZephrinPhoto>& photos) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 25);
    m.EnterBonus(static_cast<int>(photos.size()));
    ASSERT_TRUE(PlayBonusByClicks(driver, m, &photos));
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

TEST(VideoSlotZephrinRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<ZephrinProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses at a total bet of 25: 5 evidence photos of 5, 5, 5 (5 x 30 x 25 = 3750), three
// photos of kind 2 with 1, 1, 1 (3 x 3 x 25 = 225) and four of 9 total bets (4 x 9 x 25 = 900).
TEST(VideoSlotZephrinRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayBonus(driver, *m, std::vector<ZephrinPhoto>(5, Photo(3, 5, 5, 5)));
    EXPECT_EQ(m->BonusTotal(), 3750);
    PlayBonus(driver, *m, std::vector<ZephrinPhoto>(3, Photo(2, 1, 1, 1)));
    EXPECT_EQ(m->BonusTotal(), 225);
    PlayBonus(driver, *m, std::vector<ZephrinPhoto>(4, Photo(0, 4, 2, 3)));
    EXPECT_EQ(m->BonusTotal(), 900);
    driver.Leave();
    const std::vector<uint8_t> record = ReadZephrinRecord(driver);
    // Rounds 3, reserved 0, largest 3750 (0xEA6), total 4875 (0x130B).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0xA6, 0x0E, 0, 0,
                                           0, 0, 0, 0, 0x0B, 0x13, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t1625",
                                                          "Largest Bonus Win:\t3750", "Total Bonus Winnings:\t4875"}));
}

// A record with no rounds: the average shows 0.
TEST(VideoSlotZephrinRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotZephrinRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<ZephrinProbe>(
        GameId, {225},
        [](HeadlessMachineDriver& driver, ZephrinProbe& m) {
            PlayBonus(driver, m, std::vector<ZephrinPhoto>(3, Photo(2, 1, 1, 1)));
        });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotZephrinRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<ZephrinProbe>(GameId, Size, [](const ZephrinProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 0), dream ? Z::SymbolVoyager : Z::SymbolLogo);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotZephrinRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<ZephrinProbe>(
        GameId, Size, 225,
        [](HeadlessMachineDriver& driver, ZephrinProbe& m) {
            PlayBonus(driver, m, std::vector<ZephrinPhoto>(3, Photo(2, 1, 1, 1)));
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record
// kept), plays and writes a whole record back.
TEST(VideoSlotZephrinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<ZephrinProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<ZephrinProbe>(GameId, Size, 2250u, with);
}

// Start-up builds the machine for 225 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotZephrinRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotZephrin>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
