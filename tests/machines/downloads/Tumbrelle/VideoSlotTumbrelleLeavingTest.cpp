// Leaving the Tumbrelle machine at each step of its features, against a ledger worked apart from the
// code: the balance on disk ends at its start less the one bet (125 credits, 5 a line on 25 lines,
// Real World) plus what the spin and its features had won or decided, paid once, and the statistics
// record holds the rounds their normal end would have recorded (free spins at 88, a pick that paid
// credits at 112). The stops and their pays are in TumbrelleProbe.h; free spins played at once land
// on the quiet stops and pay nothing.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Tumbrelle/TumbrelleProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace TumbrelleTesting;
using V = VideoSlotTumbrelle;

namespace {

struct LeaveCase {
    const char* name;
    // Brings the machine to the step to leave at; false when it could not get there.
    std::function<bool(HeadlessMachineDriver&, TumbrelleProbe&)> setUp;
    int64_t won;           // credits the spin and its features are worth
    uint32_t freeSpinRounds; // rounds at 88
    uint32_t bonusRounds;  // rounds at 112
    int64_t bonusTotal;    // their total
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

bool InPickAfter(HeadlessMachineDriver& driver, TumbrelleProbe& m, const TumbrelleProbe::Stops& stops) {
    return SpinToPick(driver, m, stops);
}

// The pick dealt: credits of 250 at item 0, 10 spins at item 1, the devils at 2 and 3, the rest after.
void Deal(TumbrelleProbe& m) {
    m.DealPick({Credits, Ten, Devil, Devil, Five, Three, Credits, Credits, Credits, Credits},
               {250, 10, 0, 0, 5, 3, 125, 375, 500, 625});
}

class TumbrelleLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(TumbrelleLeavingTest, PaysWhatIsHeldOnceAndRecordsTheRounds) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(c.setUp(driver, *m));
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (c.won - MaxBetCredits) * cents) << "paid once";
    std::vector<uint8_t> record(V::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
              V::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(LittleEndian::Get32(record, 88), c.freeSpinRounds);
    EXPECT_EQ(LittleEndian::Get32(record, 112), c.bonusRounds);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), c.bonusTotal);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TumbrelleLeavingTest,
    ::testing::Values(
        // The devil still climbing out: reel 1 turns at once, the spin pays 100 a credit.
        LeaveCase{"devil emerging",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      m.QueueStops(DevilStops);
                      return d.MaxBet() && FramesUntil(d, [&] { return m.GetPhase() == m.GetFeaturePhases().inGameBonus; });
                  },
                  500, 0, 0, 0},
        // The devil flying off with the pick to follow: the pick has won nothing; the spin pays 30.
        LeaveCase{"devil rising before a pick",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      m.QueueStops(DevilAndPickStops);
                      return d.MaxBet() && FramesUntil(d, [&] { return m.GetFeatureStage() == V::StageDevilsRising; });
                  },
                  150, 0, 0, 0},
        LeaveCase{"pick trigger shown",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      m.QueueStops(DevilAndPickStops);
                      return d.MaxBet() && FramesUntil(d, [&] { return m.GetPhase() == PhaseBonusGameTriggered; });
                  },
                  150, 0, 0, 0},
        LeaveCase{"pick intro",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) { return InPickAfter(d, m, TriggerStops); }, 0, 0,
                  0, 0},
        // Credits being revealed are the player's.
        LeaveCase{"credits revealing",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, TriggerStops)) return false;
                      Deal(m);
                      m.ClickItem(0);
                      return m.GetFeatureStage() == V::StagePickRevealing;
                  },
                  250, 0, 1, 250},
        // Ten spins being revealed after 250 credits: the spins are played at once and the credits
        // are paid at their end, the bonus round recorded then.
        LeaveCase{"free spins revealing after credits",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, TriggerStops)) return false;
                      Deal(m);
                      Pick(m, {0});
                      m.ClickItem(1);
                      return m.GetFeatureStage() == V::StagePickRevealing;
                  },
                  250, 1, 1, 250},
        LeaveCase{"award on show",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, TriggerStops)) return false;
                      Deal(m);
                      Pick(m, {0, 1, 2, 3});
                      return FramesUntil(d, [&] { return m.GetFeatureStage() == V::StagePickAward; });
                  },
                  250, 1, 1, 250},
        LeaveCase{"free spin trigger shown with held credits",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, TriggerStops)) return false;
                      Deal(m);
                      Pick(m, {0, 1, 2, 3});
                      if (!FramesUntil(d, [&] { return m.GetFeatureStage() == V::StagePickAward; })) return false;
                      m.ClickAt(512.0f, 400.0f);
                      return FramesUntil(d, [&] { return m.GetPhase() == PhaseFreeSpinsTriggered; });
                  },
                  250, 1, 1, 250},
        // The mend: credits held for free spins under way are paid through the leave, once.
        LeaveCase{"free spins under way with held credits",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, TriggerStops)) return false;
                      Deal(m);
                      Pick(m, {0, 1, 2, 3});
                      if (!FramesUntil(d, [&] { return m.GetFeatureStage() == V::StagePickAward; })) return false;
                      m.ClickAt(512.0f, 400.0f);
                      return FramesUntil(d, [&] { return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() >= 3; }) &&
                             m.IsBonusPending();
                  },
                  250, 1, 1, 250},
        // With the devils' 2X reel kept for the trigger spin: the spin pays 30 a credit with it.
        LeaveCase{"free spins under way after the devils",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, DevilAndPickStops)) return false;
                      Deal(m);
                      Pick(m, {0, 1, 2, 3});
                      if (!FramesUntil(d, [&] { return m.GetFeatureStage() == V::StagePickAward; })) return false;
                      m.ClickAt(512.0f, 400.0f);
                      return FramesUntil(d, [&] { return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() >= 2; });
                  },
                  150 + 250, 1, 1, 250}),
    CaseNameOf<LeaveCase>);

} // namespace
