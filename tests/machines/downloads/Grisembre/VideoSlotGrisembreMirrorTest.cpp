// The Grisembre mirror feature: its trigger, the reflections reel by reel (reel 1 onto reel 2, reel 5
// onto reel 4, a reel already overwritten never a source), the window paid again on top with the broken
// mirror and its image as Wild (the spin not counted twice), leaving at each step against a ledger, and
// the end of free spins clearing it.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Grisembre/GrisembreProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace GrisembreTesting;

namespace {

// Steps the feature until it has left its screen (no movies: each reel breaks and flips in two steps).
void RunMirror(GrisembreProbe& m) {
    for (int i = 0; i < 40 && m.GetScreen() == ScreenExtraFeature; ++i)
        m.StepMirror();
}

} // namespace

// One mirror anywhere in view starts the feature, unless it has been applied on this spin, free spins
// have just been awarded, or the developer's auto play runs or has the features off.
TEST(VideoSlotGrisembreMirrorTest, OneMirrorInViewTriggers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GrisembreProbe>();
    m->SetWindow(Quiet);
    EXPECT_FALSE(m->MirrorTriggers());
    GrisembreProbe::Window w = Quiet;
    w[2][3] = M;
    m->SetWindow(w);
    EXPECT_TRUE(m->MirrorTriggers());
    m->SetMirrorApplied(true);
    EXPECT_FALSE(m->MirrorTriggers());
    m->SetMirrorApplied(false);
    m->SetFreeSpinsJustAwarded(true);
    EXPECT_FALSE(m->MirrorTriggers());
    m->SetFreeSpinsJustAwarded(false);
    m->SetAutoPlay(true);
    EXPECT_FALSE(m->MirrorTriggers());
    m->SetAutoPlay(false);
    m->SetFeaturesOff(true);
    EXPECT_FALSE(m->MirrorTriggers()) << "the developer's features off";
    m->SetFeaturesOff(false);
    EXPECT_TRUE(m->MirrorTriggers());
    // In free spins it is asked for after the last one only.
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    EXPECT_FALSE(m->MirrorTriggers()) << "a free spin still to come";
    m->SetFreeSpinsLeft(0);
    EXPECT_TRUE(m->MirrorTriggers()) << "after the last free spin";
}

struct ReflectionCase {
    const char* name;
    GrisembreProbe::Window before;
    std::array<int, 3> sides; // reels 2, 3 and 4: 1 right, 0 left
    GrisembreProbe::Window after;
    std::array<bool, 5> sources;  // reels whose image was copied
    std::array<bool, 5> reversed; // reels whose three cells show reversed pictures
};

void PrintTo(const ReflectionCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class GrisembreReflectionTest : public ::testing::TestWithParam<ReflectionCase> {};

TEST_P(GrisembreReflectionTest, ReelsReflectLeftToRight) {
    const ReflectionCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(c.before);
    m->OpenMirror();
    EXPECT_EQ(m->GetFlipDirection(0), 1);
    EXPECT_EQ(m->GetFlipDirection(4), 0);
    for (int r = 1; r <= 3; ++r)
        m->SetSide(r, c.sides[static_cast<size_t>(r - 1)]);
    RunMirror(*m);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetFeatureState(), G::FeatureIdle);
    EXPECT_TRUE(m->IsMirrorApplied());
    EXPECT_EQ(m->GetWindow(), c.after);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->IsReflectedReel(r), c.sources[static_cast<size_t>(r)]) << "reel " << r;
        EXPECT_EQ(m->IsReversedCell(r, 1) && m->IsReversedCell(r, 2) && m->IsReversedCell(r, 3),
                  c.reversed[static_cast<size_t>(r)])
            << "reel " << r;
    }
    EXPECT_FALSE(m->MirrorTriggers()) << "never twice on one spin";
}

