// The Vozovera machine's 136-byte statistics record through the real store: its size in the layout
// table, the shared page it is printed by (the free spins' block at 88, the patch's at 112), rounds of
// each kind stored byte for byte, the denomination of each money world, damaged, short and long files,
// and its registration at start-up.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Vozovera/VozoveraProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace VozoveraTesting;

namespace {

constexpr int GameId = 118;
constexpr int Size = 136;

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&BuildTumbrelleStatsPage, record);
}

} // namespace

TEST(VideoSlotVozoveraRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotVozovera::StatsRecordSize, Size);
    EXPECT_EQ(VideoSlotVozovera::FreeSpinBlockOffset, 88u);
    EXPECT_EQ(VideoSlotVozovera::PatchBlockOffset, 112u);
}

TEST(VideoSlotVozoveraRecordTest, ThePageShowsTheFreeSpinThenThePatchBlockWithZeroAveragesWithoutRounds) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record), (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                                      "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0", " ",
                                                      "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                      "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    Put64(record, 120, 55); // a largest win without a round
    Put64(record, 128, 90);
    EXPECT_EQ(Page(record), (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t333",
                                                      "Largest Free Spin Win:\t700", "Total Free Spin Winnings:\t1000",
                                                      " ", "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                      "Largest Bonus Win:\t55", "Total Bonus Winnings:\t90"}));
}

// Patches collected through the machine's own click and free-spin rounds through their end, one session
// each, merged into the stored record by the store: patches of 760 and 0 credits go to the block at 112,
// rounds of 600 and 45 to the block at 88, byte for byte.
TEST(VideoSlotVozoveraRecordTest, RoundsOfEachKindAreStoredInTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    for (int64_t win : {int64_t{760}, int64_t{0}}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 20);
        m->SetWindow(Quiet);
        m->OpenBonus();
        m->SetStep(VideoSlotVozovera::StepShowTotal);
        m->SetBonusTotal(win);
        m->ReleaseOnPatch();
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
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 600u);
    EXPECT_EQ(Get64(record, 104), 645u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 760u);
    EXPECT_EQ(Get64(record, 128), 760u);
    EXPECT_EQ(Get32(record, 80), 0u) << "no round counter";
    const std::vector<std::string> page = Page(record);
    EXPECT_EQ(page.at(2), "Average Free Spin Win:\t322");
    EXPECT_EQ(page.at(7), "Average Bonus Win:\t380");
}

TEST(VideoSlotVozoveraRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<VozoveraProbe>(
        GameId, Size,
        [](VozoveraProbe& m, bool dream) {
            // Reel 1 stop 15: a Crow in the Real World, a wild in the Dream World.
            EXPECT_EQ(m.GetReelStrip(0, 15),
                      dream ? VideoSlotVozoveraTables::SymbolWild : VideoSlotVozoveraTables::SymbolCrow);
        },
        3, 7);
}

TEST(VideoSlotVozoveraRecordTest, DamagedOrOddSizedRecordsLoadSafelyAndABadDenominationOpensAtZero) {
    DamagedRecordOptions<VozoveraProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64, 1000};
    options.driver.developerMode = true;
    options.play = [](HeadlessMachineDriver& driver, VozoveraProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops(QuietStops);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 112, 200}, 118u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(Size, 0);
        EXPECT_EQ(Page(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
    };
    ExpectDamagedRecordsLoadSafely<VozoveraProbe>(GameId, Size, 118118u, options);
}

// Start-up builds the machine for 118 through the factory, with the two-feature merge and the shared
// page that prints the free spins and then the patch.
TEST(VideoSlotVozoveraRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndTheSharedPage) {
    ExpectMachineMadeAtStartUp<VideoSlotVozovera>(GameId, &MergeTwoFeatureStats, &BuildTumbrelleStatsPage);
}
