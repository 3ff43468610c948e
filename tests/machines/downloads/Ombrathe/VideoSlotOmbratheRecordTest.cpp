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
    ExpectFreeSpinRoundsMergedOverTheStoredRecord<OmbratheProbe>(OmbratheId, OmbratheSize, {1200, 300});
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
