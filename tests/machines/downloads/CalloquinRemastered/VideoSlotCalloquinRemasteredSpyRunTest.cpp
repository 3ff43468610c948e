// The spy run, driven frame by frame from a paid spin: the trigger pays nothing itself, one spy pays 15
// evaluations and two spies 16, each against a ledger of the steps worked apart from the machine; the
// cells under the spies read as Wild only while a spy stands there; a click pays a step's count-up at
// once and skips the 1500 ms pause but not the 1000 ms one; no hand pay while the run lasts; leaving at
// any point of the run pays what the whole run pays, once.
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/CalloquinRemastered/CalloquinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using namespace CalloquinTesting;

namespace {

// The window of RunStops (Real World, stop 12 a Wild on every reel) at 1 credit on 20 lines:
//   row 1: Scatter Case  Wild Case Gun
//   row 2: King    Wild  Ten  King Scatter
//   row 3: Jack    Scatter Ten Jack Ten
// Three scatters pay 40 at every step. Without spies lines 5 (Jack Wild Wild King: three Jacks, 10)
// and 18 (King Wild Wild King Scatter: four Kings, 75) pay 85. Spy 0 on cell 0 (reel 1, row 1, the
// Scatter) makes reel 1's row 1 a Wild as well: line 2 (Wild Case Wild Case Gun: four Cases, 100), line 4
// (Wild Wild Ten King Ten: three Tens, 5), line 6 (Wild Case Ten: two Cases, 2), line 10 (Wild Case
// Ten: 2), line 14 (Wild Wild Ten King Gun: three Tens, 5) and line 20 (Wild Wild Wild King Gun: four
// Kings, 75) join the two above: 274 + 40 = 314 for the first step. The other steps were worked the
// same way, cell by cell (the second spy one cell behind the first).
const std::vector<int64_t> OneSpySteps = {314, 237, 197, 125, 125, 145, 125, 210, 200, 125, 165, 125, 125, 300, 125};
const std::vector<int64_t> TwoSpySteps = {314, 426, 309, 212, 125, 145, 145, 210,
                                          285, 200, 165, 165, 125, 300, 300, 125};

int64_t Sum(const std::vector<int64_t>& steps) {
    return std::accumulate(steps.begin(), steps.end(), int64_t{0});
}

// A machine in developer mode with $50 in, the map marking `marks` of reel 5, stop 12 a Wild on every
// reel, 1 credit on 20 lines, its next spin landing on RunStops.
CalloquinProbe* ReadyForTheRun(HeadlessMachineDriver& driver, const std::vector<int>& marks) {
    auto* m = driver.Start<CalloquinProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->MarkOnly(marks);
    for (int r = 0; r < 5; ++r)
        m->SetSwitchingStop(r, W);
    m->KeepSwitchingStops();
    m->SetBetAndLines(1, 20);
    m->QueueStops(RunStops);
    return m;
}

// Frames until `done` holds; false after maxFrames.
bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 200000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

} // namespace

namespace CalloquinTesting {

struct SpyRunCase {
    const char* name;
    std::vector<int> marks;
    int spies;
    std::vector<int64_t> steps;
};

struct LeaveCase {
    const char* name;
    std::function<bool(CalloquinProbe&)> when;
};

} // namespace CalloquinTesting

class CalloquinSpyRunTest : public ::testing::TestWithParam<SpyRunCase> {};

