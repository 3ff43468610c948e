// The Ambroseth machine's 112-byte statistics record through the real store: the one-feature merge
// and the free-spin page game 211 shares (three rounds of 1,000 show an average of 333, "0" before any
// round), a session merged into the stored record byte for byte, a turkey round played through the
// engine recorded in the block at 88, each money world's own denomination and strips on a switch,
// damaged or odd-sized files.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "AmbrosethLedger.h"
#include "AmbrosethProbe.h"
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

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace AmbrosethTesting;

namespace {

constexpr int GameId = 211;
constexpr int Size = 112;

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    const std::vector<std::string> rows = StatsPageTail(&BuildAmbrosethStatsPage, record);
    EXPECT_GE(rows.size(), 5u);
    if (rows.size() < 5) return {};
    return std::vector<std::string>(rows.end() - 5, rows.end());
}

TEST(VideoSlotAmbrosethRecordTest, TheRecordIsTheOneFeatureLayoutWithItsFreeSpinPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotAmbroseth::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                        "Largest Free Spins Win:\t0", "Total Free Spins Winnings:\t0"}));
    // Three rounds worth 1,000 in all: an average of 333 (truncated).
    Put32(record, 88, 3);
    Put64(record, 96, 600);
    Put64(record, 104, 1000);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t333",
                                        "Largest Free Spins Win:\t600", "Total Free Spins Winnings:\t1000"}));
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{
                                    " ", "Free Spin Rounds:\t4", "Average Free Spins Win:\t1500000000",
                                    "Largest Free Spins Win:\t3000000000", "Total Free Spins Winnings:\t6000000002"}));
}

// Three rounds of 1,000 merged through the table's merge: rounds add, totals add, the largest kept.
TEST(VideoSlotAmbrosethRecordTest, MergingAddsRoundsAndTotalsAndKeepsTheLargest) {
    std::vector<uint8_t> stored(Size, 0), session(Size, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 700);
    Put64(stored, 104, 1000);
    Put32(session, 64, 5);
    Put32(session, 88, 3);
    Put64(session, 96, 500);
    Put64(session, 104, 1000);
    MergeOneFeatureStats(stored.data(), session.data());
    EXPECT_EQ(Get32(stored, 64), 5u) << "the session's denomination";
    EXPECT_EQ(Get32(stored, 88), 5u);
    EXPECT_EQ(Get64(stored, 96), 700u);
    EXPECT_EQ(Get64(stored, 104), 2000u);
}

// Free-spin rounds of the session merged into the stored record byte for byte; a round paying 0 still
// counts and leaves the largest alone.
TEST(VideoSlotAmbrosethRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<AmbrosethProbe>(GameId, {1200, 300, 0});
}

// The ledger's round through the engine: recorded once at 88 with its total.
TEST(VideoSlotAmbrosethRecordTest, ARoundPlayedThroughTheEngineIsRecordedAt88) {
    namespace L = AmbrosethTesting::Ledger;
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2114;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, Lines);
    m->QueueStops(L::Start);
    m->QueueStops(L::Paying);
    m->QueueStops(L::Quiet, 30);
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>((L::StartPays + L::RoundPays) * 2));
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(L::RoundPays * 2));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(L::RoundPays * 2));
}

TEST(VideoSlotAmbrosethRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<AmbrosethProbe>(GameId, Size, [](AmbrosethProbe& m, bool dream) {
        // Reel 1 stop 18: an Aspen in the Real World, a hen in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 18), dream ? Hen : Aspen);
    });
}

// Random bytes, wrong lengths, a denomination of 12 or -1 at 64 (opens at 0): loaded safely, nothing
// lost.
TEST(VideoSlotAmbrosethRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<AmbrosethProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"111 bytes", std::vector<uint8_t>(111, 0x05)});
    with.moreCases.push_back({"113 bytes", std::vector<uint8_t>(113, 0x05)});
    with.moreBadDenominations = {64, 1000};
    with.page = &BuildAmbrosethStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<AmbrosethProbe>(GameId, Size, 2115u, with);
}

// Start-up builds the machine for 211 through the factory; the statistics screens find the table's
// one-feature merge and the shared Ambroseth page once the game's pages are registered, as start-up does.
TEST(VideoSlotAmbrosethRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotAmbroseth>(GameId, &MergeOneFeatureStats, &BuildAmbrosethStatsPage);
}

} // namespace
