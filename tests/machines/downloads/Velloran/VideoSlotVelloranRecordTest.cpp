// The Velloran machine's 112-byte statistics record through the real store: the table's row with the
// one-feature merge, a session merged into the stored record byte for byte, each money world's own
// denomination and strips on a switch, damaged or odd-sized files, and the machine made at start-up
// with the shared free-spin page (whose strings the shared pages' test checks).
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "VelloranProbe.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/MachineRecordChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VelloranTesting;

// The table's row: 112 bytes and the one-feature merge; the shared free-spin page (its strings are
// the shared pages' test's) comes with the pages registered at start-up, checked below.
TEST(VideoSlotVelloranRecordTest, TheRecordIsTheOneFeatureLayout) {
    ExpectTableRecordRow<VelloranProbe>(GameId, RecordSize, &MergeOneFeatureStats, nullptr);
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotVelloranRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<VelloranProbe>(GameId, {1500, 250});
}

TEST(VideoSlotVelloranRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<VelloranProbe>(GameId, RecordSize, [](VelloranProbe& m, bool dream) {
        // Reel 1 stop 20: Treasure in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 20), dream ? W : Treasure);
        EXPECT_EQ(m.GetReelStrip(2, 36), dream ? W : Sword);
    });
}

TEST(VideoSlotVelloranRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<VelloranProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.moreBadDenominations = {12, -1, 64};
    with.page = &BuildKelvarroStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<VelloranProbe>(GameId, RecordSize, 2341u, with);
}

// Start-up builds the machine for 234 through the factory; the statistics screens find the table's
// one-feature merge and the shared one-feature page.
TEST(VideoSlotVelloranRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotVelloran>(GameId, &MergeOneFeatureStats, &BuildKelvarroStatsPage);
}
