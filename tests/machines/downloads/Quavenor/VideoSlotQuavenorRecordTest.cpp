// The Quavenor machine's 136-byte statistics record through the real store: its row in the layout table,
// its page (the bonus-round block at 88, the in-game bonus block at 112, "0" averages without rounds), a
// session of both features merged into what was stored, the denomination of each money world, damaged,
// short and long files, and the machine made at start-up.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace QuavenorTesting;
using Q = VideoSlotQuavenor;

namespace {

constexpr int QuavenorGameId = 105;
constexpr int QuavenorSize = 136;

std::vector<std::string> QuavenorPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotQuavenor::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotQuavenorRecordTest, TheRecordRowIsTheLayoutTablesWithTheTwoFeatureMergeAndTheMachinesPage) {
    EXPECT_EQ(Q::StatsRecordSize, QuavenorSize);
    EXPECT_EQ(Q::BonusRoundBlockOffset, 88u);
    EXPECT_EQ(Q::InGameBonusBlockOffset, 112u);
    // The page is the machine's own, registered at start-up (below).
    ExpectTableRecordRow<QuavenorProbe>(QuavenorGameId, QuavenorSize, &MergeTwoFeatureStats, nullptr);
}

TEST(VideoSlotQuavenorRecordTest, ThePageShowsTheBonusThenTheInGameBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(QuavenorSize, 0);
    EXPECT_EQ(
        QuavenorPage(record),
        (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                  "Total Bonus Winnings:\t0", " ", "In Game Rounds:\t0", "Average In Game Win:\t0",
                                  "Largest In Game Win:\t0", "Total In Game Winnings:\t0"}));
    Put32(record, 88, 4);
    Put32(record, 92, 0xFFFFFFFFu); // not read
    Put64(record, 96, 1500);
    Put64(record, 104, 2003);
    Put32(record, 112, 3);
    Put32(record, 116, 0xFFFFFFFFu);
    Put64(record, 120, 6000000000LL);
    Put64(record, 128, 9000000001LL);
    EXPECT_EQ(QuavenorPage(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t4", "Average Bonus Win:\t500", "Largest Bonus Win:\t1500",
                                        "Total Bonus Winnings:\t2003", " ", "In Game Rounds:\t3",
                                        "Average In Game Win:\t3000000000", "Largest In Game Win:\t6000000000",
                                        "Total In Game Winnings:\t9000000001"}));
    // Negative or zero round counts print "0" averages.
    Put32(record, 88, 0xFFFFFFFFu);
    Put32(record, 112, 0);
    const std::vector<std::string> page = QuavenorPage(record);
    EXPECT_EQ(page[2], "Average Bonus Win:\t0");
    EXPECT_EQ(page[7], "Average In Game Win:\t0");
}

// One bonus round and one in-game bonus (four BadCockOnes beaten, BadCockTwo lost: 20 + 20 + 40 + 20 less
// the lost 40 at 5 on line 1, so 60), merged into a stored record of two rounds (largest 900, total 1,000)
// and one in-game bonus of 75.
TEST(VideoSlotQuavenorRecordTest, ASessionOfBothFeaturesIsMergedIntoTheStoredRecordByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(QuavenorSize, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 900);
    Put64(stored, 104, 1000);
    Put32(stored, 112, 1);
    Put64(stored, 120, 75);
    Put64(stored, 128, 75);
    ASSERT_EQ(driver.Stats().WriteStats(QuavenorGameId, driver.PlayerId(), stored.data(), QuavenorSize, false), 1);
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(5, 1);
    m->QueueStops(FourBadCockStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameIntro}));
    m->SetAllOutcomes(0);
    m->SetOutcome(1, 1, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    m->QueueStops({5, 5, 5, 0, 0});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundCoinChoice}));
    const int64_t round = PlayRoundByClicks(driver, *m);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(QuavenorSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(QuavenorGameId, driver.PlayerId(), record.data(), QuavenorSize, false),
              QuavenorSize);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), std::max<int64_t>(900, round));
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), 1000 + round);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 120)), 75);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), 135);
}

TEST(VideoSlotQuavenorRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<QuavenorProbe>(
        QuavenorGameId, QuavenorSize,
        [](QuavenorProbe& m, bool dream) {
            // Reel 1 stop 11: Ticket in the Real World, Wild in the Dream World.
            EXPECT_EQ(m.GetReelStrip(0, 11), dream ? T::SymbolWild : T::SymbolTicket);
        },
        4, 9);
}

TEST(VideoSlotQuavenorRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<QuavenorProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64, 1000000};
    // The in-game block of a record whose denomination is out of range is kept too.
    options.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 2);
        Put64(record, 128, 99);
    };
    options.driver.developerMode = true;
    options.page = &VideoSlotQuavenor::BuildStatsPage;
    options.keepsSharedCounters = true;
    options.play = [](HeadlessMachineDriver& driver, QuavenorProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops({2, 2, 2, 2, 2});
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 112, 135, 137, 200}, 105u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(QuavenorSize, 0);
        EXPECT_EQ(QuavenorPage(page).size(), 10u) << c.name;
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
    ExpectDamagedRecordsLoadSafely<QuavenorProbe>(QuavenorGameId, QuavenorSize, 1050105u, options);
}

TEST(VideoSlotQuavenorRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotQuavenor>(QuavenorGameId, &MergeTwoFeatureStats,
                                                  &VideoSlotQuavenor::BuildStatsPage);
}
