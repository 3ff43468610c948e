// Vessmark's 112-byte statistics record: the one-feature merge and the free-spin page registered
// for game 103, a session's free-spin rounds written byte for byte and merged into the stored
// record, each money world's own record (denomination and strips), and damaged or odd-sized
// files.
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

#include "machines/downloads/Vessmark/VessmarkProbe.h"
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

namespace {

constexpr int GameId = 103;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotVessmarkRecordTest, StartUpRegistersTheMachineTheOneFeatureMergeAndTheFreeSpinPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotVessmark::StatsRecordSize, Size);
}

TEST(VideoSlotVessmarkRecordTest, ThePagePrintsTheFreeSpinBlock) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    const std::vector<std::string> tail = StatsPageTail(BuildFreeSpinStatsPage, record);
    ASSERT_GE(tail.size(), 4u);
    const std::vector<std::string> block(tail.end() - 4, tail.end());
    EXPECT_EQ(block[0], "Free Spin Rounds:\t4");
    EXPECT_EQ(block[1], "Average Free Spin Win:\t1500000000");
    EXPECT_EQ(block[2], "Largest Free Spin Win:\t3000000000");
    EXPECT_EQ(block[3], "Total Free Spin Winnings:\t6000000002");
}

// Two rounds of 1,200 and 300 credits (and one that paid nothing) merged into a stored record
// holding two rounds (largest 900, total 1,000): the block at 88 written byte for byte, the
// denomination and the bytes at 80..84 kept, the reserved field 0.
TEST(VideoSlotVessmarkRecordTest, FreeSpinRoundsAreWrittenIntoTheBlockAt88AndMerged) {
    ExpectFreeSpinRoundsWrittenAt88ByteForByte<VessmarkProbe>(GameId, Size);
}

// Each world keeps its own record: the denomination of the world switched to comes from that
// world's file, and that world's strips are loaded.
TEST(VideoSlotVessmarkRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecordAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<VessmarkProbe>(
        GameId, Size, [](VessmarkProbe& m, bool dream) { EXPECT_EQ(m.GetReelStrip(0, 18), dream ? 10 : 4); });
}

TEST(VideoSlotVessmarkRecordTest, WithoutAStoredRecordTheDenominationIsTheFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

// Random bytes, short and long files, and denomination indexes 12 and -1: the machine loads, plays
// and writes a whole record back; the free-spin block of a record with a bad index is kept.
TEST(VideoSlotVessmarkRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<VessmarkProbe>(GameId, Size, 1030u, 88,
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
