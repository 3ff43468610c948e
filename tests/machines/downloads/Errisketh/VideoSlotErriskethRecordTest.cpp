// The Errisketh machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), locker rounds written byte for byte at 88 with the page's
// rows and a "0" average before any round, a session merged into the stored record, each money world's
// own record and denomination at offset 64, damaged or odd-sized files, and the machine made at start-up.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace ErriskethTesting;

namespace {

constexpr int GameId = 228;
constexpr int Size = 112;

// A locker round opened at 1 credit on 20 lines (total bet 20) with nerds 1 to 3 in view, its deal set
// by hand (prizes of 1, 2 and 3 total bets in lockers 0 to 2, nerds 6, 8, 9 and 10 in lockers 3 to 6),
// played at once: the picks go to lockers 0, 1 and 2 in order (the first unopened), so the round
// collects 1 + 2 + 3 = 6 total bets (120), times 1; paid with the spin's evaluation.
void PlayRound(ErriskethProbe& m) {
    ErriskethProbe::Window w = Quiet;
    w[0][1] = N1;
    w[1][2] = N2;
    w[2][3] = N3;
    m.SetWindow(w);
    m.SetBetAndLines(1, 20);
    m.OpenBonus();
    m.SetDeal({4, 5, 6, 0, 1, 2, 3, 7, 8, 9}, {1, 2, 3, 6, 8, 9, 10, 4, 4, 4});
    m.PlayBonusAtOnce();
    m.SetWindow(Quiet);
    m.EndBonusScreen();
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotErriskethRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<ErriskethProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Two rounds of 120: the block at 88 holds rounds 2, reserved 0, largest 120 (0x78), total 240 (0xF0);
// the page's rows; byte 80 untouched (the machine keeps no round counter of its own).
TEST(VideoSlotErriskethRecordTest, RoundsCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    for (int round = 0; round < 2; ++round) {
        PlayRound(*m);
        EXPECT_EQ(m->PendingWin(), 120);
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:120");
        ASSERT_TRUE(driver.WaitForIdle());
    }
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {2, 0, 0, 0, 0, 0, 0, 0, 0x78, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t2", "Average Bonus Win:\t120",
                                              "Largest Bonus Win:\t120", "Total Bonus Winnings:\t240"}));
}

TEST(VideoSlotErriskethRecordTest, ThePageOfARecordWithoutRoundsShowsAZeroAverage) {
    std::vector<uint8_t> record(Size, 0);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                              "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

TEST(VideoSlotErriskethRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<ErriskethProbe>(GameId, {120}, [](HeadlessMachineDriver& driver, ErriskethProbe& m) {
        PlayRound(m);
        ASSERT_TRUE(driver.WaitForIdle());
    });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotErriskethRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<ErriskethProbe>(GameId, Size, [](const ErriskethProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 20), dream ? W : Books);
    });
}

TEST(VideoSlotErriskethRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<ErriskethProbe>(GameId, Size, 120,
                                                       [](HeadlessMachineDriver& driver, ErriskethProbe& m) {
                                                           PlayRound(m);
                                                           ASSERT_TRUE(driver.WaitForIdle());
                                                       });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1 at offset 64), an empty
// file and a denomination of 64: each loads with an index in range (0 for one out of range, the rest of
// that record kept), plays and writes a whole record back.
TEST(VideoSlotErriskethRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<ErriskethProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}};
    with.page = &BuildBonusStatsPage;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(written[80], 7) << "the counter byte is kept as stored";
    };
    ExpectDamagedRecordsLoadSafely<ErriskethProbe>(GameId, Size, 2280u, with);
}

TEST(VideoSlotErriskethRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotErrisketh>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
