// Wistrove's 112-byte statistics record: the table's one-feature merge and free-spin page for game
// 123 and the machine made at start-up, the page's rows, a session's free-spin rounds written byte
// for byte and merged into the stored record, each money world's own record (denomination and
// strips), a round recorded in its world only, and damaged or odd-sized files.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "machines/downloads/Wistrove/WistroveProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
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

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace WistroveTesting;

namespace {

constexpr int GameId = 123;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotWistroveRecordTest, TheTableHoldsTheOneFeatureMergeAndTheFreeSpinPage) {
    ExpectTableRecordRow<WistroveProbe>(GameId, Size, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    EXPECT_EQ(VideoSlotWistrove::StatsRecordSize, Size);
}

TEST(VideoSlotWistroveRecordTest, StartUpMakesTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotWistrove>(
        GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage,
        [](VideoSlotWistrove& m) { EXPECT_EQ(m.GetMachineName(), "Wistrove"); });
}

TEST(VideoSlotWistroveRecordTest, ThePagePrintsTheFreeSpinBlock) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    std::vector<std::string> tail = StatsPageTail(BuildFreeSpinStatsPage, record);
    ASSERT_GE(tail.size(), 4u);
    std::vector<std::string> block(tail.end() - 4, tail.end());
    EXPECT_EQ(block[0], "Free Spin Rounds:\t4");
    EXPECT_EQ(block[1], "Average Free Spin Win:\t1500000000");
    EXPECT_EQ(block[2], "Largest Free Spin Win:\t3000000000");
    EXPECT_EQ(block[3], "Total Free Spin Winnings:\t6000000002");
    // No round yet: the average is "0".
    Put32(record, 88, 0);
    Put64(record, 96, 0);
    Put64(record, 104, 0);
    tail = StatsPageTail(BuildFreeSpinStatsPage, record);
    ASSERT_GE(tail.size(), 4u);
    block.assign(tail.end() - 4, tail.end());
    EXPECT_EQ(block[0], "Free Spin Rounds:\t0");
    EXPECT_EQ(block[1], "Average Free Spin Win:\t0");
}

// Two rounds of 1,200 and 300 credits (and one that paid nothing) merged into a stored record
// holding two rounds (largest 900, total 1,000): the block at 88 written byte for byte, the
// denomination at 64 and the bytes at 80..84 kept.
TEST(VideoSlotWistroveRecordTest, FreeSpinRoundsAreWrittenIntoTheBlockAt88AndMerged) {
    ExpectFreeSpinRoundsWrittenAt88ByteForByte<WistroveProbe>(GameId, Size);
}

TEST(VideoSlotWistroveRecordTest, ASessionsRoundsMergeIntoTheStoredRecord) {
    ExpectFreeSpinSessionMerged<WistroveProbe>(GameId, {700, 150, 0, 2400});
}

// Each world keeps its own record: the denomination of the world switched to comes from that
// world's file, and that world's strips are loaded (reel 1 stop 28: a flamingo, or a wild).
TEST(VideoSlotWistroveRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecordAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<WistroveProbe>(
        GameId, Size, [](WistroveProbe& m, bool dream) { EXPECT_EQ(m.GetReelStrip(0, 28), dream ? W : Fla); });
}

TEST(VideoSlotWistroveRecordTest, ARoundIsRecordedInItsWorldOnly) {
    ExpectARoundRecordedInItsWorldOnly<WistroveProbe>(GameId, Size, 1875, [](HeadlessMachineDriver&, WistroveProbe& m) {
        m.SetFreeSpinTotal(1875);
        m.OnFreeSpinsEnded();
        m.SetFreeSpinTotal(0);
    });
}

TEST(VideoSlotWistroveRecordTest, WithoutAStoredRecordTheDenominationIsTheFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    EXPECT_EQ(m->GetRequestedDenomination(), 0);
}

// Random bytes, short and long files, and denomination indexes 12 and -1 (opened at 0): the machine
// loads, plays and writes a whole record back; the free-spin block of a record with a bad index is
// kept.
TEST(VideoSlotWistroveRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<WistroveProbe>(GameId, Size, 1231u, 88,
                                                  [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                      std::vector<uint8_t> page = written;
                                                      page.resize(Size, 0);
                                                      StatsPageLines lines;
                                                      BuildFreeSpinStatsPage(page.data(), &lines, 1, 1, 1, 1);
                                                      EXPECT_FALSE(lines.Texts().empty());
                                                      if (c.badDenomination) {
                                                          EXPECT_EQ(written[80], 7);
                                                          EXPECT_EQ(Get32(written, 88), 5u);
                                                          EXPECT_EQ(Get64(written, 104), 1234u);
                                                      }
                                                  });
}
