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

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dreamWorld) {
    std::vector<uint8_t> record(Size, 0);
    driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dreamWorld);
    return record;
}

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
    for (int64_t largestStored : {int64_t{900}, int64_t{5000}}) {
        SCOPED_TRACE(largestStored);
        HeadlessMachineDriver driver;
        std::vector<uint8_t> stored(Size, 0);
        Put32(stored, 0, 40);   // spins
        Put32(stored, 64, 3);   // denomination index
        Put64(stored, 72, 500); // credits won
        stored[80] = 6;
        stored[81] = 11;
        stored[84] = 9;
        Put32(stored, 88, 2);
        Put64(stored, 96, static_cast<uint64_t>(largestStored));
        Put64(stored, 104, 7000);
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
        auto* m = driver.Start<KelvashProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetDenominationIndex(), 3);
        EXPECT_EQ(m->GetRequestedDenomination(), 3);
        ASSERT_TRUE(driver.Insert("20"));
        m->SetFreeSpinTotal(1200);
        m->OnFreeSpinsEnded();
        m->SetFreeSpinTotal(0);
        driver.Leave();
        const std::vector<uint8_t> record = ReadRecord(driver, false);
        EXPECT_EQ(Get32(record, 0), 40u);
        EXPECT_EQ(Get32(record, 64), 3u);
        EXPECT_EQ(Get64(record, 72), 500u);
        EXPECT_EQ(record[80], 6);
        EXPECT_EQ(record[81], 11);
        EXPECT_EQ(record[84], 9);
        EXPECT_EQ(Get32(record, 88), 3u);
        EXPECT_EQ(Get32(record, 92), 0u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), std::max<int64_t>(largestStored, 1200));
        EXPECT_EQ(Get64(record, 104), 8200u);
    }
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