// The triggering spin pays nothing when the reels stop; then every step's evaluation pays its ledger
// entry, once, and the run ends on the reel screen, ready for a spin.
TEST_P(CalloquinSpyRunTest, EveryStepPaysItsLedgerEntryOnce) {
    const SpyRunCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(50));
    auto* m = ReadyForTheRun(driver, c.marks);
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() != PhaseSpinning; }));
    EXPECT_EQ(m->Phase(), PhaseInGameBonusTriggered);
    EXPECT_EQ(m->PendingWin(), 0);
    EXPECT_EQ(m->CreditMeter(), before - 20) << "the triggering spin pays nothing itself";
    EXPECT_EQ(m->Evaluations(), 0);
    EXPECT_EQ(m->GetSpyCount(), static_cast<int>(c.marks.size()));
    EXPECT_FALSE(m->NeedsHandPay());

    // Step by step: each evaluation's win is the ledger's entry.
    std::vector<int64_t> paid;
    int64_t last = m->CreditMeter();
    int evaluations = 0;
    while (m->IsSpyFeatureActive() || m->Phase() == PhaseInGameBonusTriggered) {
        driver.Frame();
        if (m->Evaluations() != evaluations) {
            evaluations = m->Evaluations();
            if (evaluations > 1) paid.push_back(m->CreditMeter() - last);
            last = m->CreditMeter();
            // The spies stand on their cells and the reels show their own symbols.
            EXPECT_EQ(m->GetWindow()[0][0], S);
            EXPECT_TRUE(m->IsOnReelsInputEnabled());
            EXPECT_FALSE(m->IsMainControlsEnabled());
        }
        ASSERT_LT(driver.FrameCount(), 400000u);
    }
    ASSERT_TRUE(m->RunToEnd(driver));
    paid.push_back(m->CreditMeter() - last);
    EXPECT_EQ(m->Evaluations(), static_cast<int>(c.steps.size()));
    EXPECT_EQ(paid, c.steps);
    EXPECT_EQ(m->CreditMeter(), before - 20 + Sum(c.steps));
    EXPECT_EQ(m->GetSpyFeatureWin(), Sum(c.steps));
    EXPECT_EQ(m->Phase(), PhaseReady);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_FALSE(m->IsOnReelsInputEnabled());
    EXPECT_TRUE(m->IsMainControlsEnabled());
    EXPECT_TRUE(m->IsPlateFadingBack());
    EXPECT_FALSE(m->Triggers()) << "the spin that ran the spies does not start them again";
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(m->GetSpyRunner(i).active);
}

INSTANTIATE_TEST_SUITE_P(Runs, CalloquinSpyRunTest,
                         ::testing::Values(SpyRunCase{"OneMarkOneSpyFifteenSteps", {43}, 1, OneSpySteps},
                                           SpyRunCase{"TwoMarksTwoSpiesSixteenSteps", {42, 44}, 2, TwoSpySteps}),
                         [](const ::testing::TestParamInfo<SpyRunCase>& run) { return std::string(run.param.name); });

// The first step (spy 0 on cell 0) pays 314 as worked above; after it the Scatter on reel 1 row 1 reads
// as itself again: with the spy gone from the reels the window pays its own 125.
TEST(VideoSlotCalloquinRemasteredSpyRunTest, ACellReadsWildOnlyWhileASpyStandsOnIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(50));
    auto* m = ReadyForTheRun(driver, {43});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Evaluations() == 1; }));
    EXPECT_EQ(m->GetSpyRunner(0).pathPosition, 1);
    EXPECT_EQ(m->PendingWin() + m->PaidMeter(), 314);
    ASSERT_TRUE(m->RunToEnd(driver));
    EXPECT_EQ(m->RunEvaluation(), 125);
}

// The stops are priced with the state the spin drew as it started: RunStops with stop 12 a Wild on
// every reel price the run the map's marks in reel 5's window (positions 42 to 44) start, step by step
// as the ledger has it: one spy for one mark, two for two; with no mark there, or with stop 12 a Ten on
// every reel (no Wild in view), the stops price their own window only. Pricing leaves the run, the map
// and the switching stops as they were.
TEST(VideoSlotCalloquinRemasteredSpyRunTest, TheStopsArePricedWithTheRunTheStateInForceStarts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    int stops[SlotMachineBase::MaxReels] = {};
    std::copy(RunStops.begin(), RunStops.end(), stops);
    struct StateCase {
        int switching;
        std::vector<int> marked;
        int64_t price; // -1: the window's own, one evaluation
        long evaluations;
    };
    for (const StateCase& c :
         {StateCase{W, {}, 125, 1}, StateCase{W, {41, 45}, 125, 1}, StateCase{W, {43}, Sum(OneSpySteps), 15},
          StateCase{W, {42, 44}, Sum(TwoSpySteps), 16}, StateCase{Ten, {43}, -1, 1}}) {
        std::vector<int64_t> state(5, c.switching);
        state.resize(5 + 64, 0);
        for (int position : c.marked)
            state[static_cast<size_t>(5 + position)] = 1;
        m->SetSpinPriceState(state);
        const int64_t price = m->EvaluateStops(stops, 1, 20);
        if (c.price >= 0) {
            EXPECT_EQ(price, c.price) << c.marked.size() << " marks";
        }
        const long scatters = std::count_if(m->GetWins().begin(), m->GetWins().end(),
                                            [](const WinRecord& w) { return w.kind == WinKindScatterAnywhere; });
        EXPECT_EQ(scatters, c.evaluations) << "the three Scatters pay once an evaluation";
        EXPECT_FALSE(m->IsSpyFeatureActive());
        EXPECT_EQ(m->GetSpinPriceState(), state);
    }
}

