// The Strevan machine's 112-byte statistics record through the real store: the one-feature merge and
// the free-spin page of game 218, a session merged into the stored record byte for byte (rounds,
// largest and total), each money world's own denomination and strips on a switch, and damaged or
// odd-sized files (random bytes; 0, 10, 88, 200 and 300 bytes; a denomination index outside 0..11).
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "StrevanProbe.h"
#include "app/GameFactory.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 218;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotStrevanRecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinsPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotStrevan::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    const std::vector<std::string> rows = StatsPageTail(&BuildAmbrosethStatsPage, record);
    ASSERT_GE(rows.size(), 5u);
    const std::vector<std::string> tail(rows.end() - 5, rows.end());
    EXPECT_EQ(tail[0], " ");
    EXPECT_EQ(tail[1], "Free Spin Rounds:\t4");
    EXPECT_EQ(tail[2], "Average Free Spins Win:\t1500000000");
    EXPECT_EQ(tail[3], "Largest Free Spins Win:\t3000000000");
    EXPECT_EQ(tail[4], "Total Free Spins Winnings:\t6000000002");
    // No round: the average is 0.
    std::vector<uint8_t> empty(Size, 0);
    const std::vector<std::string> none = StatsPageTail(&BuildAmbrosethStatsPage, empty);
    ASSERT_GE(none.size(), 3u);
    EXPECT_EQ(none[none.size() - 3], "Average Free Spins Win:\t0");
}

// A stored record and a session with two free-spin rounds (1,200 and 300 credits): rounds and
// totals added, the larger largest kept, the denomination written back at 64, bytes 80..84 back as
// stored (the machine keeps no counter there), one block at 88 and nothing after it.
// Start-up builds the machine for 218 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page once the game's pages are registered, as start-up does.
TEST(VideoSlotStrevanRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectRegisteredAtStartUp(218, &MergeOneFeatureStats, &BuildAmbrosethStatsPage, [&] {
        RegisterMachineStatsPages();
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(218, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_NE(dynamic_cast<VideoSlotStrevan*>(made.get()), nullptr);
    });
}

TEST(VideoSlotStrevanRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinRoundsMergedOverTheStoredRecord<StrevanProbe>(GameId, Size, {1200, 300});
}

TEST(VideoSlotStrevanRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<StrevanProbe>(GameId, Size, [](StrevanProbe& m, bool dream) {
        // Reel 1 stop 27: the Strevan (3) in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.IsWild(m.GetReelStrip(0, 27)), dream);
    });
}

TEST(VideoSlotStrevanRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<StrevanProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {64, 1000};
    with.page = &BuildAmbrosethStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<StrevanProbe>(GameId, Size, 2180u, with);
}
