// The Caldrex2 machine's 112-byte statistics record through the real store: the one-feature merge and
// the shared free-spin page of game 121, a session merged into the stored record byte for byte, a round
// of free spins played through the engine recorded in the block at 88, each money world's own
// denomination and strips on a switch, damaged or odd-sized files, and the machine made at start-up.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "Caldrex2Probe.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace Caldrex2Testing;

namespace {

std::vector<uint8_t> StoredCaldrex2Record(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

} // namespace

TEST(VideoSlotCaldrex2RecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildFreeSpinStatsPage);
    std::vector<uint8_t> record(Size, 0);
    std::vector<std::string> rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[rows.size() - 4], "Free Spin Rounds:\t0");
    EXPECT_EQ(rows[rows.size() - 3], "Average Free Spin Win:\t0") << "no round: the average reads 0";
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    const std::vector<std::string> tail(rows.end() - 5, rows.end());
    EXPECT_EQ(tail[0], " ");
    EXPECT_EQ(tail[1], "Free Spin Rounds:\t3");
    EXPECT_EQ(tail[2], "Average Free Spin Win:\t333");
    EXPECT_EQ(tail[3], "Largest Free Spin Win:\t700");
    EXPECT_EQ(tail[4], "Total Free Spin Winnings:\t1000");
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotCaldrex2RecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<Caldrex2Probe>(GameId, {1200, 300});
}

// Developer outcome 2 through the keys: the free spins start at 2, play out with the hand ledger's
// stops and awards, and their round is recorded once at 88 with its total.
TEST(VideoSlotCaldrex2RecordTest, ARoundPlayedThroughTheEngineIsRecordedAt88) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 1211;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<Caldrex2Probe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    const int bet = m->GetBetPerLine(); // B plays the maximum bet
    EXPECT_EQ(m->GetLinesPlayed(), Lines);
    m->QueueStops(Ledger::SpinAdded);
    m->QueueStops(Ledger::StepAndWin);
    m->QueueStops(Ledger::Quiet, 9);
    m->QueueAwards(Spin);
    m->QueueAwards(Step);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->SpinsPrepared(), 1 + Ledger::FreeSpins);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 3) << "kept until the next trigger";
    const std::vector<std::string> logged = {"Dev Mode: Caldrex2 free spins triggered: 10 spins",
                                             "Dev Mode: Caldrex2 award run paid 1 spins, 0 steps, multiplier 2",
                                             "Dev Mode: Caldrex2 award run paid 0 spins, 1 steps, multiplier 3",
                                             "Dev Mode: Caldrex2 free spins paid " +
                                                 std::to_string(Ledger::RoundPays * bet)};
    for (const std::string& line : logged)
        EXPECT_NE(std::find(driver.LogLines().begin(), driver.LogLines().end(), line), driver.LogLines().end()) << line;
    driver.Leave();
    const std::vector<uint8_t> record = StoredCaldrex2Record(driver);
    EXPECT_EQ(Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>((Ledger::StartPays + Ledger::RoundPays) * bet));
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(Ledger::RoundPays * bet));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(Ledger::RoundPays * bet));
    EXPECT_EQ(record[80], 0) << "no round counter at 80";
}

TEST(VideoSlotCaldrex2RecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<Caldrex2Probe>(GameId, Size, [](Caldrex2Probe& m, bool dream) {
        // Reel 1 stop 27: SymbolF in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 27), dream ? W : F);
    });
}

TEST(VideoSlotCaldrex2RecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<Caldrex2Probe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {12, -1, 64};
    with.page = &BuildFreeSpinStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<Caldrex2Probe>(GameId, Size, 1212u, with);
}

// Start-up builds the machine for 121 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page.
TEST(VideoSlotCaldrex2RecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotCaldrex2>(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
}
