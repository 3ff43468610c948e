// The Hemberlin machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), rounds written byte for byte at 88 with the page's rows and
// a "0" average before any round, a session merged into the stored record, each money world's own
// record and denomination at offset 64, damaged or odd-sized files, and the machine made at start-up.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Hemberlin/HemberlinProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace HemberlinTesting;

namespace {

constexpr int GameId = 224;
constexpr int Size = 112;

// A round opened at 1 credit on 25 lines as the engine opens it, its five photos set by hand (Lornette
// ranked 4 at levels 1, 2 and 3 pays 8, 12 and 20; Zirra ranked 1 at levels 1 and 0 pays 2 and 1 total
// bets), scale x 25 credits in all: played at once to its end and paid with the spin's evaluation.
void PlayRound(HemberlinProbe& m, int places) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 25);
    m.MarkCarpetApplied();
    m.EnterBonus();
    m.SetRanks(4, 1, 2, 3);
    const int shots[5][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 0}};
    for (int l = 0; l < 15; ++l)
        m.SetLocation(l, 3, 0); // Tulvic ranked 3 at level 0: 1 total bet
    for (int i = 0; i < places; ++i)
        m.SetLocation(i, shots[i][0], shots[i][1]);
    m.PlayBonusAtOnce();
    m.EndBonusScreen();
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotHemberlinRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<HemberlinProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Two rounds at a total bet of 25: all five photos set (8 + 12 + 20 + 2 + 1 = 43 total bets, 1075) and
// three set with two of 1 (8 + 12 + 20 + 1 + 1 = 42 total bets, 1050). The block at 88: rounds 2,
// reserved 0, largest 1075 (0x433), total 2125 (0x84D); the page's rows; byte 80 untouched.
TEST(VideoSlotHemberlinRecordTest, RoundsCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayRound(*m, 5);
    EXPECT_EQ(m->PendingWin(), 1075);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:1,075");
    ASSERT_TRUE(driver.WaitForIdle());
    PlayRound(*m, 3);
    EXPECT_EQ(m->PendingWin(), 1050);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {2, 0, 0, 0, 0,    0,    0, 0, 0x33, 0x04, 0, 0,
                                           0, 0, 0, 0, 0x4D, 0x08, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t2", "Average Bonus Win:\t1062",
                                              "Largest Bonus Win:\t1075", "Total Bonus Winnings:\t2125"}));
}

// Before any round the page reads 0 rounds and a "0" average.
TEST(VideoSlotHemberlinRecordTest, ThePageOfARecordWithoutRoundsShowsAZeroAverage) {
    std::vector<uint8_t> record(Size, 0);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                              "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A round of the session merged into the stored record byte for byte.
TEST(VideoSlotHemberlinRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<HemberlinProbe>(GameId, {1075}, [](HeadlessMachineDriver& driver, HemberlinProbe& m) {
        PlayRound(m, 5);
        ASSERT_TRUE(driver.WaitForIdle());
    });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotHemberlinRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<HemberlinProbe>(GameId, Size, [](const HemberlinProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 19), dream ? W : Blackmail);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotHemberlinRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<HemberlinProbe>(GameId, Size, 1075,
                                                       [](HeadlessMachineDriver& driver, HemberlinProbe& m) {
                                                           PlayRound(m, 5);
                                                           ASSERT_TRUE(driver.WaitForIdle());
                                                       });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1 at offset 64), an empty
// file and a denomination of 64: each loads with an index in range (0 for one out of range, the rest of
// that record kept), plays and writes a whole record back.
TEST(VideoSlotHemberlinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<HemberlinProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}};
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(written[80], 7) << "the counter byte is kept as stored";
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
    };
    ExpectDamagedRecordsLoadSafely<HemberlinProbe>(GameId, Size, 2240u, with);
}

// Start-up builds the machine for 224 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotHemberlinRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotHemberlin>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
