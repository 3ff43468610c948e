// The Lantrove machine's 136-byte statistics record through the real store: its size in the layout table,
// its page (Memory Match's block at 88, Pick-A-Pair's at 112, "0" averages without rounds), rounds of each
// game stored byte for byte and merged into what was stored, the denomination of each money world, damaged,
// short and long files, and the machine made at start-up.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace LantroveRemasteredTesting;
using L = VideoSlotLantroveRemastered;

namespace {

constexpr int LantroveGameId = 34;
constexpr int LantroveSize = 136;

std::vector<std::string> LantrovePage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotLantroveRemastered::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotLantroveRemasteredRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(LantroveGameId), LantroveSize);
    EXPECT_EQ(GetStatsRecordSize(LantroveGameId), L::StatsRecordSize);
    EXPECT_EQ(L::MemoryBlockOffset, 88u);
    EXPECT_EQ(L::PairsBlockOffset, 112u);
}

TEST(VideoSlotLantroveRemasteredRecordTest, ThePageShowsTheMemoryThenThePickAPairBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(LantroveSize, 0);
    EXPECT_EQ(LantrovePage(record),
              (std::vector<std::string>{" ", "Memory Rounds:\t0", "Average Memory Win:\t0", "Largest Memory Win:\t0",
                                        "Total Memory Winnings:\t0", " ", "Pick-A-Pair Rounds:\t0",
                                        "Average Pick-A-Pair Win:\t0", "Largest Pick-A-Pair Win:\t0",
                                        "Total Pick-A-Pair Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // not read
    Put64(record, 96, 1902);
    Put64(record, 104, 2945);
    Put32(record, 112, 2);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(LantrovePage(record),
              (std::vector<std::string>{" ", "Memory Rounds:\t3", "Average Memory Win:\t981",
                                        "Largest Memory Win:\t1902", "Total Memory Winnings:\t2945", " ",
                                        "Pick-A-Pair Rounds:\t2", "Average Pick-A-Pair Win:\t3500000000",
                                        "Largest Pick-A-Pair Win:\t5000000000",
                                        "Total Pick-A-Pair Winnings:\t7000000001"}));
}

// A Memory Match ended by time (28) and a Pick-A-Pair of 700 + 100 + 300, each closed by its click, merged
// into a stored record of one Memory Match of 500 and two Pick-A-Pairs of 400 in all, largest 300.
TEST(VideoSlotLantroveRemasteredRecordTest, RoundsOfEachGameAreMergedIntoTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(LantroveSize, 0);
    Put32(stored, 88, 1);
    Put64(stored, 96, 500);
    Put64(stored, 104, 500);
    Put32(stored, 112, 2);
    Put64(stored, 120, 300);
    Put64(stored, 128, 400);
    ASSERT_EQ(driver.Stats().WriteStats(LantroveGameId, driver.PlayerId(), stored.data(), LantroveSize, false), 1);
    auto* m = OpenMemoryMatch(driver);
    StartMemoryMatch(driver, m);
    Wait(61000);
    driver.Frame();
    Wait(1200);
    m->ClickNowhere();
    ASSERT_TRUE(driver.WaitForIdle());
    m->EnterBonusGameNow();
    m->ClickOption(1);
    Wait(501);
    driver.Frame();
    OpenRound(driver, m, 6, LantroveRemasteredProbe::Board{1, 6, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 7, 0, 6});
    PickUntilFound(driver, m, {1});
    OpenRound(driver, m, 6, LantroveRemasteredProbe::Board{1, 1, 2, 3, 4, 5, 7, 1, 6, 2, 3, 4, 5, 7, 6});
    PickUntilFound(driver, m, {1, 2, 3, 4, 5, 6, 7, 8});
    OpenRound(driver, m, 1, LantroveRemasteredProbe::Board{1, 2, 3, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 1});
    PickUntilFound(driver, m, {1, 2, 3});
    Wait(1200);
    m->ClickNowhere();
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(LantroveSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(LantroveGameId, driver.PlayerId(), record.data(), LantroveSize, false),
              LantroveSize);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 500u);
    EXPECT_EQ(Get64(record, 104), 528u);
    EXPECT_EQ(Get32(record, 112), 3u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 1100u);
    EXPECT_EQ(Get64(record, 128), 1500u);
}

TEST(VideoSlotLantroveRemasteredRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<LantroveRemasteredProbe>(
        LantroveGameId, LantroveSize,
        [](LantroveRemasteredProbe& m, bool dream) {
            // Reel 1 stop 11: Eyeglasses in the Real World, Aces in the Dream World.
            EXPECT_EQ(m.GetReelStrip(0, 11), dream ? A : Ey);
        },
        3, 7);
}

TEST(VideoSlotLantroveRemasteredRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<LantroveRemasteredProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64};
    // The Pick-A-Pair block of a record whose denomination is out of range is kept too.
    options.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 2);
        Put64(record, 128, 99);
    };
    options.driver.developerMode = true;
    options.page = &VideoSlotLantroveRemastered::BuildStatsPage;
    options.play = [](HeadlessMachineDriver& driver, LantroveRemasteredProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops({10, 62, 27, 17, 48});
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 135, 200}, 34u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(LantroveSize, 0);
        EXPECT_EQ(LantrovePage(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
        if (c.badDenomination) {
            EXPECT_EQ(index, 0);
            EXPECT_EQ(Get32(written, 88), 5u);
            EXPECT_EQ(Get64(written, 104), 1234u);
            EXPECT_EQ(Get32(written, 112), 2u);
            EXPECT_EQ(Get64(written, 128), 99u);
        }
    };
    ExpectDamagedRecordsLoadSafely<LantroveRemasteredProbe>(LantroveGameId, LantroveSize, 343434u, options);
}

// Start-up builds the machine for 34 through the factory and registers the two-feature merge and the
// machine's own page.
TEST(VideoSlotLantroveRemasteredRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotLantroveRemastered>(LantroveGameId, &MergeTwoFeatureStats,
                                                            &VideoSlotLantroveRemastered::BuildStatsPage);
}
