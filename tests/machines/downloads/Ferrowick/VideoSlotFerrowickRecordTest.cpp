// The Ferrowick machine's 136-byte statistics record through the real store: its size in the layout table,
// its page (the Trash Can block at 88, the Hot Dog block at 112, "0" averages without rounds), rounds of
// each kind stored in their own block and merged into what was stored, the denomination of each money
// world, damaged, short and long files, and the machine made at start-up.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Ferrowick/FerrowickProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace FerrowickTesting;

namespace {

constexpr int FerrowickGameId = 131;
constexpr int FerrowickSize = 136;

std::vector<std::string> FerrowickPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotFerrowick::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotFerrowickRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(FerrowickGameId), FerrowickSize);
    EXPECT_EQ(GetStatsRecordSize(FerrowickGameId), VideoSlotFerrowick::StatsRecordSize);
    EXPECT_EQ(VideoSlotFerrowick::TrashCanBlockOffset, 88u);
    EXPECT_EQ(VideoSlotFerrowick::HotDogBlockOffset, 112u);
}

TEST(VideoSlotFerrowickRecordTest, ThePageShowsTheTrashThenTheHotDogBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(FerrowickSize, 0);
    EXPECT_EQ(FerrowickPage(record),
              (std::vector<std::string>{" ", "Trash Bonus Rounds:\t0", "Average Trash Bonus Win:\t0",
                                        "Largest Trash Bonus Win:\t0", "Total Trash Bonus Winnings:\t0", " ",
                                        "Hot Dog Bonus Rounds:\t0", "Average Hot Dog Bonus Win:\t0",
                                        "Largest Hot Dog Bonus Win:\t0", "Total Hot Dog Bonus Winnings:\t0"}));
    Put32(record, 88, 4);
    Put32(record, 92, 0xFFFFFFFFu); // not read
    Put64(record, 96, 1000);
    Put64(record, 104, 1402);
    Put32(record, 112, 3);
    Put64(record, 120, 6000000000LL);
    Put64(record, 128, 9000000002LL);
    EXPECT_EQ(FerrowickPage(record),
              (std::vector<std::string>{" ", "Trash Bonus Rounds:\t4", "Average Trash Bonus Win:\t350",
                                        "Largest Trash Bonus Win:\t1000", "Total Trash Bonus Winnings:\t1402", " ",
                                        "Hot Dog Bonus Rounds:\t3", "Average Hot Dog Bonus Win:\t3000000000",
                                        "Largest Hot Dog Bonus Win:\t6000000000",
                                        "Total Hot Dog Bonus Winnings:\t9000000002"}));
}

// A Trash Can round of two empty cans (20) and a Hot Dog round ending on the skunk (20), each closed by its
// end box, merged into a stored record of one Trash Can round of 500 and two Hot Dog rounds of 400 in all,
// largest 300.
TEST(VideoSlotFerrowickRecordTest, RoundsOfEachKindAreMergedIntoTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(FerrowickSize, 0);
    Put32(stored, 88, 1);
    Put64(stored, 96, 500);
    Put64(stored, 104, 500);
    Put32(stored, 112, 2);
    Put64(stored, 120, 300);
    Put64(stored, 128, 400);
    ASSERT_EQ(driver.Stats().WriteStats(FerrowickGameId, driver.PlayerId(), stored.data(), FerrowickSize, false), 1);
    auto* m = OpenRound(driver, TrashTrigger);
    std::vector<int> empty;
    for (int can = 0; can < T::CanCount; ++can)
        if (m->GetCan(can).trash.empty()) empty.push_back(can);
    PickCans(driver, m, {empty[0], empty[1]});
    FramesUntilRest(driver, m);
    m->ClickNowhere();
    ASSERT_TRUE(driver.WaitForIdle());
    m->SetWindow(HotDogTrigger);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonusGameNow();
    int skunk = -1;
    for (int can = 0; can < T::CanCount; ++can)
        if (!m->GetCan(can).hotDogs.empty() && m->GetCan(can).hotDogs[0] == Skunk) skunk = can;
    PickCans(driver, m, {skunk});
    FramesUntilRest(driver, m);
    m->ClickNowhere();
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(FerrowickSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(FerrowickGameId, driver.PlayerId(), record.data(), FerrowickSize, false),
              FerrowickSize);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 500u);
    EXPECT_EQ(Get64(record, 104), 520u);
    EXPECT_EQ(Get32(record, 112), 3u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 300u);
    EXPECT_EQ(Get64(record, 128), 420u);
}

TEST(VideoSlotFerrowickRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<FerrowickProbe>(
        FerrowickGameId, FerrowickSize,
        [](FerrowickProbe& m, bool dream) {
            // Reel 1 stop 12: the Wild in the Dream World, Sign in the Real World.
            EXPECT_EQ(m.GetReelStrip(0, 12), dream ? W : Sg);
        },
        3, 7);
}

TEST(VideoSlotFerrowickRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<FerrowickProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64};
    // The Hot Dog block of a record whose denomination is out of range is kept too.
    options.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 2);
        Put64(record, 128, 99);
    };
    options.driver.developerMode = true;
    options.page = &VideoSlotFerrowick::BuildStatsPage;
    // No round counter of the machine's: byte 80 goes back as it was stored.
    options.keepsSharedCounters = true;
    options.play = [](HeadlessMachineDriver& driver, FerrowickProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops({17, 51, 53, 9, 60});
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 135, 200}, 131u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(FerrowickSize, 0);
        EXPECT_EQ(FerrowickPage(page).size(), 10u) << c.name;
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
    ExpectDamagedRecordsLoadSafely<FerrowickProbe>(FerrowickGameId, FerrowickSize, 131131u, options);
}

// Start-up builds the machine for 131 through the factory and registers the two-feature merge and the
// machine's own page.
TEST(VideoSlotFerrowickRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotFerrowick>(FerrowickGameId, &MergeTwoFeatureStats,
                                                   &VideoSlotFerrowick::BuildStatsPage);
}
