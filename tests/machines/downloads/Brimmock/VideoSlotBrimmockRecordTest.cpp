// The Brimmock machine's 112-byte statistics record through the real store: the one-feature merge and
// the shared free-spin page of game 128 (the free games at 88), a session merged into the stored
// record byte for byte, each money world's own denomination and strips on a switch, damaged or
// odd-sized files (random bytes; 0, 10, 88 and 300 bytes; a denomination index of 12 or -1), and the
// machine made at start-up.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "BrimmockProbe.h"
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
using namespace BrimmockTesting;

namespace {

constexpr int GameId = 128;
constexpr int Size = 112;

TEST(VideoSlotBrimmockRecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotBrimmock::StatsRecordSize);
    EXPECT_EQ(VideoSlotBrimmock::FreeGameBlockOffset, 88u);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildFreeSpinStatsPage);
    std::vector<uint8_t> record(Size, 0);
    std::vector<std::string> rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(rows.end() - 5, rows.end()),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                        "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the reserved field is not read
    Put64(record, 96, 4000000000LL);
    Put64(record, 104, 9000000001LL);
    rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    EXPECT_EQ(
        std::vector<std::string>(rows.end() - 5, rows.end()),
        (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t3000000000",
                                  "Largest Free Spin Win:\t4000000000", "Total Free Spin Winnings:\t9000000001"}));
}

// Free games of the session merged into the stored record byte for byte.
TEST(VideoSlotBrimmockRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<BrimmockProbe>(GameId, {1200, 300});
}

TEST(VideoSlotBrimmockRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<BrimmockProbe>(GameId, Size, [](BrimmockProbe& m, bool dream) {
        // Reel 1 stop 6: a Vase in the Real World, a Temple in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 6), dream ? 10 : 11);
    });
}

TEST(VideoSlotBrimmockRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<BrimmockProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreBadDenominations = {64, 1000};
    with.page = &BuildFreeSpinStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<BrimmockProbe>(GameId, Size, 1280u, with);
}

// Start-up builds the machine for 128 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page once the game's pages are registered.
TEST(VideoSlotBrimmockRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotBrimmock>(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
}

} // namespace
