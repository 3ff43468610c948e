// The Fobrinet machine's 112-byte statistics record through the real store: the size, merge and page
// of game 145 in the layout table, the free-spin page's exact texts, a free-spin round merged into a
// stored record byte for byte, each money world's own denomination and strips, and damaged or
// odd-sized files.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "FobrinetProbe.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 145;
constexpr int Size = 112;

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dreamWorld) {
    std::vector<uint8_t> record(Size, 0);
    driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dreamWorld);
    return record;
}

} // namespace

TEST(VideoSlotFobrinetRecordTest, TheLayoutTableGivesTheSizeTheOneFeatureMergeAndThePage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotFobrinet::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    // The shared free-spin page, registered at start-up with the shared pages.
    RegisterMachineStatsPages();
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildKelvarroStatsPage);
}

// Start-up builds the machine for 145 through the factory; the statistics screens find the table's
// one-feature merge and the shared free-spin page once the game's pages are registered, as start-up does.
TEST(VideoSlotFobrinetRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotFobrinet>(GameId, &MergeOneFeatureStats, &BuildKelvarroStatsPage);
}

TEST(VideoSlotFobrinetRecordTest, ThePageShowsTheFreeSpinBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(StatsPageTail(&BuildKelvarroStatsPage, record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                        "Largest Free Spins Win:\t0", "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 4);
    Put32(record, 92, 0xFFFFFFFFu); // the unused word is not read
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    EXPECT_EQ(
        StatsPageTail(&BuildKelvarroStatsPage, record),
        (std::vector<std::string>{" ", "Free Spin Rounds:\t4", "Average Free Spins Win:\t1500000000",
                                  "Largest Free Spins Win:\t3000000000", "Total Free Spin Winnings:\t6000000002"}));
}

// A stored record and a session with a free-spin round of 1,200 credits: rounds and totals added,
// the larger largest kept, the denomination written back at 64, bytes 80..84 back as stored (the
// machine keeps no counter there).
TEST(VideoSlotFobrinetRecordTest, AFreeSpinRoundIsMergedIntoTheStoredRecordByteForByte) {
    for (int64_t largestStored : {int64_t{900}, int64_t{5000}}) {
        SCOPED_TRACE(largestStored);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        std::vector<uint8_t> stored(Size, 0);
        Put32(stored, 0, 40);   // spins
        Put32(stored, 64, 3);   // denomination index
        Put64(stored, 72, 500); // credits won
        stored[80] = 255;
        stored[81] = 11;
        stored[84] = 9;
        Put32(stored, 88, 2);
        Put32(stored, 92, 0);
        Put64(stored, 96, static_cast<uint64_t>(largestStored));
        Put64(stored, 104, 7000);
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
        auto* m = driver.Start<FobrinetProbe>();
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
        EXPECT_EQ(record[80], 255);
        EXPECT_EQ(record[81], 11);
        EXPECT_EQ(record[84], 9);
        EXPECT_EQ(Get32(record, 88), 3u);
        EXPECT_EQ(Get32(record, 92), 0u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), std::max<int64_t>(largestStored, 1200));
        EXPECT_EQ(Get64(record, 104), 8200u);
    }
}

TEST(VideoSlotFobrinetRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    for (bool dream : {false, true}) {
        std::vector<uint8_t> stored(Size, 0);
        Put32(stored, 64, dream ? 7 : 2);
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, dream), 1);
    }
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < 3; ++i) {
        const bool dream = m->GetMoneyWorld() == DreamWorld;
        SCOPED_TRACE(dream ? "Dream World" : "Real World");
        EXPECT_EQ(m->GetDenominationIndex(), dream ? 7 : 2);
        EXPECT_EQ(m->GetRequestedDenomination(), dream ? 7 : 2);
        // Reel 1 stop 17: 7 in the Real World, 10 (a wild) in the Dream World.
        EXPECT_EQ(m->GetReelStrip(0, 17), dream ? 10 : 7);
        m->DoCommand(CommandSwitchMoneyWorld);
        ASSERT_NE(m->GetMoneyWorld() == DreamWorld, dream);
    }
}

// Random bytes, files of 0, 10, 88, 200 and 300 bytes, and a denomination index outside 0..11 (12,
// -1 and 64) that opens at 0 and keeps the rest of the record.
TEST(VideoSlotFobrinetRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<FobrinetProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases.push_back({"0 bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x5A)});
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = c.bytes;
        page.resize(Size, 0);
        EXPECT_FALSE(StatsPageTail(&BuildKelvarroStatsPage, page).empty());
        if (c.badDenomination) {
            EXPECT_EQ(Get32(written, 64), 0u);
            EXPECT_EQ(written[80], 7);
            EXPECT_EQ(Get32(written, 88), 5u);
            EXPECT_EQ(Get64(written, 104), 1234u);
        }
    };
    ExpectDamagedRecordsLoadSafely<FobrinetProbe>(GameId, Size, 1450u, with);
}
