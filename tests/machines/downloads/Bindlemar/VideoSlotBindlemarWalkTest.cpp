// The Bindlemar machine's wild walk without a window, seeded: its 15 evaluations at cells 0, 5, 10, 11,
// 6, 1, 2, 7, 12, 13, 8, 3, 4, 9, 14 with the walker read as a Wild on the lines and a Scatter under
// it still counted, each step's win against the ledger worked by hand from the window, the pacing (a
// losing step collected at once, then 1000 ms before the 500 ms move), the clicks, the step sounds, the
// session record of a walk, the walk played at once by the developer's insta-spin, and leaving at each
// point of the walk against a ledger worked apart from the machine.
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

#include "platform/Clock.h"
#include "progress/StatsPageBuilders.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Bindlemar/BindlemarProbe.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace BindlemarTesting;
using namespace LittleEndian;

namespace BindlemarWalkTesting {

HeadlessMachineDriver::Options WalkOptions(int world = RealWorld) {
    return HeadlessOptions::Drawn().Developer().FrameMs(50).InWorld(world);
}

// $50 in, 1 credit on 20 lines, the reels landed on `stops` with reel 5's `mark` set: the trigger shows.
void StartWalk(HeadlessMachineDriver& driver, BindlemarProbe& m, const BindlemarProbe::Stops& stops, int mark) {
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m.MarkOnly({mark});
    m.SetBetAndLines(1, 20);
    m.QueueStops(stops);
    ASSERT_TRUE(driver.Spin());
    m.LandSpin(driver);
    ASSERT_EQ(m.GetPhase(), PhaseInGameBonusTriggered);
}

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(251, driver.PlayerId(), record.data(), 112, dream);
    return record;
}

} // namespace BindlemarWalkTesting

using namespace BindlemarWalkTesting;

// The 15 evaluations in the path's order, each paying the hand-worked step win (the three Scatters'
// 40 at every step, also at step 5 with the walker on the reel-2 Scatter and at step 15 on the reel-5
// one), counted up into the credits: 705 for the walk, the spin's 20 taken once.
TEST(VideoSlotBindlemarWalkTest, FifteenEvaluationsAlongThePathPayTheHandWorkedSteps) {
    HeadlessMachineDriver driver(WalkOptions());
    auto* m = driver.Start<BindlemarProbe>();
    StartWalk(driver, *m, ScatterWalkStops, ScatterWalkMark);
    const int64_t before = m->GetCredits();
    EXPECT_TRUE(m->Evaluations().empty()) << "the triggering spin is not evaluated";
    EXPECT_FALSE(m->IsOnReelsInputEnabled() && m->IsMainControlsEnabled());
    ASSERT_TRUE(m->RunToEnd(driver));
    const auto& evaluations = m->Evaluations();
    ASSERT_EQ(evaluations.size(), 15u);
    for (size_t k = 0; k < evaluations.size(); ++k) {
        EXPECT_EQ(evaluations[k].walkStep, static_cast<int>(k) + 1);
        EXPECT_EQ(evaluations[k].cell, PathCells[k]) << "step " << k + 1;
        EXPECT_EQ(evaluations[k].win, ScatterWalkSteps[k]) << "step " << k + 1;
    }
    EXPECT_EQ(m->GetWalkTotalWin(), ScatterWalkTotal);
    EXPECT_EQ(m->GetCredits(), before + ScatterWalkTotal);
    EXPECT_EQ(m->GetPhase(), PhaseReady);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_TRUE(m->IsCaseFadingBack());
    EXPECT_FALSE(m->IsOnReelsInputEnabled());
    EXPECT_TRUE(m->IsMainControlsEnabled());
    EXPECT_EQ(m->GetWalkStep(), 16);
}

