// The Ashmeric machine's 136-byte statistics record through the real store: its size in the layout
// table, its page (the bonus block at 88, the free spins' block at 112), rounds of each kind stored
// byte for byte, the denomination of each money world, damaged, short and long files, and the machine
// made at start-up.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Ashmeric/AshmericProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace AshmericTesting;

namespace {

constexpr int AshmericGameId = 232;
constexpr int AshmericSize = 136;

std::vector<std::string> AshmericPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotAshmeric::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotAshmericRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(AshmericGameId), AshmericSize);
    EXPECT_EQ(GetStatsRecordSize(AshmericGameId), VideoSlotAshmeric::StatsRecordSize);
    EXPECT_EQ(VideoSlotAshmeric::BonusBlockOffset, 88u);
    EXPECT_EQ(VideoSlotAshmeric::FreeSpinBlockOffset, 112u);
}

TEST(VideoSlotAshmericRecordTest, ThePageShowsTheBonusThenTheFreeSpinBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(AshmericSize, 0);
    EXPECT_EQ(AshmericPage(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0", " ", "Free Spin Rounds:\t0",
                                        "Average Free Spin Win:\t0", "Largest Free Spin Win:\t0",
                                        "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the reserved field is not read
    Put64(record, 96, 600);
    Put64(record, 104, 751);
    Put32(record, 112, 2);
    Put32(record, 116, 0xFFFFFFFFu);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(AshmericPage(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t250", "Largest Bonus Win:\t600",
                                        "Total Bonus Winnings:\t751", " ", "Free Spin Rounds:\t2",
                                        "Average Free Spin Win:\t3500000000", "Largest Free Spin Win:\t5000000000",
                                        "Total Free Spin Winnings:\t7000000001"}));
}

// Bonus games through the machine's congratulations click and free-spin rounds through their end, one
// session each, merged into the stored record by the store: bonuses of 150 and 0 credits go to the block
// at 88, rounds of 600 and 45 to the block at 112, byte for byte.
TEST(VideoSlotAshmericRecordTest, RoundsOfEachKindAreStoredInTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    const AshmericProbe::Window bonus{std::array<int, 5>{4, E, 6, 9, 5}, std::array<int, 5>{6, 9, 4, 10, 5},
                                      std::array<int, 5>{9, 4, 10, E, 6}};
    for (int64_t win : {int64_t{150}, int64_t{0}}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 20);
        m->SetWindow(bonus);
        m->SetPhase(PhaseBonusGameTriggered);
        m->OpenBonus();
        m->SetStage(VideoSlotAshmeric::StageCongratulations);
        m->SetBonusTotal(win);
        m->ClickAnywhere();
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_TRUE(driver.CashOut());
    }
    for (int64_t win : {int64_t{600}, int64_t{45}}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetFreeSpinTotal(win);
        m->RunFreeSpinsEnded();
        m->SetFreeSpinTotal(0);
        ASSERT_TRUE(driver.CashOut());
    }
    driver.Leave();
    std::vector<uint8_t> record(AshmericSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(AshmericGameId, driver.PlayerId(), record.data(), AshmericSize, false),
              AshmericSize);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 150u);
    EXPECT_EQ(Get64(record, 104), 150u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 600u);
    EXPECT_EQ(Get64(record, 128), 645u);
    const std::vector<std::string> page = AshmericPage(record);
    EXPECT_EQ(page.at(2), "Average Bonus Win:\t75");
    EXPECT_EQ(page.at(7), "Average Free Spin Win:\t322");
}

TEST(VideoSlotAshmericRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<AshmericProbe>(
        AshmericGameId, AshmericSize,
        [](AshmericProbe& m, bool dream) {
            EXPECT_EQ(m.GetReelStrip(0, 26) == VideoSlotAshmericTables::SymbolWild, dream);
        },
        3, 7);
}

TEST(VideoSlotAshmericRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<AshmericProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64};
    options.driver.developerMode = true;
    options.play = [](HeadlessMachineDriver& driver, AshmericProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops(QuietStops);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 135, 200}, 232u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(AshmericSize, 0);
        EXPECT_EQ(AshmericPage(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
    };
    ExpectDamagedRecordsLoadSafely<AshmericProbe>(AshmericGameId, AshmericSize, 232232u, options);
}

// Start-up builds the machine for 232 through the factory and registers the two-feature merge and the
// machine's own page.
TEST(VideoSlotAshmericRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotAshmeric>(AshmericGameId, &MergeTwoFeatureStats,
                                                  &VideoSlotAshmeric::BuildStatsPage);
}
