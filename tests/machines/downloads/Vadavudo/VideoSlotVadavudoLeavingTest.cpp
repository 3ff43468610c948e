// Leaving the Vadavudo wall-breaking bonus at each of its steps plays it out at once (as the developer's
// insta-spin plays it), against a ledger worked apart from the code: the prize is frozen when the key is
// reached or the time is up, so a bonus already over pays the prize it holds (1540 bets per line until
// the first tick, then 11 bets per line for each second on the clock before the last tick, never under
// 30), and one still to play pays less than the prize it held when the player left (the clock only
// takes it down), at least 30 bets per line and a prize of the clock (11 a second, or the floor). It is
// paid once into the balance with the spin that won it, and recorded once as a round in the block at 88.
//   Real World, 1 credit on 25 lines, the reels showing the Bonus symbol on line 1 and nothing else paid.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "platform/Clock.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Vadavudo/VadavudoProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace VadavudoTesting;
using VV = VideoSlotVadavudo;

namespace {

struct LeaveCase {
    const char* name;
    // Puts the machine (its bonus open at the rules, unless the case leaves while the trigger shows) in
    // the step to leave at.
    std::function<void(VadavudoProbe&)> setUp;
    int64_t prize; // worked by hand, credits at 1 a line: what the bonus holds when the player leaves
    bool over;     // the key reached or the time up: the prize is frozen
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// Play from the rules, `ticks` ticks from `timeBefore` ms on the clock, the ball held mid-field.
uint32_t Ticks(VadavudoProbe& m, int ticks, int32_t timeBefore) {
    m.Release();
    m.SetTimeLeft(timeBefore);
    uint32_t now = timeGetTime();
    m.SetLastTickTime(now);
    for (int t = 0; t < ticks; ++t) {
        now += 1001;
        m.PutBall(500, 500, 0, 0);
        m.UpdateBonusAt(now, 0.5f);
    }
    return now;
}

class VadavudoLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(VadavudoLeavingTest, PlaysTheBonusOutPaysOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VadavudoProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(BonusOnLineOne);
    m->SetBetAndLines(1, 25);
    c.setUp(*m);
    driver.Leave();

    std::vector<uint8_t> record(VV::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VV::GameId, driver.PlayerId(), record.data(), VV::StatsRecordSize, false),
              VV::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t paid = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    if (c.over) {
        EXPECT_EQ(paid, c.prize);
    } else {
        EXPECT_LT(paid, c.prize) << "played out, not paid what it held";
        EXPECT_GE(paid, 30);
        EXPECT_TRUE(paid == 30 || paid % 11 == 0) << paid;
    }
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), paid);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + paid * cents) << "the bonus paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VadavudoLeavingTest,
    ::testing::Values(
        LeaveCase{"trigger shown", [](VadavudoProbe& m) { m.SetPhase(PhaseBonusGameTriggered); }, 1540, false},
        LeaveCase{"rules", [](VadavudoProbe& m) { m.EnterBonus(); }, 1540, false},
        LeaveCase{"first second of play",
                  [](VadavudoProbe& m) {
                      m.EnterBonus();
                      Ticks(m, 0, 140000);
                  },
                  1540, false},
        // Ticks from 140 and 139 seconds: the prize of the second, 139 x 11.
        LeaveCase{"after two ticks",
                  [](VadavudoProbe& m) {
                      m.EnterBonus();
                      Ticks(m, 2, 140000);
                  },
                  1529, false},
        // A tick from 50 seconds (550), then the ball lost.
        LeaveCase{"ball lost",
                  [](VadavudoProbe& m) {
                      m.EnterBonus();
                      const uint32_t now = Ticks(m, 1, 50000);
                      m.PutBall(200, 716.9f, 0.0f, 0.5f);
                      m.StepBall(now + 16);
                      ASSERT_EQ(m.GetBonusState(), VV::BlockBonusBallLost);
                  },
                  550, false},
        // A tick from 80 seconds (880), then the key.
        LeaveCase{"key reached",
                  [](VadavudoProbe& m) {
                      m.EnterBonus();
                      const uint32_t now = Ticks(m, 1, 80000);
                      ReachKey(m, now + 10);
                      ASSERT_EQ(m.GetBonusState(), VV::BlockBonusOver);
                  },
                  880, true},
        // The last second ticks at the floor of 30.
        LeaveCase{"time up",
                  [](VadavudoProbe& m) {
                      m.EnterBonus();
                      Ticks(m, 1, 1000);
                      ASSERT_EQ(m.GetBonusState(), VV::BlockBonusOver);
                  },
                  30, true}),
    CaseNameOf<LeaveCase>);

} // namespace
