// The Gilvane machine's 112-byte statistics record through the real store: the one-feature merge and
// the shared free-spin page of game 107, a session merged into the stored record byte for byte, a
// round of free spins played through the engine recorded in the block at 88, each money world's own
// denomination and strips on a switch, and damaged or odd-sized files (random bytes; 0, 10, 88, 200
// and 300 bytes; a denomination index outside 0..11, 64 among them).
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "GilvaneHandLedger.h"
#include "GilvaneProbe.h"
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
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 107;
constexpr int Size = 112;

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

} // namespace

TEST(VideoSlotGilvaneRecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotGilvane::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildFreeSpinStatsPage);
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    const std::vector<std::string> rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    const std::vector<std::string> tail(rows.end() - 5, rows.end());
    EXPECT_EQ(tail[0], " ");
    EXPECT_EQ(tail[1], "Free Spin Rounds:\t4");
    EXPECT_EQ(tail[2], "Average Free Spin Win:\t1500000000");
    EXPECT_EQ(tail[3], "Largest Free Spin Win:\t3000000000");
    EXPECT_EQ(tail[4], "Total Free Spin Winnings:\t6000000002");
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotGilvaneRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<GilvaneProbe>(GameId, {1200, 300});
}

// Developer outcome 2 through the keys: the free spins start, play out with the hand ledger's stops
// and their round is recorded once at 88 with its total; its end sends the cherub up at once.
TEST(VideoSlotGilvaneRecordTest, ARoundPlayedThroughTheEngineIsRecordedAt88) {
    namespace L = GilvaneHandLedger;
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 1070;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<GilvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 8);
    const int bet = m->GetBetPerLine(); // B plays the maximum bet
    EXPECT_EQ(m->GetLinesPlayed(), L::Lines);
    EXPECT_EQ(m->GetWindow()[0], (std::array<int, 5>{10, 10, 10, 0, 2}));
    m->QueueStops(L::Hearts);
    m->QueueStops(L::Quiet, 9);
    // The end of the round starts a cherub flight in the same frame, however long ago the last landed.
    for (int i = 0; i < 100000 && m->GetPhase() != PhaseFreeSpinsEnded; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
    for (int i = 0; i < 100000 && m->GetPhase() == PhaseFreeSpinsEnded; ++i)
        driver.Frame();
    EXPECT_TRUE(m->IsCherubFlying());
    EXPECT_FLOAT_EQ(m->CherubProgress(), 0.0f);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->SpinsPrepared(), 1 + L::FreeSpins);
    // The developer's log names the round's steps.
    const std::vector<std::string> logged = {"Dev Mode: Gilvane free spins triggered: 8 spins",
                                             "Dev Mode: Gilvane free spins added: 2",
                                             "Dev Mode: Gilvane free spins paid " + std::to_string(L::RoundPays * bet)};
    for (const std::string& line : logged)
        EXPECT_NE(std::find(driver.LogLines().begin(), driver.LogLines().end(), line), driver.LogLines().end()) << line;
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>((L::StartPays + L::RoundPays) * bet));
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(L::RoundPays * bet));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(L::RoundPays * bet));
    EXPECT_EQ(record[80], 0) << "no round counter at 80";
}

TEST(VideoSlotGilvaneRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<GilvaneProbe>(GameId, Size, [](GilvaneProbe& m, bool dream) {
        // Reel 1 stop 18: a Torch in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 18), dream ? 13 : 9);
    });
}

TEST(VideoSlotGilvaneRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<GilvaneProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {64, 1000};
    with.page = &BuildFreeSpinStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<GilvaneProbe>(GameId, Size, 1070u, with);
}

// Start-up builds the machine for 107 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page once the game's pages are registered, as start-up does.
TEST(VideoSlotGilvaneRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotGilvane>(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
}
