// The Murtisk machine's 136-byte statistics record: the start-up registration of its own page and
// the two-feature merge, the page's rows ("Speed Pour Rounds:" and "Foo Foo Rounds:"), each bonus's
// round written into its own block byte for byte and merged into the stored record, the other money
// world's record, and damaged or odd-sized files.
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "platform/Clock.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Murtisk/MurtiskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 116;
constexpr int Size = 136;

// The machine whose bonus games play themselves, so that a spin always comes back to rest.
class SelfPlayingMurtisk : public MurtiskProbe {
public:
    SelfPlayingMurtisk(VarnixGameEventListener* host) : MurtiskProbe(host) { SetBonusPlaysItself(true); }
    uint8_t BonusRounds() const { return bonusRounds_; }
};

} // namespace

TEST(VideoSlotMurtiskRecordTest, StartUpRegistersTheMachineItsPageAndTheTwoFeatureMerge) {
    ExpectRegisteredAtStartUp(GameId, &MergeTwoFeatureStats, &VideoSlotMurtisk::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotMurtisk::StatsRecordSize, Size);
}

TEST(VideoSlotMurtiskRecordTest, ThePagePrintsSpeedPourThenFooFoo) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    Put32(record, 112, 0);
    Put64(record, 120, 0);
    Put64(record, 128, 0);
    EXPECT_EQ(StatsPageTail(VideoSlotMurtisk::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Speed Pour Rounds:\t3", "Average Speed Pour Win:\t333",
                                        "Largest Speed Pour Win:\t700", "Total Speed Pour Winnings:\t1000", " ",
                                        "Foo Foo Rounds:\t0", "Average Foo Foo Win:\t0", "Largest Foo Foo Win:\t0",
                                        "Total Foo Foo Winnings:\t0"}));
    Put32(record, 112, 2);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 6000000001LL);
    const std::vector<std::string> tail = StatsPageTail(VideoSlotMurtisk::BuildStatsPage, record);
    ASSERT_EQ(tail.size(), 10u);
    EXPECT_EQ(tail[7], "Average Foo Foo Win:\t3000000000");
    EXPECT_EQ(tail[8], "Largest Foo Foo Win:\t5000000000");
    EXPECT_EQ(tail[9], "Total Foo Foo Winnings:\t6000000001");
}

// Two sessions: a Speed Pour round of 40 and a Foo Foo round of 86 in the first, a Foo Foo round of
// 40 in the second; each block holds its rounds, largest and total, and nothing else moved.
TEST(VideoSlotMurtiskRecordTest, EachBonusIsWrittenIntoItsOwnBlockAndMerged) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusSpeedPour);
    m->ClickTap(0);
    driver.Frame(5);
    m->ClickTap(1);
    driver.Frame(5);
    ASSERT_EQ(m->GetBeersPoured(), 2);
    Platform::AdvanceTestClock(31000);
    driver.Frame(3);
    Platform::AdvanceTestClock(1600);
    m->ClickAway();
    ASSERT_TRUE(driver.WaitForIdle());
    // A Foo Foo round: bottles 0, 1, 2, then option 0 of each further stage, at level L.
    auto playFooFoo = [&](const std::vector<int>& prizes, int level) {
        m->SetBetAndLines(1, 20);
        m->EnterBonus(VideoSlotMurtisk::BonusFooFoo);
        for (int k = 0; k < 3; ++k)
            m->SetBottlePrize(k, prizes[static_cast<size_t>(k)]);
        m->SetLuckyFruit(5);
        m->SetFruitPrize(0, prizes[3]);
        m->SetDecorationPrize(0, prizes[4]);
        m->SetEffectPrize(0, prizes[5]);
        for (int k = 0; k < 3; ++k)
            m->ClickAt(MurtiskProbe::CentreOf(VideoSlotMurtiskTables::BottleRects[k]));
        EXPECT_FALSE(m->PickOption(0)) << "the fruit stage is not open yet";
        for (int state : {VideoSlotMurtisk::FooFruit, VideoSlotMurtisk::FooDecoration, VideoSlotMurtisk::FooEffect}) {
            m->SetBonusState(state);
            EXPECT_TRUE(m->PickOption(0));
        }
        m->PlanLevel(level);
        m->SetBonusState(VideoSlotMurtisk::FooAddEffect);
        m->PlayFooFooAtOnce();
        EXPECT_EQ(m->GetMeterLevel(), level);
        m->FinishBonus();
        EXPECT_TRUE(driver.WaitForIdle());
    };
    playFooFoo({6, 8, 40, 12, 10, 10}, 0);
    ASSERT_TRUE(driver.CashOut());
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 40u);
    EXPECT_EQ(Get64(record, 104), 40u);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 86u);
    EXPECT_EQ(Get64(record, 128), 86u);
    // A second session with a Foo Foo round of (3 + 3 + 3 + 4 + 5 + 2) x 2 = 40.
    ASSERT_TRUE(driver.Insert("5"));
    playFooFoo({3, 3, 3, 4, 5, 2}, 1);
    driver.Leave();
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 104), 40u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get64(record, 120), 86u);
    EXPECT_EQ(Get64(record, 128), 126u);
}

// Each world keeps its own record: the denomination of the world switched to comes from its file.
TEST(VideoSlotMurtiskRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecordAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 34), 3);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 34), 11) << "the Dream World strips";
}

TEST(VideoSlotMurtiskRecordTest, WithoutAFileTheMachineStartsAtDenominationZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

TEST(VideoSlotMurtiskRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<SelfPlayingMurtisk>(GameId, Size, 1160u, 112);
}
