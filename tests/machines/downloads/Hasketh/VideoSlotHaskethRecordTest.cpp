// The Hasketh machine's 112-byte statistics record: the one-feature merge and the free-spin page
// of game 142, a session merged into the stored record byte for byte, each money world's own
// denomination and strips on a switch, and damaged or odd-sized files.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include "HaskethProbe.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 142;
// The last field used below is 64 bits wide at offset 104, so it ends exactly at byte 112. A
// change of layout must move the offsets in these tests too.
constexpr int Size = 112;

} // namespace

TEST(VideoSlotHaskethRecordTest, StartUpMakesTheMachineAndItsRecordHasTheFreeSpinPage) {
    ExpectMachineMadeAtStartUp<VideoSlotHasketh>(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    // 3000000000 is above the signed 32-bit maximum of 2147483647 and 6000000002 is above the
    // unsigned one of 4294967295, so a page that read either field as 32 bits would print another
    // number.
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    const std::vector<std::string> rows = StatsPageTail(&BuildFreeSpinStatsPage, record);
    // Stops the test here when rows are too few, since end() - 4 would then point before the first
    // row.
    ASSERT_GE(rows.size(), 4u);
    const std::vector<std::string> tail(rows.end() - 4, rows.end());
    EXPECT_EQ(tail[0], "Free Spin Rounds:\t4");
    EXPECT_EQ(tail[2], "Largest Free Spin Win:\t3000000000");
    EXPECT_EQ(tail[3], "Total Free Spin Winnings:\t6000000002");
    // No rounds: the average reads "0".
    const std::vector<uint8_t> empty(Size, 0);
    const std::vector<std::string> none = StatsPageTail(&BuildFreeSpinStatsPage, empty);
    ASSERT_GE(none.size(), 4u);
    // Third from the end is the row at tail[1] above, the average, where zero rounds would
    // otherwise be the divisor.
    EXPECT_NE(none[none.size() - 3].find("\t0"), std::string::npos);
}

TEST(VideoSlotHaskethRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinRoundsMergedOverTheStoredRecord<HaskethProbe>(GameId, Size, {1875});
}

TEST(VideoSlotHaskethRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    // The stop must be one where the strips differ: stop 0 of this reel holds a 4 in both worlds
    // and would not show a switch.
    ExpectEachWorldBringsItsOwnRecord<HaskethProbe>(GameId, Size, [](HaskethProbe& m, bool dream) {
        // Reel 1 stop 14: 5 in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 14), dream ? 9 : 5);
    });
}

TEST(VideoSlotHaskethRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<HaskethProbe>(GameId, Size, 1420u, 88,
                                                 [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                     std::vector<uint8_t> page = c.bytes;
                                                     // The builder gets a bare pointer with no length, so
                                                     // a short file is padded with zeros and a long one
                                                     // cut to 112 bytes before the page reads up to
                                                     // offset 104 + 8.
                                                     page.resize(Size, 0);
                                                     StatsPageLines lines;
                                                     BuildFreeSpinStatsPage(page.data(), &lines, 1, 1, 1, 1);
                                                     EXPECT_FALSE(lines.Texts().empty());
                                                     // One bad field must not cost the others: byte 80
                                                     // holds 7, while the rounds at 88 and the total
                                                     // winnings at 104 read 5 and 1234.
                                                     if (c.badDenomination) {
                                                         EXPECT_EQ(written[80], 7);
                                                         EXPECT_EQ(Get32(written, 88), 5u);
                                                         EXPECT_EQ(Get64(written, 104), 1234u);
                                                     }
                                                 });
}