// A click during a step's count-up pays the rest at once; the step's win is still collected only 1500 ms
// after the last count-up step. A click after the count-up collects it at once; the next move still
// waits 1000 ms.
TEST(VideoSlotCalloquinRemasteredSpyRunTest, AClickPaysTheCountUpAndSkipsOnlyTheLongPause) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(10));
    auto* m = ReadyForTheRun(driver, {43});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Evaluations() == 1 && m->PendingWin() > 0; }));
    const int64_t before = m->CreditMeter();
    const int64_t pending = m->PendingWin();
    m->ClickReels();
    EXPECT_EQ(m->PendingWin(), 0);
    EXPECT_EQ(m->CreditMeter(), before + pending);
    EXPECT_TRUE(m->AreWinsAllShown());
    EXPECT_TRUE(m->IsStepWinPending());
    const uint32_t lastStep = m->LastCountUpStep();
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsStepWinPending(); }));
    EXPECT_GT(timeGetTime() - lastStep, 1500u);
    EXPECT_LE(timeGetTime() - lastStep, 1520u);
    EXPECT_EQ(m->GetSpyFeatureWin(), 314);

    // The second step: its count-up to the end and every win shown, then the click.
    ASSERT_TRUE(FramesUntil(driver, [&] {
        return m->Evaluations() == 2 && m->PendingWin() == 0 && m->AreWinsAllShown() && m->IsStepWinPending();
    }));
    // Between steps the case takes no command and the collect key changes nothing.
    EXPECT_FALSE(m->CanPlay());
    EXPECT_FALSE(m->CanBetMax());
    EXPECT_FALSE(m->CanCashOut());
    EXPECT_FALSE(m->CanSwitchMoneyWorld());
    EXPECT_TRUE(m->HandleCollectKey());
    EXPECT_EQ(m->Phase(), PhaseShowingWin);
    EXPECT_TRUE(m->IsStepWinPending());
    m->ClickReels();
    EXPECT_FALSE(m->IsStepWinPending());
    EXPECT_EQ(m->GetSpyFeatureWin(), 314 + 237);
    const uint32_t collected = timeGetTime();
    EXPECT_EQ(m->GetStepCollectTime(), collected);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() == PhaseInGameBonus; }));
    EXPECT_GT(timeGetTime() - collected, 1000u);
    EXPECT_LE(timeGetTime() - collected, 1020u);
}

// Above 50,000 credits the hand pay waits for the run's end: none while the spies run, the cheque as the
// run ends.
TEST(VideoSlotCalloquinRemasteredSpyRunTest, NoHandPayWhileTheSpiesRun) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(50));
    auto* m = ReadyForTheRun(driver, {43});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Evaluations() == 1; }));
    m->SetCredits(60000);
    EXPECT_FALSE(m->NeedsHandPay());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Evaluations() == 8; }));
    EXPECT_TRUE(m->IsSpyFeatureActive());
    EXPECT_NE(m->Phase(), PhaseHandPay);
    ASSERT_TRUE(m->RunToEnd(driver));
    EXPECT_EQ(m->CreditMeter(), 60000 + Sum(OneSpySteps)) << "the first step's 314 was still to count up";
    EXPECT_TRUE(m->NeedsHandPay());
    EXPECT_EQ(m->Phase(), PhaseHandPay);
}