INSTANTIATE_TEST_SUITE_P(
    Reflections, GrisembreReflectionTest,
    ::testing::Values(
        ReflectionCase{"a mirror on reel 1 reflects onto reel 2",
                       {{{A, CD, J, K, Q}, {M, Q, A, CD, J}, {J, A, CD, Q, K}}},
                       {0, 0, 0},
                       {{{A, A, J, K, Q}, {M, M, A, CD, J}, {J, J, CD, Q, K}}},
                       {true, false, false, false, false},
                       {false, true, false, false, false}},
        ReflectionCase{"a mirror on reel 5 reflects onto reel 4",
                       {{{A, CD, J, K, Q}, {K, Q, A, CD, J}, {J, A, CD, Q, M}}},
                       {1, 1, 1},
                       {{{A, CD, J, Q, Q}, {K, Q, A, J, J}, {J, A, CD, M, M}}},
                       {false, false, false, false, true},
                       {false, false, false, true, false}},
        ReflectionCase{"reel 2 to the right overwrites reel 3 and its mirror does nothing",
                       {{{A, M, J, K, Q}, {K, Q, M, CD, J}, {J, A, CD, Q, K}}},
                       {1, 1, 0},
                       {{{A, M, M, K, Q}, {K, Q, Q, CD, J}, {J, A, A, Q, K}}},
                       {false, true, false, false, false},
                       {false, false, true, false, false}},
        ReflectionCase{"reel 3 to the left overwrites reel 2",
                       {{{A, CD, J, K, Q}, {K, Q, A, CD, J}, {J, A, M, Q, K}}},
                       {1, 0, 1},
                       {{{A, J, J, K, Q}, {K, A, A, CD, J}, {J, M, M, Q, K}}},
                       {false, false, true, false, false},
                       {false, true, false, false, false}},
        ReflectionCase{"reels 1 and 5 both reflect",
                       {{{M, CD, J, K, Q}, {K, Q, A, CD, J}, {J, A, CD, Q, M}}},
                       {0, 0, 0},
                       {{{M, M, J, Q, Q}, {K, K, A, J, J}, {J, J, CD, M, M}}},
                       {true, false, false, false, true},
                       {false, true, false, true, false}}),
    CaseNameOf<ReflectionCase>);

// The ledger, 1 credit on line 1 only: the window shows M Q A A J on line 1 (a mirror first pays
// nothing). Reel 1 reflects onto reel 2: line 1 reads Wild Wild Ace Ace Jack, four Aces (50) against
// two Wilds (10): 50 paid on top as a win of the spin already counted: the session's spins, bet and
// winning spins stay, its money won and largest win take the 50.
TEST(VideoSlotGrisembreMirrorTest, TheWindowPaysAgainOnTopWithoutCountingTheSpinTwice) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 1);
    GrisembreProbe::Window w = Quiet;
    w[1] = {M, Q, A, A, J};
    m->SetWindow(w);
    EXPECT_EQ(m->RunEvaluation(), 0);
    const std::vector<uint8_t> before = m->SessionBytes();
    ASSERT_EQ(before.size(), 112u);
    m->OpenMirror();
    RunMirror(*m);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:50");
    EXPECT_EQ(m->GetWins()[0].symbols[0], A);
    EXPECT_EQ(m->GetWins()[0].count, 4);
    EXPECT_EQ(m->PendingWin(), 50);
    const std::vector<uint8_t> after = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(after, 0), LittleEndian::Get32(before, 0)) << "spins";
    EXPECT_EQ(LittleEndian::Get64(after, 16), LittleEndian::Get64(before, 16)) << "money bet";
    EXPECT_EQ(LittleEndian::Get32(after, 32), LittleEndian::Get32(before, 32)) << "winning spins";
    EXPECT_EQ(LittleEndian::Get64(after, 24) - LittleEndian::Get64(before, 24),
              static_cast<uint64_t>(50 * m->GetDenominationValue()))
        << "money won";
    EXPECT_EQ(LittleEndian::Get64(after, 8), 50u) << "largest win";
}

// Leaving while the mirror feature runs makes the reflections left at once and pays the window's
// second evaluation once. Line 1 of M Q A A A, a second mirror on reel 5 (bottom row): reel 1 reflects
// onto reel 2 and reel 5 onto reel 4, so line 1 reads Wild Wild Ace Ace Ace, five Aces, 250 (before
// the feature the mirror first paid nothing) - whether the first mirror is breaking, its reel
// flipping, reel 5's mirror breaking or its reel flipping.
TEST(VideoSlotGrisembreMirrorTest, LeavingMidFeaturePaysTheSecondEvaluationOnce) {
    for (int steps : {0, 1, 2, 3}) {
        SCOPED_TRACE(steps);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<GrisembreProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 1);
        GrisembreProbe::Window w = Quiet;
        w[1] = {M, Q, A, A, A};
        w[2][4] = M;
        m->SetWindow(w);
        m->OpenMirror();
        for (int i = 0; i < steps; ++i)
            m->StepMirror();
        ASSERT_EQ(m->GetScreen(), ScreenExtraFeature);
        const int64_t denomination = m->GetDenominationValue();
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + 250 * denomination) << "the second evaluation paid once";
    }
}

