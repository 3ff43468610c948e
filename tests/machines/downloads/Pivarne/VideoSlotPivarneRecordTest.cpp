// The Pivarne machine's 136-byte statistics record through the real store: its size in the layout
// table, its page (the free spins' block at 88, the scatter pick's at 112), rounds of each kind stored
// byte for byte, the denomination of each money world, damaged, short and long files, and the
// machine made at start-up.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace PivarneTesting;

namespace {

constexpr int GameId = 122;
constexpr int Size = 136;

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotPivarne::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotPivarneRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotPivarne::StatsRecordSize);
    EXPECT_EQ(VideoSlotPivarne::FreeSpinBlockOffset, 88u);
    EXPECT_EQ(VideoSlotPivarne::PickBlockOffset, 112u);
}

TEST(VideoSlotPivarneRecordTest, ThePageShowsTheFreeSpinThenTheScatterBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record), (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                                      "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0", " ",
                                                      "Scatter Rounds:\t0", "Average Scatter Win:\t0",
                                                      "Largest Scatter Win:\t0", "Total Scatter Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // not read
    Put64(record, 96, 600);
    Put64(record, 104, 751);
    Put32(record, 112, 2);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(Page(record), (std::vector<std::string>{
                                " ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t250", "Largest Free Spin Win:\t600",
                                "Total Free Spin Winnings:\t751", " ", "Scatter Rounds:\t2",
                                "Average Scatter Win:\t3500000000", "Largest Scatter Win:\t5000000000",
                                "Total Scatter Winnings:\t7000000001"}));
}

// Free-spin rounds of 600 and 45 credits through their end and one pick, each in a session of its own,
// merged into the stored record by the store byte for byte.
TEST(VideoSlotPivarneRecordTest, RoundsOfEachKindAreStoredInTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    for (int64_t win : {int64_t{600}, int64_t{45}}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetFreeSpinTotal(win);
        m->RunFreeSpinsEnded();
        m->SetFreeSpinTotal(0);
        ASSERT_TRUE(driver.CashOut());
    }
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(ThreeScatterWindow());
    m->EnterPick();
    m->ClickCell(2, 2);
    const int64_t prize = m->GetCellPrize(2, 2);
    for (int i = 0; i < 2000 && m->GetScreen() != ScreenReels; ++i)
        driver.Frame();
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_TRUE(driver.CashOut());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 600u);
    EXPECT_EQ(Get64(record, 104), 645u);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 120)), prize);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), prize);
}

TEST(VideoSlotPivarneRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<PivarneProbe>(
        GameId, Size,
        [](PivarneProbe& m, bool dream) {
            // The Dream World's strips have a wild more at reel 2 stop 6.
            EXPECT_EQ(m.GetReelStrip(1, 6) == W, dream);
        },
        3, 7);
}

TEST(VideoSlotPivarneRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<PivarneProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64};
    // The scatter block of a record whose denomination is out of range is kept too.
    options.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 2);
        Put64(record, 128, 99);
    };
    options.driver.developerMode = true;
    options.play = [](HeadlessMachineDriver& driver, PivarneProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops(QuietStops);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 135, 200}, 122u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(Size, 0);
        EXPECT_EQ(Page(page).size(), 10u) << c.name;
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
    ExpectDamagedRecordsLoadSafely<PivarneProbe>(GameId, Size, 122122u, options);
}

// Start-up builds the machine for 122 through the factory and registers the two-feature merge and the
// machine's own page (the free spins, then the scatter pick).
TEST(VideoSlotPivarneRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotPivarne>(GameId, &MergeTwoFeatureStats, &VideoSlotPivarne::BuildStatsPage);
}
