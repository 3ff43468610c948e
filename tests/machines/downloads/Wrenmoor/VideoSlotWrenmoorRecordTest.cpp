// The Wrenmoor machine's 136-byte statistics record: its own merge and page registered at start-up
// (the bonus block at 112 first, then the free-spin block at 88, "0" averages without rounds), a
// session merged into the stored record byte for byte, each money world's own denomination and strips
// on a switch, and damaged or odd-sized files.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "WrenmoorProbe.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 106;
constexpr int Size = 136;

} // namespace

TEST(VideoSlotWrenmoorRecordTest, StartUpRegistersItsOwnMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotWrenmoor>(GameId, &VideoSlotWrenmoor::MergeStats,
                                                  &VideoSlotWrenmoor::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
}

TEST(VideoSlotWrenmoorRecordTest, ThePageShowsTheBonusThenTheFreeSpins) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    Put32(record, 112, 3);
    Put64(record, 120, 900);
    Put64(record, 128, 1000);
    const std::vector<std::string> rows = StatsPageTail(&VideoSlotWrenmoor::BuildStatsPage, record);
    const std::vector<std::string> want = {" ",
                                           "Bonus Rounds:\t3",
                                           "Average Bonus Win:\t333",
                                           "Largest Bonus Win:\t900",
                                           "Total Bonus Winnings:\t1000",
                                           " ",
                                           "Free Spin Rounds:\t4",
                                           "Average Free Spin Win:\t1500000000",
                                           "Largest Free Spin Win:\t3000000000",
                                           "Total Free Spin Winnings:\t6000000002"};
    EXPECT_EQ(rows, want);
    // No rounds: both averages read "0".
    const std::vector<uint8_t> empty(Size, 0);
    const std::vector<std::string> none = StatsPageTail(&VideoSlotWrenmoor::BuildStatsPage, empty);
    int zeros = 0;
    for (const std::string& row : none)
        zeros += (row == "Average Bonus Win:\t0" || row == "Average Free Spin Win:\t0") ? 1 : 0;
    EXPECT_EQ(zeros, 2);
}

// The merge adds rounds and totals of both blocks and keeps the larger largest; the head merges as
// every machine's; offset 64 is the session's.
TEST(VideoSlotWrenmoorRecordTest, TheMergeAddsBothBlocks) {
    std::vector<uint8_t> stored(Size, 0), session(Size, 0);
    Put32(stored, 0, 40);
    Put32(stored, 64, 3);
    Put32(stored, 88, 2);
    Put64(stored, 96, 500);
    Put64(stored, 104, 700);
    Put32(stored, 112, 1);
    Put64(stored, 120, 300);
    Put64(stored, 128, 300);
    Put32(session, 0, 10);
    Put32(session, 64, 5);
    Put32(session, 88, 1);
    Put64(session, 96, 900);
    Put64(session, 104, 900);
    Put32(session, 112, 2);
    Put64(session, 120, 200);
    Put64(session, 128, 350);
    VideoSlotWrenmoor::MergeStats(stored.data(), session.data());
    EXPECT_EQ(Get32(stored, 0), 50u);
    EXPECT_EQ(Get32(stored, 64), 5u);
    EXPECT_EQ(Get32(stored, 88), 3u);
    EXPECT_EQ(Get64(stored, 96), 900u);
    EXPECT_EQ(Get64(stored, 104), 1600u);
    EXPECT_EQ(Get32(stored, 92), 0u);
    EXPECT_EQ(Get32(stored, 112), 3u);
    EXPECT_EQ(Get64(stored, 120), 300u);
    EXPECT_EQ(Get64(stored, 128), 650u);
    EXPECT_EQ(Get32(stored, 116), 0u);
}

TEST(VideoSlotWrenmoorRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinRoundsMergedOverTheStoredRecord<WrenmoorProbe>(GameId, Size, {1875, 40});
}

TEST(VideoSlotWrenmoorRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<WrenmoorProbe>(GameId, Size, [](WrenmoorProbe& m, bool dream) {
        // Reel 1 stop 22: a 2 in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 22), dream ? 12 : 2);
    });
}

TEST(VideoSlotWrenmoorRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<WrenmoorProbe>(
        GameId, Size, 1060u, 88, [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
            std::vector<uint8_t> page = c.bytes;
            page.resize(Size, 0);
            StatsPageLines lines;
            VideoSlotWrenmoor::BuildStatsPage(page.data(), &lines, 1, 1, 1, 1);
            EXPECT_FALSE(lines.Texts().empty());
            EXPECT_EQ(written.size(), static_cast<size_t>(Size));
        });
}
