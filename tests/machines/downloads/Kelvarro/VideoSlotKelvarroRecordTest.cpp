// The Kelvarro machine's 112-byte statistics record through the real store: the table's row with the
// one-feature merge, a session merged into the stored record byte for byte, each money world's own
// denomination and strips on a switch, damaged or odd-sized files, and the machine made at start-up
// with the shared free-spin page (whose strings the shared pages' test checks).
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "KelvarroProbe.h"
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

using namespace KelvarroTesting;

// The table's row: 112 bytes and the one-feature merge; the shared free-spin page (its strings are
// the shared pages' test's) comes with the pages registered at start-up, checked below.
TEST(VideoSlotKelvarroRecordTest, TheRecordIsTheOneFeatureLayout) {
    ExpectTableRecordRow<KelvarroProbe>(GameId, RecordSize, &MergeOneFeatureStats, nullptr);
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotKelvarroRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<KelvarroProbe>(GameId, {1800, 420});
}

// Each world brings its own record (its denomination at offset 64) and its own strips; the clock
// starts again at 11:50:00.
TEST(VideoSlotKelvarroRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<KelvarroProbe>(GameId, RecordSize, [](KelvarroProbe& m, bool dream) {
        // Reel 1 stop 15: a scatter in the Real World, the Logo in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 15), dream ? Logo : S);
        EXPECT_EQ(m.GetReelStrip(2, 14), dream ? Tiara : Hat);
        EXPECT_EQ(m.GetClockTimeMs(), ClockStart);
    });
}

TEST(VideoSlotKelvarroRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<KelvarroProbe> with;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"300 bytes", std::vector<uint8_t>(300, 0x07)});
    with.moreBadDenominations = {12, -1, 99};
    with.page = &BuildKelvarroStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<KelvarroProbe>(GameId, RecordSize, 2171u, with);
}

// Start-up builds the machine for 217 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page.
TEST(VideoSlotKelvarroRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotKelvarro>(GameId, &MergeOneFeatureStats, &BuildKelvarroStatsPage);
}
