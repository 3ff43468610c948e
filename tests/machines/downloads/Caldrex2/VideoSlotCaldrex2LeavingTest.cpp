// Leaving the Caldrex2 machine at each step of a free-spin round pays the spin that started it and the
// round's total once, and records the round once, as its end would: the ledger is Caldrex2Testing::
// Ledger (worked out by hand from the strips). An award run under way is finished at once (every award
// applied); the free spins not played yet are played at once, each with its awards applied before its
// lines, so the round always has eleven spins and pays at the raised multiplier.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "Caldrex2Probe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Caldrex2Testing;

namespace {

// Runs the same scripted free-spin round once per step, stops it at that step and leaves the
// machine. Stops and awards are queued before play, so every run meets the same spins; the switch
// then advances frames to the chosen step and checks that the step really was reached. The checks
// after the switch are shared by all steps, so the balance and the stored record must come out
// equal wherever the round was cut short, and also when it played out.
enum class LeaveAt {
    TriggerShown,
    FirstAwardRunFlying,
    SecondAwardRunFlying,
    SecondAwardApplied,
    SecondFreeSpinCounting,
    FourthFreeSpinTurning,
    Summary,
    Never
};

// The name doubles as the test's suffix through the generator at the end, so it must be unique and
// use only characters allowed in a test name.
struct Caldrex2LeaveStep {
    const char* name;
    LeaveAt at;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct; failures then show the step's name.
void PrintTo(const Caldrex2LeaveStep& step, std::ostream* os) {
    *os << step.name;
}

class Caldrex2LeavingTest : public testing::TestWithParam<Caldrex2LeaveStep> {};

TEST_P(Caldrex2LeavingTest, PaysTheSpinAndTheRoundOnceAndRecordsTheRoundOnce) {
    const Caldrex2LeaveStep& step = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 1210;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<Caldrex2Probe>();
    ASSERT_TRUE(driver.Load());
    // Read before the money goes in, so the later comparison covers the insert, the bet, the wins
    // and the cash returned on leaving.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, Lines);
    // One entry serves each spin in order: 1 paid, 1 that adds a spin, 1 that steps and wins, then
    // 9 quiet, 12 in all, which is the paid spin plus eleven free ones.
    m->QueueStops(Ledger::Start);
    m->QueueStops(Ledger::SpinAdded);
    m->QueueStops(Ledger::StepAndWin);
    m->QueueStops(Ledger::Quiet, 9);
    // Taken in order too: the first run adds a spin (10 become 11), the second raises the
    // multiplier from 2 to 3.
    m->QueueAwards(Spin);
    m->QueueAwards(Step);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    // Tests the condition before each frame, so it stops on the first frame that meets it; after
    // 100000 frames it returns false and the assertion fails instead of hanging.
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 100000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    auto inRun = [&] { return m->Screen() == ScreenInGameBonus; };
    switch (step.at) {
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        break;
    case LeaveAt::FirstAwardRunFlying:
        ASSERT_TRUE(framesUntil(inRun));
        // The paid spin counts as one, so 2 means the first free spin.
        EXPECT_EQ(m->SpinsPrepared(), 2);
        EXPECT_EQ(m->GetFlyingAward(0, 4).state, VideoSlotCaldrex2::AwardGrowing);
        break;
    case LeaveAt::SecondAwardRunFlying:
        ASSERT_TRUE(framesUntil([&] {
            return m->SpinsPrepared() == 3 && inRun() &&
                   m->GetFlyingAward(1, 1).state == VideoSlotCaldrex2::AwardShrinking;
        }));
        // Still 2 while the award shrinks: the step counts only once the award is applied, as the
        // next case shows.
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
        break;
    case LeaveAt::SecondAwardApplied:
        ASSERT_TRUE(framesUntil([&] {
            return m->SpinsPrepared() == 3 && inRun() &&
                   m->GetFlyingAward(1, 1).state == VideoSlotCaldrex2::AwardApplied;
        }));
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 3);
        break;
    case LeaveAt::SecondFreeSpinCounting:
        ASSERT_TRUE(framesUntil(
            [&] { return m->SpinsPrepared() == 3 && m->GetPhase() == PhaseShowingWin && m->PendingWin() > 0; }));
        // The second free spin already holds the round's whole total, as the nine quiet spins add
        // nothing.
        EXPECT_EQ(m->PendingWin(), Ledger::RoundPays);
        break;
    case LeaveAt::FourthFreeSpinTurning:
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 5 && m->GetPhase() == PhaseSpinning; }));
        // Four of the eleven are used, the added one included, so 7 are left.
        EXPECT_EQ(m->GetFreeSpinsLeft(), Ledger::FreeSpins - 4);
        break;
    case LeaveAt::Summary:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->IsInFreeSpins());
        // The 20 inserted becomes 2000 / cents credits; the bet costs one credit on each line.
        EXPECT_EQ(m->GetCredits(), 20 * 100 / cents + Ledger::StartPays + Ledger::RoundPays - Lines);
        break;
    }
    int prepared = 0;
    // The count goes to a local that outlives the leave, so nothing is read through m afterwards.
    m->keptSpinsPrepared = &prepared;
    driver.Leave();
    EXPECT_EQ(prepared, 1 + Ledger::FreeSpins) << "the paid spin and every free spin, the added one too";
    const int64_t won = Ledger::StartPays + Ledger::RoundPays;
    // Wins and bet are in credits, so the net is multiplied by the denomination to compare with
    // the balance.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - Lines) * cents);
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    // The largest round win is at 96 and the total of all rounds at 104; after a single round both
    // equal its pay.
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(Ledger::RoundPays));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(Ledger::RoundPays));
}

INSTANTIATE_TEST_SUITE_P(Steps, Caldrex2LeavingTest,
                         testing::Values(Caldrex2LeaveStep{"TriggerShown", LeaveAt::TriggerShown},
                                         Caldrex2LeaveStep{"FirstAwardRunFlying", LeaveAt::FirstAwardRunFlying},
                                         Caldrex2LeaveStep{"SecondAwardRunFlying", LeaveAt::SecondAwardRunFlying},
                                         Caldrex2LeaveStep{"SecondAwardApplied", LeaveAt::SecondAwardApplied},
                                         Caldrex2LeaveStep{"SecondFreeSpinCounting", LeaveAt::SecondFreeSpinCounting},
                                         Caldrex2LeaveStep{"FourthFreeSpinTurning", LeaveAt::FourthFreeSpinTurning},
                                         Caldrex2LeaveStep{"Summary", LeaveAt::Summary},
                                         Caldrex2LeaveStep{"PlayedOut", LeaveAt::Never}),
                         [](const testing::TestParamInfo<Caldrex2LeaveStep>& step) { return step.param.name; });

} // namespace
