// The Fennimar machine's 112-byte statistics record through the real store: the table's one-feature
// merge and the shared free-spin page (its exact strings, "0" averages), free-spin rounds written at
// 88 byte for byte, a session merged into the stored record, each money world's own denomination and
// strips on a switch, damaged or odd-sized files, and the start-up registration.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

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
#include "tests/machines/downloads/Fennimar/FennimarProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace FennimarTesting;

TEST(VideoSlotFennimarRecordTest, TheRecordIsTheOneFeatureLayoutWithTheFreeSpinPage) {
    ExpectTableRecordRow<FennimarProbe>(GameId, Size, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1201);
    std::vector<std::string> rows = StatsPageTail(&BuildFreeSpinStatsPage, record);
    ASSERT_GE(rows.size(), 5u);
    std::vector<std::string> tail(rows.end() - 5, rows.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t400",
                                              "Largest Free Spin Win:\t700", "Total Free Spin Winnings:\t1201"}));
    std::vector<uint8_t> empty(Size, 0);
    rows = StatsPageTail(&BuildFreeSpinStatsPage, empty);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[rows.size() - 4], "Free Spin Rounds:\t0");
    EXPECT_EQ(rows[rows.size() - 3], "Average Free Spin Win:\t0");
}

// Rounds written at 88 byte for byte through the machine's free-spin hook.
TEST(VideoSlotFennimarRecordTest, FreeSpinRoundsAreWrittenAt88ByteForByte) {
    ExpectFreeSpinRoundsWrittenAt88ByteForByte<FennimarProbe>(GameId, Size);
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotFennimarRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<FennimarProbe>(GameId, {880, 40});
}

TEST(VideoSlotFennimarRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<FennimarProbe>(GameId, Size, [](FennimarProbe& m, bool dream) {
        // Reel 3 stop 17: a Creamsicle in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(2, 17), dream ? W : Cream);
    });
}

TEST(VideoSlotFennimarRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<FennimarProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {64};
    with.page = &BuildFreeSpinStatsPage;
    ExpectDamagedRecordsLoadSafely<FennimarProbe>(GameId, Size, 1350u, with);
}

TEST(VideoSlotFennimarRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotFennimar>(
        GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage,
        [](VideoSlotFennimar& machine) { EXPECT_EQ(machine.GetMachineName(), "VideoSlotFennimar"); });
}
