// The Velloran machine's 112-byte statistics record through the real store: the one-feature merge and
// the shared one-feature page of game 234 with its exact strings, a session merged into the stored
// record byte for byte, each money world's own denomination and strips on a switch, damaged or
// odd-sized files, and the machine made at start-up.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "VelloranProbe.h"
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
using namespace VelloranTesting;

TEST(VideoSlotVelloranRecordTest, TheRecordIsTheOneFeatureLayoutWithItsPage) {
    RegisterMachineStatsPages(); // as start-up does
    EXPECT_EQ(GetStatsRecordSize(GameId), RecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    ASSERT_EQ(GetStatsPageFunction(GameId), &BuildKelvarroStatsPage);
    std::vector<uint8_t> record(RecordSize, 0);
    std::vector<std::string> rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[rows.size() - 4], "Free Spin Rounds:\t0");
    EXPECT_EQ(rows[rows.size() - 3], "Average Free Spins Win:\t0") << "no round: the average reads 0";
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    rows = StatsPageTail(GetStatsPageFunction(GameId), record);
    ASSERT_GE(rows.size(), 5u);
    const std::vector<std::string> tail(rows.end() - 5, rows.end());
    EXPECT_EQ(tail[0], " ");
    EXPECT_EQ(tail[1], "Free Spin Rounds:\t3");
    EXPECT_EQ(tail[2], "Average Free Spins Win:\t333");
    EXPECT_EQ(tail[3], "Largest Free Spins Win:\t700");
    EXPECT_EQ(tail[4], "Total Free Spin Winnings:\t1000");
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
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = c.bytes;
        page.resize(RecordSize, 0);
        StatsPageLines lines;
        BuildKelvarroStatsPage(page.data(), &lines, 1, 1, 1, 1);
        EXPECT_FALSE(lines.Texts().empty());
        if (c.badDenomination) {
            EXPECT_EQ(written[80], 7);
            EXPECT_EQ(Get32(written, 88), 5u);
            EXPECT_EQ(Get64(written, 104), 1234u);
        }
    };
    ExpectDamagedRecordsLoadSafely<VelloranProbe>(GameId, RecordSize, 2341u, with);
}

// Start-up builds the machine for 234 through the factory; the statistics screens find the table's
// one-feature merge and the shared one-feature page.
TEST(VideoSlotVelloranRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotVelloran>(GameId, &MergeOneFeatureStats, &BuildKelvarroStatsPage);
}