// At step 5 the walker stands on reel 2's Scatter (row 2): the lines through it read a Wild (line 18
// Koala, Wild, Koala; line 19 Puma... three of a kind, 15 each), and the three Scatters still pay 40.
TEST(VideoSlotBindlemarWalkTest, TheWalkersCellReadsAsAWildAndAScatterUnderItStillCounts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    m->ShowStops(ScatterWalkStops);
    m->SetBetAndLines(1, 20);
    ASSERT_EQ(m->GetReel(1).cells[2].symbol, S);
    EXPECT_EQ(m->RunEvaluation(), 40) << "without the walker the Scatters alone";
    m->StandWalkerAt(5);
    EXPECT_EQ(m->WalkerCell(), 6);
    EXPECT_EQ(m->RunEvaluation(), 70);
    bool scatter = false;
    std::vector<int> lines;
    for (const WinRecord& win : m->GetWins()) {
        if (win.kind == WinKindScatterAnywhere) {
            scatter = true;
            EXPECT_EQ(win.count, 3) << "the Scatter under the walker counted";
            EXPECT_EQ(win.amount, 40);
        } else {
            lines.push_back(win.line);
            EXPECT_EQ(win.amount, 15);
        }
    }
    EXPECT_TRUE(scatter);
    EXPECT_EQ(lines, (std::vector<int>{17, 18}));
    // Every step's evaluation as the hand-worked ledger has it.
    for (int step = 1; step <= 15; ++step) {
        m->StandWalkerAt(step);
        EXPECT_EQ(m->RunEvaluation(), ScatterWalkSteps[static_cast<size_t>(step - 1)]) << "step " << step;
    }
    m->RemoveWalker();
}

// The stops are priced with the marks the spin drew as it started: ScatterWalkStops with reel 5's
// position 12 marked start the walk, and its 15 steps price the stops (705, the three Scatters' 40 at
// every step); with no mark in reel 5's window (positions 11 to 13) they price their own window, the
// Scatters' 40. Pricing leaves the walk and the marks as they were.
TEST(VideoSlotBindlemarWalkTest, TheStopsArePricedWithTheWalkTheMarksInForceStart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    int stops[SlotMachineBase::MaxReels] = {};
    std::copy(ScatterWalkStops.begin(), ScatterWalkStops.end(), stops);
    auto scatterRecords = [m] {
        return std::count_if(m->GetWins().begin(), m->GetWins().end(),
                             [](const WinRecord& w) { return w.kind == WinKindScatterAnywhere; });
    };
    struct MarksCase {
        std::vector<int> marked;
        int64_t price;
        long scatterRecords;
    };
    for (const MarksCase& c : {MarksCase{{}, 40, 1}, MarksCase{{10, 14}, 40, 1}, MarksCase{{12}, ScatterWalkTotal, 15},
                               MarksCase{{11, 13}, ScatterWalkTotal, 15}}) {
        std::vector<int64_t> marks(T::StripLength, 0);
        for (int position : c.marked)
            marks[static_cast<size_t>(position)] = 1;
        m->SetSpinPriceState(marks);
        EXPECT_EQ(m->EvaluateStops(stops, 1, 20), c.price) << c.marked.size() << " marks";
        EXPECT_EQ(scatterRecords(), c.scatterRecords);
        EXPECT_FALSE(m->IsWildWalkActive());
        EXPECT_EQ(m->GetWalkStep(), 0);
        EXPECT_EQ(m->GetSpinPriceState(), marks);
    }
}

// A losing step is collected at once; the next move starts 1000 ms after that and lasts 500 ms.
TEST(VideoSlotBindlemarWalkTest, ALosingStepIsCollectedAtOnceThenTheWalkerWaitsOneSecond) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().FrameMs(10));
    auto* m = driver.Start<BindlemarProbe>();
    StartWalk(driver, *m, QuietWalkStops, QuietWalkMark);
    for (int i = 0; i < 2000 && m->Evaluations().empty(); ++i)
        driver.Frame();
    ASSERT_EQ(m->Evaluations().size(), 1u);
    EXPECT_EQ(m->Evaluations()[0].win, 0);
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    EXPECT_TRUE(m->AreWinsAllShown());
    driver.Frame();
    EXPECT_FALSE(m->IsStepWinPending()) << "collected in the next frame";
    const uint32_t collected = m->GetLastStepTime();
    uint32_t moved = 0;
    for (int i = 0; i < 300 && !moved; ++i) {
        driver.Frame();
        if (m->GetWalkState() == VideoSlotBindlemar::WalkMoving) moved = timeGetTime();
    }
    ASSERT_NE(moved, 0u);
    EXPECT_GT(moved - collected, 1000u);
    EXPECT_LE(moved - collected, 1020u);
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    const uint32_t start = moved;
    while (m->Evaluations().size() < 2)
        driver.Frame();
    EXPECT_GE(timeGetTime() - start, 500u);
    EXPECT_LE(timeGetTime() - start, 520u);
    ASSERT_TRUE(m->RunToEnd(driver));
    int64_t total = 0;
    for (size_t k = 0; k < m->Evaluations().size(); ++k) {
        EXPECT_EQ(m->Evaluations()[k].win, QuietWalkSteps[k]) << "step " << k + 1;
        total += m->Evaluations()[k].win;
    }
    EXPECT_EQ(total, QuietWalkTotal);
    EXPECT_EQ(m->GetWalkTotalWin(), QuietWalkTotal);
}