// The developer's insta-spin plays the run at once once its trigger has shown: every step paid, the run
// recorded with its spin, and the machine shows the win as after any spin.
TEST(VideoSlotCalloquinRemasteredSpyRunTest, TheDevelopersInstaSpinPlaysTheRunAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(20));
    auto* m = ReadyForTheRun(driver, {43});
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() != PhaseSpinning; }));
    ASSERT_EQ(m->Phase(), PhaseInGameBonusTriggered);
    m->SetInstant(true);
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->Phase() != PhaseInGameBonusTriggered; }, 100));
    m->SetInstant(false);
    EXPECT_FALSE(m->IsSpyFeatureActive());
    EXPECT_EQ(m->Evaluations(), 15);
    EXPECT_EQ(m->CreditMeter(), before - 20 + Sum(OneSpySteps));
    EXPECT_EQ(m->PendingWin(), 0);
    EXPECT_EQ(m->Phase(), PhaseShowingWin);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(session[0], 1) << "the spin counted once";
    EXPECT_EQ(session[88], 1) << "one run";
}

// --- leaving ----------------------------------------------------------------------------------------------

class CalloquinLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

// Wherever the player leaves, the balance on disk is the $50 cashed back with the bet taken and the
// whole run's 2643 credits paid once, and the record holds one run of 2643 and one spin.
TEST_P(CalloquinLeaveTest, LeavingPaysTheWholeRunOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(20));
    auto* m = ReadyForTheRun(driver, {43});
    // The player's Real World balance before the $50 went in.
    const int64_t startBalance = HeadlessMachineDriver::Options().realWorldCents;
    const int64_t cents = m->GetDenominationValue();
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return GetParam().when(*m); }));
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), startBalance + (Sum(OneSpySteps) - 20) * cents);
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(36, driver.PlayerId(), record.data(), 112, false), 112);
    auto get32 = [&](size_t at) {
        return static_cast<uint32_t>(record[at] | record[at + 1] << 8 | record[at + 2] << 16 | record[at + 3] << 24);
    };
    EXPECT_EQ(get32(0), 1u) << "the triggering spin counted once";
    EXPECT_EQ(get32(72), static_cast<uint32_t>(Sum(OneSpySteps)));
    EXPECT_EQ(get32(88), 1u) << "one run";
    EXPECT_EQ(get32(96), static_cast<uint32_t>(Sum(OneSpySteps))) << "its largest";
    EXPECT_EQ(get32(104), static_cast<uint32_t>(Sum(OneSpySteps))) << "its total";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CalloquinLeaveTest,
    ::testing::Values(
        LeaveCase{"WhileTheReelsTurn", [](CalloquinProbe& m) { return m.Phase() == PhaseSpinning; }},
        LeaveCase{"DuringTheTrigger", [](CalloquinProbe& m) { return m.Phase() == PhaseInGameBonusTriggered; }},
        LeaveCase{"DuringTheFirstMove", [](CalloquinProbe& m) { return m.Phase() == PhaseInGameBonus; }},
        LeaveCase{"DuringAStepsCountUp", [](CalloquinProbe& m) { return m.Evaluations() == 3 && m.PendingWin() > 0; }},
        LeaveCase{"BeforeAStepIsCollected",
                  [](CalloquinProbe& m) { return m.Evaluations() == 5 && m.PendingWin() == 0 && m.AreWinsAllShown(); }},
        LeaveCase{"BetweenSteps", [](CalloquinProbe& m) { return m.Evaluations() == 9 && !m.IsStepWinPending(); }},
        LeaveCase{"DuringTheLastStep", [](CalloquinProbe& m) { return m.Evaluations() == 15 && m.PendingWin() > 0; }},
        LeaveCase{
            "AfterTheRun",
            [](CalloquinProbe& m) { return m.Evaluations() == 15 && !m.IsSpyFeatureActive() && m.PendingWin() == 0; }}),
    [](const ::testing::TestParamInfo<LeaveCase>& moment) { return std::string(moment.param.name); });
