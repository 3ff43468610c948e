// The Cambrisk machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), rounds written byte for byte at 88 with the page's rows and
// a "0" average before any round, a session merged into the stored record, each money world's own
// record and denomination at offset 64, damaged or odd-sized files, and the machine made at start-up.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Cambrisk/CambriskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace CambriskTesting;

namespace {

constexpr int GameId = 220;
constexpr int Size = 112;

// A bonus opened at the maximum bet as the engine opens it, the prizes dealt in order (purse i hides
// prize i), the own purse kept by clicks and every offer refused at once: the own purse's prize is paid
// with the spin's evaluation.
void PlayRound(CambriskProbe& m, int ownPurse) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(5, 20);
    m.EnterBonus();
    m.SetPrizes(InOrder());
    m.KeepPurse(ownPurse);
    m.PlayBonusAtOnce();
    m.EndBonusScreen();
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotCambriskRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<CambriskProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Two rounds: the own purses 23 (5000) and 20 (2250). The block at 88: rounds 2, reserved 0, largest 5000
// (0x1388), total 7250 (0x1C52); the page's rows; byte 80 untouched.
TEST(VideoSlotCambriskRecordTest, RoundsCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayRound(*m, 23);
    EXPECT_EQ(m->PendingWin(), 5000);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:5,000");
    ASSERT_TRUE(driver.WaitForIdle());
    PlayRound(*m, 20);
    EXPECT_EQ(m->PendingWin(), 2250);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {2, 0, 0, 0, 0,    0,    0, 0, 0x88, 0x13, 0, 0,
                                           0, 0, 0, 0, 0x52, 0x1C, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t2", "Average Bonus Win:\t3625",
                                              "Largest Bonus Win:\t5000", "Total Bonus Winnings:\t7250"}));
}

// Before any round the page reads 0 rounds and a "0" average.
TEST(VideoSlotCambriskRecordTest, ThePageOfARecordWithoutRoundsShowsAZeroAverage) {
    std::vector<uint8_t> record(Size, 0);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                              "Total Bonus Winnings:\t0"}));
}

// A round of the session merged into the stored record byte for byte.
TEST(VideoSlotCambriskRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<CambriskProbe>(GameId, {5000}, [](HeadlessMachineDriver& driver, CambriskProbe& m) {
        PlayRound(m, 23);
        ASSERT_TRUE(driver.WaitForIdle());
    });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotCambriskRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<CambriskProbe>(
        GameId, Size, [](const CambriskProbe& m, bool dream) { EXPECT_EQ(m.GetReelStrip(4, 49), dream ? B : Gum); });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotCambriskRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<CambriskProbe>(GameId, Size, 5000,
                                                      [](HeadlessMachineDriver& driver, CambriskProbe& m) {
                                                          PlayRound(m, 23);
                                                          ASSERT_TRUE(driver.WaitForIdle());
                                                      });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1 at offset 64), an empty
// file and a denomination of 64: each loads with an index in range (0 for one out of range, the rest of
// that record kept), plays and writes a whole record back.
TEST(VideoSlotCambriskRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<CambriskProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}};
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(written[80], 7) << "the counter byte is kept as stored";
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
    };
    ExpectDamagedRecordsLoadSafely<CambriskProbe>(GameId, Size, 2200u, with);
}

// Start-up builds the machine for 220 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotCambriskRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotCambrisk>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
