// The Solvaine machine's 112-byte statistics record through the real store: the table's one-feature
// merge and the shared free-spin page of game 207 (its exact strings, "0" averages), a session merged
// into the stored record byte for byte, a round played through the engine recorded in the block at
// 88, each money world's own denomination and strips on a switch, damaged or odd-sized files, and the
// start-up registration.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "SolvaineProbe.h"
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

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace SolvaineTesting;

namespace {

constexpr int GameId = 207;
constexpr int Size = 112;

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

} // namespace

TEST(VideoSlotSolvaineRecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotSolvaine::StatsRecordSize, Size);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildFreeSpinStatsPage);
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 3);
    Put64(record, 96, 5000000000LL);
    Put64(record, 104, 9000000001LL);
    std::vector<std::string> rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    std::vector<std::string> tail(rows.end() - 5, rows.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t3000000000",
                                              "Largest Free Spin Win:\t5000000000",
                                              "Total Free Spin Winnings:\t9000000001"}));
    // No rounds: the average reads "0".
    std::vector<uint8_t> empty(Size, 0);
    rows = StatsPageTail(GetStatsPageFunction(GameId), empty);
    ASSERT_GE(rows.size(), 5u);
    tail.assign(rows.end() - 5, rows.end());
    EXPECT_EQ(tail[1], "Free Spin Rounds:\t0");
    EXPECT_EQ(tail[2], "Average Free Spin Win:\t0");
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotSolvaineRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<SolvaineProbe>(GameId, {700, 40});
}

// A round played through the engine (Trigger, then FreeLanding and quiet spins: 20 spins paying 15
// a credit) is recorded once at 88; the spin that started it counts once.
TEST(VideoSlotSolvaineRecordTest, ARoundPlayedThroughTheEngineIsRecordedAt88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    SolvaineProbe* m = PlayTriggerSpin(driver, {FreeLanding});
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    ASSERT_TRUE(KeepUntilTheRoundEnds(driver, *m));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared(), 1 + 20);
    const std::vector<std::string>& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Solvaine free spins triggered: 10"), log.end());
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>(FreeLandingPays));
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(FreeLandingPays));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(FreeLandingPays));
    EXPECT_EQ(record[80], 0) << "no round counter at 80";
}

TEST(VideoSlotSolvaineRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<SolvaineProbe>(
        GameId, Size,
        [](SolvaineProbe& m, bool dream) {
            // Reel 1 stop 15: a Hat in the Real World, a wild in the Dream World.
            EXPECT_EQ(m.GetReelStrip(0, 15), dream ? 11 : 8);
        },
        1, 9);
}

TEST(VideoSlotSolvaineRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<SolvaineProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"88 bytes", std::vector<uint8_t>(88, 0x03)});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {64, 1000};
    with.page = &BuildFreeSpinStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<SolvaineProbe>(GameId, Size, 2070u, with);
}

TEST(VideoSlotSolvaineRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotSolvaine>(
        GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage,
        [](VideoSlotSolvaine& machine) { EXPECT_EQ(machine.GetMachineName(), "VideoSlotSolvaine"); });
}
