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

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotFobrinetRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<FobrinetProbe>(GameId, {1200});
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