// A free spin played at once (leaving) that is the last one plays its mirror at once, as the mirror
// after a landed last spin: the window's second evaluation joins the spin's own wins. Line 1 of
// M Q A A J at 1 credit: nothing at first; reel 1 reflects onto reel 2, Wild Wild Ace Ace Jack, four
// Aces (50). With a spin still to come the mirror waits, and the spin pays nothing.
TEST(VideoSlotGrisembreMirrorTest, ALastFreeSpinPlayedAtOncePlaysItsMirror) {
    struct Case {
        int spinsLeft;
        int64_t paid;
        bool mirrorApplied;
    };
    for (const Case& c : {Case{0, 50, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(c.spinsLeft);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<GrisembreProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 1);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(c.spinsLeft);
        m->SetSpinType(VideoSlotGrisembre::SpinTypeNormal);
        GrisembreProbe::Window w = Quiet;
        w[1] = {M, Q, A, A, J};
        m->SetWindow(w);
        m->EvaluateFreeSpinAtOnce();
        int64_t paid = 0;
        for (const WinRecord& win : m->GetWins())
            paid += win.amount;
        EXPECT_EQ(paid, c.paid);
        if (c.paid > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:50");
        }
        EXPECT_EQ(m->IsMirrorApplied(), c.mirrorApplied);
        EXPECT_FALSE(m->MirrorTriggers()) << "an applied mirror does not start again, nor one with a spin to come";
    }
}

// The end of free spins clears the mirror: the reversed cells go and the symbols count as themselves.
TEST(VideoSlotGrisembreMirrorTest, TheEndOfFreeSpinsClearsTheMirror) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    GrisembreProbe::Window w = Quiet;
    w[1][0] = M;
    m->SetWindow(w);
    m->OpenMirror();
    RunMirror(*m);
    ASSERT_TRUE(m->IsMirrorApplied());
    ASSERT_TRUE(m->IsReversedCell(1, 2));
    m->OnFreeSpinsFinishing();
    EXPECT_FALSE(m->IsMirrorApplied());
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            EXPECT_FALSE(m->IsReversedCell(r, row));
}

// Leaving a base-game spin that shows a mirror while its win counts up, or in the two seconds after
// the count-up before the mirror starts: the mirror is the player's and is played at once. Real World
// stops 0, 12, 12, 5, 2 at 1 credit on line 1 show
//   CD DB SF HM CD / A A A J M / J K K Q DB
// line 1 pays three Aces (20), the mirror (reel 5's, which always reflects onto reel 4) breaking into a
// Wild and its image making reel 4 read CD, Wild, DB: line 1 reads A A A Wild Wild, five Aces, 250 paid
// on top. The ledger: 1 bet, 20 + 250 won.
TEST(VideoSlotGrisembreMirrorTest, LeavingTheSpinBeforeItsMirrorPlaysTheMirror) {
    const GrisembreProbe::Stops stops = {0, 12, 12, 5, 2};
    for (bool countingUp : {true, false}) {
        SCOPED_TRACE(countingUp ? "the spin's win counting up" : "the two seconds after the count-up");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<GrisembreProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 1);
        m->QueueStops(stops);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 5000 && !(m->GetPhase() == PhaseShowingWin && m->GetScreen() == ScreenReels &&
                                      (countingUp ? m->PendingWin() > 0 : m->PendingWin() == 0));
             ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
        ASSERT_EQ(m->GetScreen(), ScreenReels);
        const GrisembreProbe::Window shown = {{{CD, DB, SF, HM, CD}, {A, A, A, J, M}, {J, K, K, Q, DB}}};
        ASSERT_EQ(m->GetWindow(), shown);
        ASSERT_FALSE(m->IsMirrorApplied());
        if (countingUp) {
            ASSERT_GT(m->PendingWin(), 0);
            ASSERT_LE(m->PendingWin(), 20);
        }
        const int64_t denomination = m->GetDenominationValue();
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-1 + 20 + 250) * denomination);
    }
}
