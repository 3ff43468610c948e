// Leaving the Tumbrelle machine at each step of its features, against a ledger worked apart from the
// code: the balance on disk ends at its start less the one bet (125 credits, 5 a line on 25 lines,
// Real World) plus what the spin and its features won, paid once, and the statistics record holds the
// rounds their normal end would have recorded (free spins at 88, a pick that paid credits at 112).
// Leaving plays a pick out at once as the developer's insta-spin plays it: the fireballs not picked
// are picked in item order until the second devil. A pick whose deal is made as the leave opens it
// pays the spin and the credits its round recorded. The stops and their pays are in TumbrelleProbe.h;
// free spins played at once land on the quiet stops and pay nothing.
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
    // The pick is opened by the leave and dealt then: `won` is the spin's alone, the pick's credits
    // are read from its round, and its free spins (if any) played on the quiet stops.
    bool pickDealtOnLeaving = false;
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

TEST_P(TumbrelleLeavingTest, PlaysThePickOutPaysOnceAndRecordsTheRounds) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(c.setUp(driver, *m));
    driver.Leave();
    std::vector<uint8_t> record(V::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
              V::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
    if (c.pickDealtOnLeaving) {
        // Five credit prizes of 1 to 5 total bets at most; a round only for a pick that paid credits.
        const int64_t credits = static_cast<int64_t>(LittleEndian::Get64(record, 128));
        EXPECT_LE(credits, 25 * MaxBetCredits);
        EXPECT_EQ(LittleEndian::Get32(record, 112), credits > 0 ? 1u : 0u);
        EXPECT_LE(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (c.won + credits - MaxBetCredits) * cents) << "paid once";
        return;
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (c.won - MaxBetCredits) * cents) << "paid once";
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
        // The devil flying off with the pick to follow: the pick is opened and played at once; the
        // spin pays 30 a credit.
        LeaveCase{"devil rising before a pick",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      m.QueueStops(DevilAndPickStops);
                      m.QueueStops(QuietFreeSpinStops, 60);
                      return d.MaxBet() && FramesUntil(d, [&] { return m.GetFeatureStage() == V::StageDevilsRising; });
                  },
                  150, 0, 0, 0, true},
        LeaveCase{"pick trigger shown",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      m.QueueStops(DevilAndPickStops);
                      m.QueueStops(QuietFreeSpinStops, 60);
                      return d.MaxBet() && FramesUntil(d, [&] { return m.GetPhase() == PhaseBonusGameTriggered; });
                  },
                  150, 0, 0, 0, true},
        // Nothing picked yet: items 0 to 3 are picked in order, 250 credits and 10 spins, then the
        // two devils.
        LeaveCase{"pick intro",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, TriggerStops)) return false;
                      Deal(m);
                      return true;
                  },
                  250, 1, 1, 250},
        // Credits being revealed are the player's; the picks go on with the 10 spins and the devils.
        LeaveCase{"credits revealing",
                  [](HeadlessMachineDriver& d, TumbrelleProbe& m) {
                      if (!InPickAfter(d, m, TriggerStops)) return false;
                      Deal(m);
                      m.ClickItem(0);
                      return m.GetFeatureStage() == V::StagePickRevealing;
                  },
                  250, 1, 1, 250},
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