// A losing step stays on show for the pacing to collect: frame by frame the walk goes from its trigger
// through the walk screen and a shown evaluation at each of its 15 cells (the first three and the last
// six losing), and is back at Ready only once it is over. The developer's log, which the end-to-end
// driver waits on, says "ready for a spin" once, at the walk's end, never at a losing step.
TEST(VideoSlotBindlemarWalkTest, ALosingStepStaysOnShowAndTheWalkIsReadyOnlyAtItsEnd) {
    HeadlessMachineDriver driver(WalkOptions());
    auto* m = driver.Start<BindlemarProbe>();
    StartWalk(driver, *m, QuietWalkStops, QuietWalkMark);
    auto readies = [&driver] {
        const std::vector<std::string>& log = driver.LogLines();
        return std::count(log.begin(), log.end(), std::string("Dev Mode: ready for a spin"));
    };
    const auto readyAtTrigger = readies();
    std::vector<int> phases = {m->GetPhase()};
    for (int i = 0; i < 20000 && (m->IsWildWalkActive() || m->GetPhase() == PhaseInGameBonusTriggered); ++i) {
        driver.Frame();
        if (m->GetPhase() != phases.back()) phases.push_back(m->GetPhase());
        if (m->IsWildWalkActive()) {
            ASSERT_EQ(readies(), readyAtTrigger) << "ready for a spin during the walk, at step " << m->GetWalkStep();
        }
    }
    ASSERT_FALSE(m->IsWildWalkActive());
    std::vector<int> expected = {PhaseInGameBonusTriggered};
    for (int step = 1; step <= 15; ++step) {
        expected.push_back(PhaseInGameBonus);
        expected.push_back(PhaseShowingWin);
    }
    expected.push_back(PhaseInGameBonus); // the fade-out
    expected.push_back(PhaseReady);
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(readies(), readyAtTrigger + 1) << "once, as the walk ends";
    ASSERT_EQ(m->Evaluations().size(), 15u);
    for (size_t k = 0; k < m->Evaluations().size(); ++k)
        EXPECT_EQ(m->Evaluations()[k].win, QuietWalkSteps[k]) << "step " << k + 1;
    EXPECT_EQ(m->GetWalkTotalWin(), QuietWalkTotal);
}

// A click during a step's count-up pays the rest at once; a second click collects the step at once.
TEST(VideoSlotBindlemarWalkTest, AClickPaysTheStepsRestAndASecondOneCollectsIt) {
    HeadlessMachineDriver driver(WalkOptions());
    auto* m = driver.Start<BindlemarProbe>();
    StartWalk(driver, *m, ScatterWalkStops, ScatterWalkMark);
    for (int i = 0; i < 2000 && m->Evaluations().empty(); ++i)
        driver.Frame();
    driver.Frame(2);
    ASSERT_GT(m->GetPendingWin(), 0) << "the step's 40 counting up";
    const int64_t credits = m->GetCredits() + m->GetPendingWin();
    m->ClickReels();
    EXPECT_EQ(m->GetPendingWin(), 0);
    EXPECT_EQ(m->GetCredits(), credits);
    EXPECT_TRUE(m->IsStepWinPending());
    EXPECT_TRUE(m->IsWildWalkActive()) << "the collect does not end the walk";
    m->ClickReels();
    EXPECT_FALSE(m->IsStepWinPending());
    EXPECT_EQ(m->GetWalkTotalWin(), 40);
    EXPECT_TRUE(m->GetWins().empty());
    ASSERT_TRUE(m->RunToEnd(driver));
    EXPECT_EQ(m->GetWalkTotalWin(), ScatterWalkTotal);
}

