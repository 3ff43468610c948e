// The Yarrowin machine's 136-byte statistics record through the real store: its size, merge and
// page as the statistics table holds them for game 129, the start-up registration that builds the
// machine for 129 and leaves it the table's merge and page, climbs of 150, 0 and 600 credits and geode
// features of 40 and 20 recorded by the machine and stored byte for byte, the denomination of each
// money world, and damaged, short, empty and long files.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 129;
constexpr int Size = 136;
// Real World stops whose window pays nothing and holds no feature symbol:
//   row 1: 3 9 9 8 1 / row 2: 8 5 8 3 3 / row 3: 4 4 0 2 8 -- two Geodes, one Bonus, no scatter.
const YarrowinProbe::Stops QuietStops{30, 16, 47, 60, 8};

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&BuildKinmoralStatsPage, record);
}

} // namespace

TEST(VideoSlotYarrowinRecordTest, TheTableHoldsTheRecordSizeTheTwoFeatureMergeAndTheSharedPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotYarrowin::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeTwoFeatureStats);
    RegisterMachineStatsPages();
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildKinmoralStatsPage);
}

// Start-up builds the machine for 129 through the factory; the statistics screens find the table's
// two-feature merge and the shared page once the game's pages are registered, as start-up does.
TEST(VideoSlotYarrowinRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotYarrowin>(GameId, &MergeTwoFeatureStats, &BuildKinmoralStatsPage);
}

TEST(VideoSlotYarrowinRecordTest, ThePageShowsTheClimbThenTheGeodeFeatureAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the spare word is not read
    Put64(record, 96, 600);
    Put64(record, 104, 750);
    Put32(record, 112, 2);
    Put64(record, 120, 40);
    Put64(record, 128, 60);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t250", "Largest Bonus Win:\t600",
                                        "Total Bonus Winnings:\t750", " ", "In Game Bonus Rounds:\t2",
                                        "Average In Game Bonus Win:\t30", "Largest In Game Bonus Win:\t40",
                                        "Total In Game Bonus Winnings:\t60"}));
}

// Three climbs and two geode features through the machine's own endings, one per session, each
// merged into the stored record by the store: the climb's block rounds 3, largest 600, total 750;
// the geode feature's rounds 2, largest 40, total 60.
TEST(VideoSlotYarrowinRecordTest, ClimbsAndGeodeFeaturesAreStoredByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    for (int64_t win : {150, 0, 600}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 20);
        m->ShowStops(QuietStops);
        m->EnterClimb();
        m->SetStage(VideoSlotYarrowin::ClimbSummit);
        m->SetBonusTotal(win);
        m->ReleaseClimb();
        ASSERT_EQ(m->GetFeatureStage(), VideoSlotYarrowin::StageIdle);
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_TRUE(driver.CashOut());
    }
    for (int64_t win : {40, 20}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 20);
        m->ShowStops(QuietStops);
        m->EnterGeode();
        m->SetStage(VideoSlotYarrowin::GeodeEnd);
        m->SetInGameTotal(win);
        driver.Frame();
        ASSERT_EQ(m->GetFeatureStage(), VideoSlotYarrowin::StageIdle);
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_TRUE(driver.CashOut());
    }
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 600u);
    EXPECT_EQ(Get64(record, 104), 750u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 40u);
    EXPECT_EQ(Get64(record, 128), 60u);
    // The Dream World's record is untouched.
    std::vector<uint8_t> dream(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), dream.data(), Size, true), 0);
}

TEST(VideoSlotYarrowinRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetRequestedDenomination(), 2);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
}

TEST(VideoSlotYarrowinRecordTest, AMissingFileGivesDenominationZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    std::vector<uint8_t> record(Size, 0xAB);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), 0);
}

// The shared damaged-record check (random bytes, 10, 88 and 300 bytes, indexes 12 and -1 at
// offset 64) with an index of 64 and files of 0 and 400 bytes besides: each loads at a denomination
// in range (0 where the stored one was out of range, the rest kept), plays and writes a whole record.
TEST(VideoSlotYarrowinRecordTest, DamagedOddSizedAndOutOfRangeRecordsLoadSafely) {
    DamagedRecordOptions<YarrowinProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"400 bytes", std::vector<uint8_t>(400, 0x5A)});
    with.check = [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
        EXPECT_EQ(Page(written).size(), 10u);
    };
    ExpectDamagedRecordsLoadSafely<YarrowinProbe>(GameId, Size, 129129u, with);
}
