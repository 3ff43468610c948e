// The Ploderin machine's 112-byte statistics record: the one-feature merge and the shared bonus page
// registered for it, the page's rows, the bonus rounds written byte for byte and merged into the
// stored record, the other money world's record, and damaged or odd-sized files.
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

#include "machines/downloads/Ploderin/PloderinProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 114;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotPloderinRecordTest, StartUpRegistersTheMachineWithTheOneFeatureMergeAndTheBonusPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
}

TEST(VideoSlotPloderinRecordTest, ThePagePrintsTheBonusRounds) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 4);
    Put64(record, 96, 5000000000LL);
    Put64(record, 104, 6000000001LL);
    const std::vector<std::string> tail = StatsPageTail(GetStatsPageFunction(GameId), record);
    EXPECT_NE(std::find(tail.begin(), tail.end(), "Bonus Rounds:\t4"), tail.end());
    EXPECT_NE(std::find(tail.begin(), tail.end(), "Largest Bonus Win:\t5000000000"), tail.end());
    EXPECT_NE(std::find(tail.begin(), tail.end(), "Total Bonus Winnings:\t6000000001"), tail.end());
}

// Two bonus rounds of 290 and 120 credits into a stored record that already holds one of 700: the
// block at 88 written byte for byte (rounds 3, reserved 0, largest 700, total 1,110).
TEST(VideoSlotPloderinRecordTest, BonusRoundsAreWrittenIntoTheBlockAt88AndMerged) {
    HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn();
    o.developerMode = true;
    HeadlessMachineDriver driver(o);
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 2);
    Put32(stored, 88, 1);
    Put64(stored, 96, 700);
    Put64(stored, 104, 700);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(driver.Insert("20"));
    // Bonus one: a run of three at 2 per line (budget 560); 280 spent on an item offered at 10.
    m->SetBetAndLines(2, 25);
    PloderinProbe::Window w = {{{3, 1, 0, 3, 1}, {9, 9, 9, 1, 3}, {0, 0, 3, 1, 3}}};
    m->SetWindow(w);
    m->EnterBonus();
    for (int i = 0; i < 300 && m->GetBonusState() != VideoSlotPloderin::BonusShopping; ++i)
        driver.Frame();
    for (int i = 0; i < 19; ++i)
        m->SetItem(i, 280, 10);
    m->ClickItem(0);
    m->ClickLeave();
    for (int i = 0; i < 5000 && m->IsBonusRunning(); ++i) {
        driver.Frame();
        if (m->IsTextComplete() || m->IsFinished()) m->ClickPixel(512, 384);
    }
    ASSERT_TRUE(driver.WaitForIdle());
    // Bonus two: 500 spent on an item offered at 60, then left.
    m->SetWindow(w);
    m->EnterBonus();
    for (int i = 0; i < 300 && m->GetBonusState() != VideoSlotPloderin::BonusShopping; ++i)
        driver.Frame();
    for (int i = 0; i < 19; ++i)
        m->SetItem(i, 500, 60);
    m->ClickItem(4);
    m->ClickLeave();
    for (int i = 0; i < 5000 && m->IsBonusRunning(); ++i) {
        driver.Frame();
        if (m->IsTextComplete() || m->IsFinished()) m->ClickPixel(512, 384);
    }
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    // 290 (280 left + 10) and 120 (60 left + 60).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0, 0, 0, 0xBC, 2, 0, 0,
                                           0, 0, 0, 0, 0x56, 4, 0, 0, 0,    0, 0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(Get32(record, 64), 2u);
}

// Each world keeps its own record: the denomination of the world switched to comes from that
// world's file, and the Dream World strips are loaded.
TEST(VideoSlotPloderinRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 20), 2);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 20), 10) << "the Dream World strips";
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 20), 2);
}

TEST(VideoSlotPloderinRecordTest, WithoutAStoredRecordEverythingStartsAtZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

namespace {

// The damaged-record check drives a spin to its end: a bonus that comes plays itself.
class SelfPlayingPloderin : public PloderinProbe {
public:
    explicit SelfPlayingPloderin(VarnixGameEventListener* host) : PloderinProbe(host) { bonusPlaysByItself = true; }
};

} // namespace

TEST(VideoSlotPloderinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<SelfPlayingPloderin>(GameId, Size, 1140u, 88);
}