// The 15 step sounds: never the same twice in a row; the walk's music and ambience loop from its start
// to its end; the stampede starts with it.
TEST(VideoSlotBindlemarWalkTest, StepSoundsNeverRepeatAndTheWalksStreamsPlayWhileItRuns) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        HeadlessMachineDriver::Options options = WalkOptions();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<BindlemarProbe>();
        StartWalk(driver, *m, QuietWalkStops, QuietWalkMark);
        ASSERT_TRUE(m->RunToEnd(driver));
        std::vector<std::string> steps;
        std::vector<std::string> others;
        for (const std::string& file : m->GetOwnSoundsPlayed()) {
            if (file.rfind("BindlemarWild", 0) == 0)
                steps.push_back(file);
            else
                others.push_back(file);
        }
        ASSERT_EQ(steps.size(), 15u);
        for (size_t k = 1; k < steps.size(); ++k)
            EXPECT_NE(steps[k], steps[k - 1]) << "seed " << seed << " step " << k + 1;
        EXPECT_EQ(others, (std::vector<std::string>{"BindlemarBonusTrig1.ogg", "BindlemarBonusTrig2.ogg",
                                                    "BindlemarStampede.ogg", "BindlemarBonusMusic.ogg",
                                                    "BindlemarBonusAmb.ogg"}));
    }
}

// No hand pay while the walk runs, whatever the credits; afterwards the engine's 50,000.
TEST(VideoSlotBindlemarWalkTest, NoHandPayWhileTheWalkRuns) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BindlemarProbe>();
    m->SetCredits(60000);
    m->SetInstant(true);
    EXPECT_TRUE(m->NeedsHandPay()) << "the developer's insta-spin does not keep the cheque away";
    m->StandWalkerAt(3);
    EXPECT_FALSE(m->NeedsHandPay());
    m->RemoveWalker();
    m->SetCredits(49999);
    EXPECT_FALSE(m->NeedsHandPay());
}

// The walk's statistics: the triggering spin once at the walk's end with the walk's win, its 15th step's
// win once more as a winning spin; the walk into the block at 88.
TEST(VideoSlotBindlemarWalkTest, APlayedWalkIsRecordedWithItsSpinAndItsLastStep) {
    HeadlessMachineDriver driver(WalkOptions());
    auto* m = driver.Start<BindlemarProbe>();
    StartWalk(driver, *m, ScatterWalkStops, ScatterWalkMark);
    const int64_t cents = m->GetDenominationValue();
    ASSERT_TRUE(m->RunToEnd(driver));
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(Get32(session, 0), 1u) << "spins";
    EXPECT_EQ(Get64(session, 16), static_cast<uint64_t>(20 * cents)) << "money bet";
    EXPECT_EQ(Get32(session, 32), 2u) << "winning spins: the walk and its last step";
    EXPECT_EQ(Get32(session, 36), 0u) << "losing spins";
    EXPECT_EQ(Get32(session, 48), 1u) << "low wins: the last step's 40";
    EXPECT_EQ(Get32(session, 52), 1u) << "high wins: the walk's 705";
    EXPECT_EQ(Get64(session, 8), 705u) << "largest win";
    EXPECT_EQ(Get64(session, 24), static_cast<uint64_t>(745 * cents)) << "money won";
    EXPECT_EQ(Get64(session, 72), 745u) << "credits won";
    EXPECT_EQ(Get32(session, 88), 1u) << "walks";
    EXPECT_EQ(Get64(session, 96), 705u) << "largest walk";
    EXPECT_EQ(Get64(session, 104), 705u) << "walk winnings";
}

// The developer's insta-spin plays the walk at once once its trigger has shown and pays it: outcome 2 in
// the Dream World (reel 1's Wild of stop 24 on top, every mark set) walks for 50,484 a credit on 20
// lines at the maximum bet of 5 (worked by hand from the window Wild Rhino Rhino Rhino Rhino / Koala x5 / Queen x5:
// 3003 at most steps, 3463, 3115, 3120, 3109, 3040, 3899, 5218, 3849 and 3653 where the walker lengthens a run).
TEST(VideoSlotBindlemarWalkTest, TheDevelopersInstaSpinPlaysTheWalkAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(DreamWorld));
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    const int64_t before = m->GetCredits();
    // The outcome first (an insta-spin draws its own stops), the insta-spin once the trigger shows.
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    m->LandSpin(driver);
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
    ASSERT_EQ(m->GetBetPerLine(), 5) << "B plays the maximum bet";
    m->SetInstant(true);
    for (int i = 0; i < 400 && m->GetWalkStep() != 16; ++i)
        driver.Frame();
    m->SetInstant(false);
    ASSERT_EQ(m->GetWalkStep(), 16);
    ASSERT_EQ(m->Evaluations().size(), 15u);
    const std::vector<int64_t> steps = {3003, 3463, 3115, 3120, 3109, 3040, 3899, 5218,
                                        3849, 3003, 3003, 3003, 3653, 3003, 3003};
    for (size_t k = 0; k < 15; ++k)
        EXPECT_EQ(m->Evaluations()[k].win, steps[k] * 5) << "step " << k + 1;
    EXPECT_EQ(m->GetWalkTotalWin(), 5 * 50484);
    EXPECT_EQ(m->GetCredits(), before - 100 + 5 * 50484);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty() || m->GetOwnSoundsPlayed().back().rfind("BindlemarBonusTrig", 0) == 0)
        << "no walk sounds while it is played at once";
}

