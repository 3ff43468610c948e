// The Kelvash machine's 112-byte statistics record: the one-feature merge and the free-spin page
// registered for game 132, a session merged into the stored record byte for byte, each money
// world's own denomination and strips on a switch, and damaged or odd-sized files.
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"

#include "KelvashProbe.h"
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

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 132;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotKelvashRecordTest, StartUpRegistersTheMachineWithTheOneFeatureMergeAndTheFreeSpinPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    const std::vector<std::string> rows = StatsPageTail(&BuildFreeSpinStatsPage, record);
    ASSERT_GE(rows.size(), 4u);
    const std::vector<std::string> tail(rows.end() - 4, rows.end());
    EXPECT_EQ(tail[0], "Free Spin Rounds:\t4");
    EXPECT_EQ(tail[2], "Largest Free Spin Win:\t3000000000");
    EXPECT_EQ(tail[3], "Total Free Spin Winnings:\t6000000002");
}

// A stored record and a session with a free-spin round of 1,200 credits:
// rounds and totals added, the larger largest kept, the denomination written back at 64,
// bytes 80..84 back as stored (the machine keeps no counter there).
TEST(VideoSlotKelvashRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinRoundsMergedOverTheStoredRecord<KelvashProbe>(GameId, Size, {1200});
}

TEST(VideoSlotKelvashRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<KelvashProbe>(GameId, Size, [](KelvashProbe& m, bool dream) {
        // Reel 1 stop 15: 0 in the Real World, 6 in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 15), dream ? 6 : 0);
    });
}

TEST(VideoSlotKelvashRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<KelvashProbe>(GameId, Size, 1320u, 88,
                                                 [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                     std::vector<uint8_t> page = c.bytes;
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
