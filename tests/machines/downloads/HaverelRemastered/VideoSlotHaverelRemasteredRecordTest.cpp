// The Haverel machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and free-spin page), bonuses written byte for byte at 88 with the page's
// rows, the "0" average of no rounds, merging into a stored record with the bytes at 80..84 kept (the
// counter at 255 stays), each money world's own record and denomination, damaged or odd-sized files,
// and the start-up registration.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/HaverelRemastered/HaverelRemasteredProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace HaverelRemasteredTesting;

namespace {

constexpr int GameId = 111;
constexpr int Size = 112;

// A bonus opened at 1 a line on 20 lines with these prizes, its spins landing on `stops` (on the
// bonus strips), played out and paid with its spin; the machine waits for the next spin after.
void PlayBonus(HeadlessMachineDriver& driver, HaverelRemasteredProbe& m, int32_t applesPrize,
               const HaverelRemasteredProbe::Stops& stops) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 20);
    m.EnterBonus();
    m.SetPrizes(applesPrize, 1, 2, 3, 4);
    m.QueueStops(stops, 4);
    m.PlayBonusAtOnce();
    m.EndInGameBonusScreen();
    ASSERT_TRUE(driver.WaitForIdle());
}

// Stops of the bonus strips: two Apples and no bonus symbol, and no Apples at all.
const HaverelRemasteredProbe::Stops TwoApples = {0, 0, 4, 4, 4};
const HaverelRemasteredProbe::Stops NoApples = {4, 4, 4, 4, 4};

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildFreeSpinStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    EXPECT_GE(texts.size(), 5u);
    return std::vector<std::string>(texts.end() - 5, texts.end());
}

} // namespace

TEST(VideoSlotHaverelRemasteredRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndFreeSpinPage) {
    ExpectTableRecordRow<HaverelRemasteredProbe>(GameId, Size, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
}

// Three bonuses at a total bet of 20: Apples worth 20 and 100 with two Apples on each of four spins
// (160 and 800), and one whose spins show no Apples (0, still a round).
TEST(VideoSlotHaverelRemasteredRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    std::vector<uint8_t> none(Size, 0);
    EXPECT_EQ(PageTail(none), (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                                        "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0"}));
    PlayBonus(driver, *m, 20, TwoApples);
    PlayBonus(driver, *m, 100, TwoApples);
    PlayBonus(driver, *m, 100, NoApples);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    // Rounds 3, reserved 0, largest 800 (0x320), total 960 (0x3C0).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0x20, 0x03, 0, 0,
                                           0, 0, 0, 0, 0xC0, 0x03, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t320",
                                        "Largest Free Spin Win:\t800", "Total Free Spin Winnings:\t960"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotHaverelRemasteredRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<HaverelRemasteredProbe>(
        GameId, {1200},
        [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
            PlayBonus(driver, m, 150, TwoApples);
        },
        HeadlessOptions::Undrawn().Developer());
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotHaverelRemasteredRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<HaverelRemasteredProbe>(GameId, Size, [](const HaverelRemasteredProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 32), dream ? T::SymbolPineapple : T::SymbolKiwi);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotHaverelRemasteredRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<HaverelRemasteredProbe>(
        GameId, Size, 240,
        [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
            PlayBonus(driver, m, 30, TwoApples);
        },
        HeadlessOptions::Undrawn().Developer());
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record
// kept), plays and writes a whole record back.
TEST(VideoSlotHaverelRemasteredRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<HaverelRemasteredProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<HaverelRemasteredProbe>(GameId, Size, 1110u, with);
}

// Start-up builds the machine for 111 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page.
TEST(VideoSlotHaverelRemasteredRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotHaverelRemastered>(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
}