// Leaving (or closing) at each point of a walk pays what it holds and the steps left, once: the balance
// on disk is the ledger's (the $50 inserted, the spin's 20 credits, the hand-worked 705), and the record
// holds the walk once with its spin.
TEST(VideoSlotBindlemarWalkTest, LeavingAtEachPointOfTheWalkPaysItOnce) {
    struct Point {
        const char* name;
        std::function<bool(BindlemarProbe&)> reached;
    };
    const std::vector<Point> points = {
        {"trigger on show", [](BindlemarProbe& m) { return m.GetPhase() == PhaseInGameBonusTriggered; }},
        {"walker fading in", [](BindlemarProbe& m) { return m.GetWalkState() == VideoSlotBindlemar::WalkEntering; }},
        {"step 3 counting up", [](BindlemarProbe& m) { return m.GetWalkStep() == 3 && m.GetPendingWin() > 0; }},
        {"step 4 shown, not collected",
         [](BindlemarProbe& m) { return m.GetWalkStep() == 4 && m.GetPendingWin() == 0 && m.IsStepWinPending(); }},
        {"step 6 collected, pausing",
         [](BindlemarProbe& m) {
             return m.GetWalkStep() == 6 && !m.IsStepWinPending() && m.GetWalkState() == VideoSlotBindlemar::WalkIdle;
         }},
        {"moving to step 9", [](BindlemarProbe& m) { return m.GetWalkStep() == 8 && m.GetWalkState() == 2; }},
        {"step 15 counting up", [](BindlemarProbe& m) { return m.GetWalkStep() == 15 && m.GetPendingWin() > 0; }},
        {"fading out", [](BindlemarProbe& m) { return m.GetWalkStep() == 15 && m.GetWalkState() == 2; }},
        {"walk over", [](BindlemarProbe& m) { return m.GetWalkStep() == 16 && !m.IsWildWalkActive(); }},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        HeadlessMachineDriver driver(WalkOptions());
        auto* m = driver.Start<BindlemarProbe>();
        StartWalk(driver, *m, ScatterWalkStops, ScatterWalkMark);
        const int64_t cents = m->GetDenominationValue();
        const int64_t startBalance = driver.GetOptions().realWorldCents;
        bool reached = false;
        for (int i = 0; i < 20000 && !(reached = point.reached(*m)); ++i)
            driver.Frame();
        ASSERT_TRUE(reached);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), startBalance - 20 * cents + ScatterWalkTotal * cents);
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(Get32(record, 0), 1u) << "the triggering spin once";
        EXPECT_EQ(Get32(record, 88), 1u) << "one walk";
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(ScatterWalkTotal));
        EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>(ScatterWalkTotal + 40)) << "the walk and its last step";
    }
}

// The developer's insta-spin switched on in the middle of a walk plays its rest at once: the same 705,
// the 15 evaluations, the walk recorded once.
TEST(VideoSlotBindlemarWalkTest, InstaSpinSwitchedOnDuringTheWalkPlaysTheRestAtOnce) {
    HeadlessMachineDriver driver(WalkOptions());
    auto* m = driver.Start<BindlemarProbe>();
    StartWalk(driver, *m, ScatterWalkStops, ScatterWalkMark);
    const int64_t before = m->GetCredits();
    for (int i = 0; i < 20000 && !(m->GetWalkStep() == 3 && m->GetPendingWin() > 0); ++i)
        driver.Frame();
    ASSERT_EQ(m->GetWalkStep(), 3);
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_FALSE(m->IsWildWalkActive());
    EXPECT_EQ(m->Evaluations().size(), 15u);
    EXPECT_EQ(m->GetWalkTotalWin(), ScatterWalkTotal);
    EXPECT_EQ(m->GetCredits(), before + ScatterWalkTotal);
    EXPECT_EQ(Get32(m->SessionBytes(), 88), 1u);
}
