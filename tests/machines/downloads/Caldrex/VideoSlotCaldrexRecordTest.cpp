// The Caldrex machine's 112-byte statistics record through the real store: the one-feature merge and
// the shared free-spin page of game 209 (with "0" averages before any round), a session merged into
// the stored record byte for byte, a round of free spins played through the engine recorded in the
// block at 88 with the developer's log lines, each money world's own denomination and strips on a
// switch, damaged or odd-sized files, and the machine made at start-up.
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"

#include "CaldrexProbe.h"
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
using namespace CaldrexTesting;

namespace {

constexpr int GameId = 209;
constexpr int Size = 112;

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    const std::vector<std::string> rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    EXPECT_GE(rows.size(), 5u);
    if (rows.size() < 5) return {};
    return std::vector<std::string>(rows.end() - 5, rows.end());
}

} // namespace

TEST(VideoSlotCaldrexRecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotCaldrex::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildFreeSpinStatsPage);
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                        "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{
                                    " ", "Free Spin Rounds:\t4", "Average Free Spin Win:\t1500000000",
                                    "Largest Free Spin Win:\t3000000000", "Total Free Spin Winnings:\t6000000002"}));
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotCaldrexRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<CaldrexProbe>(GameId, {1200, 300});
}

// The ledger's round through the engine in developer mode: the free spins start, play out and are
// recorded once at 88 with their total; the developer's log names each step.
TEST(VideoSlotCaldrexRecordTest, ARoundPlayedThroughTheEngineIsRecordedAt88) {
    namespace L = CaldrexTesting::Ledger;
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2090;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<CaldrexProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, L::Lines);
    m->QueueStops(L::Start);
    m->QueueStops(L::Retrigger);
    m->QueueStops(L::Raise);
    m->QueueStops(L::Quiet, 10);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->SpinsPrepared(), 1 + L::FreeSpins);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), L::LastMultiplier);
    const std::vector<std::string> logged = {
        "Dev Mode: Caldrex free spins triggered: 9 spins", "Dev Mode: Caldrex multiplier raised to 5",
        "Dev Mode: Caldrex free spins added: 3", "Dev Mode: Caldrex multiplier raised to 8",
        "Dev Mode: Caldrex free spins paid " + std::to_string(L::RoundPays * 2)};
    for (const std::string& line : logged)
        EXPECT_EQ(std::count(driver.LogLines().begin(), driver.LogLines().end(), line), 1) << line;
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>((L::StartPays + L::RoundPays) * 2));
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(L::RoundPays * 2));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(L::RoundPays * 2));
    EXPECT_EQ(record[80], 0) << "no round counter at 80";
}

TEST(VideoSlotCaldrexRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<CaldrexProbe>(GameId, Size, [](CaldrexProbe& m, bool dream) {
        // Reel 1 stop 0: a Warrior in the Real World, the chief in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 0), dream ? Chief : Warrior);
    });
}

TEST(VideoSlotCaldrexRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<CaldrexProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {64, 1000}; // 12 and -1 are the shared cases
    with.page = &BuildFreeSpinStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<CaldrexProbe>(GameId, Size, 2090u, with);
}

// Start-up builds the machine for 209 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page once the game's pages are registered, as start-up does.
TEST(VideoSlotCaldrexRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotCaldrex>(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
}
