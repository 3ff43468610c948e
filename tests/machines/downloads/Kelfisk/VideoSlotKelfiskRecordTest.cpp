// The Kelfisk machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), bonuses collected and written byte for byte at 88
// with the page's bonus rows, merging into a stored record with the bytes at 80..84 kept, each money
// world's own record and denomination, and damaged or odd-sized files.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Kelfisk/KelfiskProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace KelfiskTesting;

namespace {

namespace T = VideoSlotKelfiskTables;

constexpr int GameId = 109;
constexpr int Size = 112;

// A bonus opened at bet 1 on 20 lines (a total bet of 20) as the engine opens it, showing these
// outfits, collected by the last click.
void CollectBonus(KelfiskProbe& m, int shoes, int pants, int shirt, int hat) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 20);
    m.EnterBonus();
    m.SetOutfits(shoes, pants, shirt, hat);
    m.Recompute();
    m.SetStep(VideoSlotKelfisk::BonusCollect);
    m.Release();
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotKelfiskRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<KelfiskProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses at a total bet of 20: all of outfit 0 (22 x 20 + 40 x 20 = 1240), three of outfit 0
// and a hat of outfit 1 (5 + 5 + 6 + 4 = 20 total bets, 400: no outfit prize) and all of outfit 3
// (6 x 20 + 15 x 20 = 420).
TEST(VideoSlotKelfiskRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    CollectBonus(*m, 0, 0, 0, 0);
    EXPECT_EQ(m->GetBonusStep(), VideoSlotKelfisk::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->PendingWin(), 1240) << "the bonus's record is paid with the trigger's spin";
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:1,240");
    ASSERT_TRUE(driver.WaitForIdle());
    CollectBonus(*m, 0, 0, 0, 1);
    EXPECT_EQ(m->PendingWin(), 400);
    ASSERT_TRUE(driver.WaitForIdle());
    CollectBonus(*m, 3, 3, 3, 3);
    EXPECT_EQ(m->PendingWin(), 420);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    // Rounds 3, reserved 0, largest 1240 (0x4D8), total 2060 (0x80C).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0xD8, 0x04, 0, 0,
                                           0, 0, 0, 0, 0x0C, 0x08, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t686",
                                              "Largest Bonus Win:\t1240", "Total Bonus Winnings:\t2060"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotKelfiskRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<KelfiskProbe>(
        GameId, {1240},
        [](HeadlessMachineDriver& driver, KelfiskProbe& m) {
            CollectBonus(m, 0, 0, 0, 0);
            ASSERT_TRUE(driver.WaitForIdle());
        });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotKelfiskRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<KelfiskProbe>(GameId, Size, [](const KelfiskProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 18), dream ? T::SymbolBoffel : T::SymbolConsole);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotKelfiskRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<KelfiskProbe>(
        GameId, Size, 420,
        [](HeadlessMachineDriver& driver, KelfiskProbe& m) {
            CollectBonus(m, 3, 3, 3, 3);
            ASSERT_TRUE(driver.WaitForIdle());
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file,
// 200 bytes and a denomination index of 64: each loads with an index in range (0 for one out of
// range, the rest of that record kept), plays and writes a whole record back.
TEST(VideoSlotKelfiskRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<KelfiskProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<KelfiskProbe>(GameId, Size, 1090u, with);
}

// Start-up builds the machine for 109 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotKelfiskRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotKelfisk>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
