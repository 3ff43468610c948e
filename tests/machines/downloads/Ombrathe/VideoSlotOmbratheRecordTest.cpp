// The Ombrathe machine's 112-byte statistics record: the one-feature merge and the free-spin page of
// the statistics table for game 229, a session's free-spin rounds merged into the stored record byte
// for byte, each money world's own denomination and strips on a switch, and damaged or odd-sized files.
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace OmbratheTesting;

namespace {

constexpr int OmbratheId = 229;
constexpr int OmbratheSize = 112;

std::vector<uint8_t> ReadOmbratheRecord(HeadlessMachineDriver& driver, bool dreamWorld) {
    std::vector<uint8_t> record(OmbratheSize, 0);
    driver.Stats().ReadStats(OmbratheId, driver.PlayerId(), record.data(), OmbratheSize, dreamWorld);
    return record;
}

TEST(VideoSlotOmbratheRecordTest, StartUpRegistersTheMachineWithTheOneFeatureMergeAndTheFreeSpinPage) {
    ExpectRegisteredAtStartUp(OmbratheId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    EXPECT_EQ(GetStatsRecordSize(OmbratheId), OmbratheSize);
    struct Case {
        int32_t rounds;
        int64_t largest, total;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {4,
         3000000000LL,
         6000000002LL,
         {"Free Spin Rounds:\t4", "Average Free Spin Win:\t1500000000", "Largest Free Spin Win:\t3000000000",
          "Total Free Spin Winnings:\t6000000002"}},
        {0,
         0,
         0,
         {"Free Spin Rounds:\t0", "Average Free Spin Win:\t0", "Largest Free Spin Win:\t0",
          "Total Free Spin Winnings:\t0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        std::vector<uint8_t> record(OmbratheSize, 0);
        Put32(record, 88, static_cast<uint32_t>(c.rounds));
        Put64(record, 96, static_cast<uint64_t>(c.largest));
        Put64(record, 104, static_cast<uint64_t>(c.total));
        const std::vector<std::string> rows = StatsPageTail(&BuildFreeSpinStatsPage, record);
        ASSERT_GE(rows.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(rows.end() - 4, rows.end()), c.rows);
    }
}

// A stored record and a session with free-spin rounds of 1,200 and 300 credits: rounds and totals
// added, the larger largest kept, the denomination written back at 64, bytes 80..84 as stored.
TEST(VideoSlotOmbratheRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    for (int64_t largestStored : {int64_t{900}, int64_t{5000}}) {
        SCOPED_TRACE(largestStored);
        HeadlessMachineDriver driver;
        std::vector<uint8_t> stored(OmbratheSize, 0);
        Put32(stored, 0, 40);   // spins
        Put32(stored, 64, 3);   // denomination index
        Put64(stored, 72, 500); // credits won
        stored[80] = 6;
        stored[81] = 11;
        stored[84] = 9;
        Put32(stored, 88, 2);
        Put64(stored, 96, static_cast<uint64_t>(largestStored));
        Put64(stored, 104, 7000);
        ASSERT_EQ(driver.Stats().WriteStats(OmbratheId, driver.PlayerId(), stored.data(), OmbratheSize, false), 1);
        auto* m = driver.Start<OmbratheProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetDenominationIndex(), 3);
        EXPECT_EQ(m->GetRequestedDenomination(), 3);
        ASSERT_TRUE(driver.Insert("20"));
        for (int64_t round : {int64_t{1200}, int64_t{300}}) {
            m->SetFreeSpinTotal(round);
            m->OnFreeSpinsEnded();
        }
        m->SetFreeSpinTotal(0);
        driver.Leave();
        const std::vector<uint8_t> record = ReadOmbratheRecord(driver, false);
        EXPECT_EQ(Get32(record, 0), 40u);
        EXPECT_EQ(Get32(record, 64), 3u);
        EXPECT_EQ(Get64(record, 72), 500u);
        EXPECT_EQ(record[80], 6);
        EXPECT_EQ(record[81], 11);
        EXPECT_EQ(record[84], 9);
        EXPECT_EQ(Get32(record, 88), 4u);
        EXPECT_EQ(Get32(record, 92), 0u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), std::max<int64_t>(largestStored, 1200));
        EXPECT_EQ(Get64(record, 104), 8500u);
    }
}

TEST(VideoSlotOmbratheRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<OmbratheProbe>(OmbratheId, OmbratheSize, [](OmbratheProbe& m, bool dream) {
        // Reel 1 stop 7: Coal in the Real World, the wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 7), dream ? 12 : 4);
    });
}

TEST(VideoSlotOmbratheRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<OmbratheProbe> with;
    with.page = &BuildFreeSpinStatsPage;
    with.keepsSharedCounters = true;
    ExpectDamagedRecordsLoadSafely<OmbratheProbe>(OmbratheId, OmbratheSize, 2290u, with);
}

} // namespace
