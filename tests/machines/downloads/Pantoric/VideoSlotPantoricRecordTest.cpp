// The Pantoric machine's 112-byte statistics record through the real store: the table's one-feature
// merge and the shared free-spin page of game 113 (its exact strings, "0" averages), a session merged
// into the stored record byte for byte, a round played through the engine recorded in the block at 88,
// each money world's own denomination and strips on a switch, damaged or odd-sized files, and the
// start-up registration.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "PantoricProbe.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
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
using namespace PantoricTesting;

namespace {

constexpr int GameId = 113;
constexpr int Size = 112;

std::vector<uint8_t> PantoricStoredRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

} // namespace

TEST(VideoSlotPantoricRecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotPantoric::StatsRecordSize, Size);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildFreeSpinStatsPage);
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    Put64(record, 96, 6000000000LL);
    Put64(record, 104, 8000000002LL);
    std::vector<std::string> rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    std::vector<std::string> tail(rows.end() - 5, rows.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Free Spin Rounds:\t4", "Average Free Spin Win:\t2000000000",
                                              "Largest Free Spin Win:\t6000000000",
                                              "Total Free Spin Winnings:\t8000000002"}));
    std::vector<uint8_t> empty(Size, 0);
    rows = StatsPageTail(GetStatsPageFunction(GameId), empty);
    ASSERT_GE(rows.size(), 5u);
    tail.assign(rows.end() - 5, rows.end());
    EXPECT_EQ(tail[1], "Free Spin Rounds:\t0");
    EXPECT_EQ(tail[2], "Average Free Spin Win:\t0");
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotPantoricRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<PantoricProbe>(GameId, {900, 35});
}

// A round played through the engine (Trigger, then five Orange free spins of 95 with no marks) is
// recorded once at 88; the spin that started it counts once, and its credits won hold the round.
TEST(VideoSlotPantoricRecordTest, ARoundPlayedThroughTheEngineIsRecordedAt88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PantoricProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    m->marksOff = true;
    m->QueueStops(Trigger);
    m->QueueStops(Orange, 5);
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared(), 1 + 5);
    const std::vector<std::string>& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Pantoric free spins triggered: 5"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Pantoric free spins paid 475"), log.end());
    driver.Leave();
    const std::vector<uint8_t> record = PantoricStoredRecord(driver);
    EXPECT_EQ(Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>(5 * OrangePays));
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(5 * OrangePays));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(5 * OrangePays));
    EXPECT_EQ(record[80], 0) << "no round counter at 80";
}

TEST(VideoSlotPantoricRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<PantoricProbe>(
        GameId, Size,
        [](PantoricProbe& m, bool dream) {
            // Reel 2 stop 30: blue gems in the Real World, a wild in the Dream World.
            EXPECT_EQ(m.GetReelStrip(1, 30), dream ? 13 : 0);
        },
        2, 8);
}

TEST(VideoSlotPantoricRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<PantoricProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"88 bytes", std::vector<uint8_t>(88, 0x03)});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {100, -7};
    with.page = &BuildFreeSpinStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<PantoricProbe>(GameId, Size, 1130u, with);
}

TEST(VideoSlotPantoricRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotPantoric>(
        GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage,
        [](VideoSlotPantoric& machine) { EXPECT_EQ(machine.GetMachineName(), "Pantoric"); });
}
