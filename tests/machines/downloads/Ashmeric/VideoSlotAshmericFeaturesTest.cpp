// The Ashmeric machine's features: the acorn equation bonus (its formula, the acorns' numbers, a game
// played by clicks, the change of one box, the developer's insta-spin), a spin that starts both
// features, and the walking creature (when it may walk, the cells it turns, the window paid again).
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ashmeric/AshmericProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotAshmericTables;

using namespace AshmericTesting;
using namespace LittleEndian;

namespace {

// Two equation symbols (reels 2 and 4) and nothing that pays on a line.
const AshmericProbe::Window EquationWindow{std::array<int, 5>{4, E, 6, 9, 5}, std::array<int, 5>{6, 9, 4, 10, 5},
                                           std::array<int, 5>{9, 4, 10, E, 6}};

// Frames until the bonus stage is `stage` (or the frames run out).
bool FramesUntilStage(HeadlessMachineDriver& driver, AshmericProbe& m, int stage, int frames = 4000) {
    for (int i = 0; i < frames && m.GetStage() != stage; ++i)
        driver.Frame();
    return m.GetStage() == stage;
}

// One box filled by a click on acorn `acorn` of a deal holding `values`.
void FillBox(HeadlessMachineDriver& driver, AshmericProbe& m, const std::array<int32_t, 5>& values, int acorn,
             int nextStage) {
    ASSERT_EQ(m.GetStage(), VideoSlotAshmeric::StagePickAcorn);
    m.SetAcornValues(values);
    m.ClickAcorn(acorn);
    ASSERT_EQ(m.GetStage(), VideoSlotAshmeric::StageRevealAcorn);
    ASSERT_TRUE(FramesUntilStage(driver, m, nextStage));
}

} // namespace

// --- the formula ---------------------------------------------------------------------------------------

struct FormulaCase {
    const char* name;
    std::array<int32_t, 5> boxes;
    int64_t result;
};

class AshmericFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(AshmericFormulaTest, TheFormulaIsWorkedOutAsByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetFormula(GetParam().boxes);
    EXPECT_EQ(m->EvaluateFormula(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AshmericFormulaTest,
    ::testing::Values(
        // T = 20: 15T, 3T, T, 2, 5: ((300 + 60 - 20) / 2) x 5 = 850.
        FormulaCase{"TwentyLinesOfOne", {300, 60, 20, 2, 5}, 850},
        // T = 1: (3 + 3 - 5) / 3 = 0 before E.
        FormulaCase{"AThirdIsNothing", {3, 3, 5, 3, 5}, 0},
        // An empty D or E leaves the result undivided or unmultiplied.
        FormulaCase{"EmptyDivisor", {40, 20, 10, 0, 3}, 150}, FormulaCase{"EmptyMultiplier", {40, 20, 10, 3, 0}, 16},
        FormulaCase{"AllEmpty", {0, 0, 0, 0, 0}, 0}),
    [](const ::testing::TestParamInfo<FormulaCase>& c) { return std::string(c.param.name); });

TEST(VideoSlotAshmericBonusTest, EachBoxDrawsItsOwnNumbersAndOnlyABAndCAreScaledByTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 10); // T = 20
    const std::vector<std::vector<int32_t>> allowed{{3, 4, 5, 6, 7, 8, 9, 10, 15},
                                                    {3, 4, 5, 6, 7, 8, 9, 10, 15},
                                                    {1, 2, 3, 4, 5},
                                                    {1, 2, 3},
                                                    {1, 2, 3, 5}};
    for (int box = 0; box < 5; ++box) {
        m->SetBox(box);
        std::vector<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int32_t v = m->DrawAcornValue();
            if (box < 3) {
                ASSERT_EQ(v % 20, 0) << box;
                v /= 20;
            }
            ASSERT_NE(std::find(allowed[box].begin(), allowed[box].end(), v), allowed[box].end()) << box << " " << v;
            if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
        }
        EXPECT_EQ(seen.size(), allowed[box].size()) << box;
    }
    // No box chosen (after a change) or all filled: every acorn holds 1.
    for (int box : {-1, 5}) {
        m->SetBox(box);
        EXPECT_EQ(m->DrawAcornValue(), 1);
    }
}

// The game by clicks at 20 lines x 1: A = 15T, B = 3T, C = T, D = 2, E = 5 picked, the credits taken:
// 850 credits paid with the trigger spin's lines (none) by the "Bonus Paid:" record, the round recorded.
TEST(VideoSlotAshmericBonusTest, AGamePlayedByClicksPaysItsFormulaWithTheTriggerSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(EquationWindow);
    m->SetPhase(PhaseBonusGameTriggered);
    const int64_t before = m->CreditMeter();
    m->OpenBonus();
    ASSERT_EQ(m->GetStage(), VideoSlotAshmeric::StagePickAcorn);
    EXPECT_EQ(m->BonusTotal(), 0);
    FillBox(driver, *m, {60, 300, 80, 200, 100}, 1, VideoSlotAshmeric::StagePickAcorn);
    EXPECT_EQ(m->GetFormulaValue(0), 300);
    EXPECT_EQ(m->BonusTotal(), 300);
    FillBox(driver, *m, {60, 300, 80, 200, 100}, 0, VideoSlotAshmeric::StagePickAcorn);
    FillBox(driver, *m, {20, 40, 60, 80, 100}, 0, VideoSlotAshmeric::StagePickAcorn);
    EXPECT_EQ(m->BonusTotal(), 340);
    FillBox(driver, *m, {1, 2, 3, 1, 1}, 1, VideoSlotAshmeric::StagePickAcorn);
    EXPECT_EQ(m->BonusTotal(), 170);
    FillBox(driver, *m, {1, 2, 3, 5, 1}, 3, VideoSlotAshmeric::StageTakeOrChange);
    EXPECT_EQ(m->BonusTotal(), 850);
    // A click beside the buttons does nothing.
    m->ClickAnywhere();
    EXPECT_EQ(m->GetStage(), VideoSlotAshmeric::StageTakeOrChange);
    m->ClickTake();
    EXPECT_EQ(m->GetStage(), VideoSlotAshmeric::StageCongratulations);
    m->ClickAnywhere();
    EXPECT_EQ(m->GetStage(), VideoSlotAshmeric::StageIdle);
    EXPECT_EQ(m->ScreenNow(), ScreenReels);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text.rfind("Bonus Paid:", 0), 0u) << m->GetWins()[0].text;
    EXPECT_EQ(m->GetWins()[0].amount, 850);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before + 850);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_GE(session.size(), 136u);
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(Get64(session, 96), 850u);
    EXPECT_EQ(Get64(session, 104), 850u);
    EXPECT_EQ(Get32(session, 112), 0u);
}

// After all five boxes, a change empties the chosen box (the running result undivided) and the new pick
// is final, even when worse.
TEST(VideoSlotAshmericBonusTest, AChangeEmptiesOneBoxAndItsSecondPickEndsTheGame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(EquationWindow);
    m->SetPhase(PhaseBonusGameTriggered);
    const int64_t before = m->CreditMeter();
    m->OpenBonus();
    FillBox(driver, *m, {300, 0, 0, 0, 0}, 0, VideoSlotAshmeric::StagePickAcorn);
    FillBox(driver, *m, {60, 0, 0, 0, 0}, 0, VideoSlotAshmeric::StagePickAcorn);
    FillBox(driver, *m, {20, 0, 0, 0, 0}, 0, VideoSlotAshmeric::StagePickAcorn);
    FillBox(driver, *m, {2, 0, 0, 0, 0}, 0, VideoSlotAshmeric::StagePickAcorn);
    FillBox(driver, *m, {5, 0, 0, 0, 0}, 0, VideoSlotAshmeric::StageTakeOrChange);
    ASSERT_EQ(m->BonusTotal(), 850);
    m->ClickChange();
    ASSERT_EQ(m->GetStage(), VideoSlotAshmeric::StageChooseBox);
    EXPECT_TRUE(m->IsChangeUsed());
    // The acorns dealt before a box is chosen all hold 1.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m->GetAcorn(i).value, 1);
    m->ClickBox(3);
    ASSERT_EQ(m->GetStage(), VideoSlotAshmeric::StagePickAcorn);
    EXPECT_EQ(m->GetFormulaValue(3), 0);
    EXPECT_EQ(m->BonusTotal(), 1700); // (300 + 60 - 20) x 5, undivided
    // D becomes 3: (340 / 3) x 5 = 113 x 5 = 565, worse, and final.
    FillBox(driver, *m, {3, 1, 1, 2, 2}, 0, VideoSlotAshmeric::StageCongratulations);
    EXPECT_EQ(m->BonusTotal(), 565);
    m->ClickAnywhere();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before + 565);
}

TEST(VideoSlotAshmericBonusTest, TheDevelopersInstaSpinOpensOnTheChoiceAndPlaysItselfOut) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(EquationWindow);
    m->SetInstant(true);
    m->SetPhase(PhaseBonusGameTriggered);
    const int64_t before = m->CreditMeter();
    m->OpenBonus();
    EXPECT_EQ(m->GetStage(), VideoSlotAshmeric::StageTakeOrChange);
    std::array<int32_t, 5> drawn{};
    for (int box = 0; box < 5; ++box) {
        drawn[static_cast<size_t>(box)] = m->GetFormulaValue(box);
        EXPECT_GT(drawn[static_cast<size_t>(box)], 0) << box;
    }
    int64_t expected = static_cast<int64_t>(drawn[0]) + drawn[1] - drawn[2];
    expected = expected / drawn[3] * drawn[4];
    EXPECT_EQ(m->BonusTotal(), expected);
    for (int i = 0; i < 200 && m->GetStage() != VideoSlotAshmeric::StageIdle; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetStage(), VideoSlotAshmeric::StageIdle);
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before + expected);
}

// --- both features on one spin --------------------------------------------------------------------------

// Stops 34, 3, 42, 3, 43 show three free-spin symbols and two equation symbols and pay nothing on the
// lines. The free spins play first (one spin on quiet stops, its total set to 500 and no walk); the
// bonus follows on the restored window and its click pays 300 + 500 once, both rounds recorded once.
TEST(VideoSlotAshmericBonusTest, BothTriggersPlayTheFreeSpinsThenTheBonusAndPayTheFreeSpinTotalOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->QueueStops({34, 3, 42, 3, 43});
    m->QueueStops(QuietStops);
    m->SetBetAndLines(1, 20);
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 20000 && m->Phase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), PhaseFreeSpinsTriggered);
    m->SetFreeSpinsLeft(1);
    for (int i = 0; i < 20000 && !(m->IsInFreeSpins() && m->Phase() == PhaseSpinning); ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), PhaseSpinning);
    m->SetTouched(true);
    m->SetFreeSpinTotal(500);
    for (int i = 0; i < 40000 && m->Phase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), PhaseBonusGame);
    EXPECT_TRUE(m->IsKeptFreeSpinWinPending());
    EXPECT_EQ(m->GetKeptFreeSpinWin().amount, 500);
    m->SetStage(VideoSlotAshmeric::StageCongratulations);
    m->SetBonusTotal(300);
    m->ClickAnywhere();
    ASSERT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins()[0].amount + m->GetWins()[1].amount, 800);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before - 20 + 800);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_GE(session.size(), 136u);
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(Get64(session, 104), 300u);
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get64(session, 128), 500u);
}

// --- the walking creature -------------------------------------------------------------------------------

TEST(VideoSlotAshmericWalkTest, TheCreatureWalksOnlyAfterTheLastFreeSpinOfARunAndOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    // Every target symbol shows, so only the rules can say no.
    const AshmericProbe::Window all{std::array<int, 5>{A, 3, 4, 5, 6}, std::array<int, 5>{7, 9, 10, A, 3},
                                    std::array<int, 5>{4, 5, 6, 7, 9}};
    m->SetWindow(all);
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->CheckExtraFeatureTrigger()); // the base game
    m->SetInFreeSpins(true);
    m->SetFreeSpinsStartedFlag(true);
    EXPECT_FALSE(m->CheckExtraFeatureTrigger()); // the spin that started the run
    m->SetFreeSpinsStartedFlag(false);
    m->SetTouched(true);
    EXPECT_FALSE(m->CheckExtraFeatureTrigger()); // after a walk
    m->SetTouched(false);
    m->SetFreeSpinsLeft(1);
    EXPECT_FALSE(m->CheckExtraFeatureTrigger()); // a spin of the run is still to come
    m->SetFreeSpinsLeft(0);
    EXPECT_TRUE(m->CheckExtraFeatureTrigger());
    // A target that shows nowhere says no: a window of the four symbols that are never targets.
    const AshmericProbe::Window none{std::array<int, 5>{F, E, S, W, F}, std::array<int, 5>{S, W, F, E, S},
                                     std::array<int, 5>{W, F, E, S, W}};
    m->SetWindow(none);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(m->CheckExtraFeatureTrigger());
}

// The walk on Acorns at 20 lines x 1: every visible Acorn turns wild, the rows above and below the
// window do not, and the changed window is paid on top of what the spin already had.
//   Before:  Acorn  Gnome  Acorn  Leaf   Goblin      After:  Wild  Gnome  Wild  Leaf   Goblin
//            Leaf   Acorn  Gnome  Acorn  Wand                Leaf  Wild   Gnome Wild   Wand
//            Gnome  Leaf   Leaf   Gnome  Acorn               Gnome Leaf   Leaf  Gnome  Wild
// After, line by line (lines not named pay nothing):
//   line 2 (row 1)      Wild Gnome Wild Leaf: three Gnomes, 5
//   line 4 (1 2 3 2 1)  Wild Wild Leaf Wild Goblin: four Leaves, 40
//   line 5 (3 2 1 2 3)  Gnome Wild Wild Wild Wild: five Gnomes, 100
//   line 6 (1 1 2 3 3)  Wild Gnome Gnome Gnome Wild: five Gnomes, 100
//   line 10 (1 1 2 1 1) Wild Gnome Gnome Leaf: three Gnomes, 5
//   line 13 (2 3 3 3 2) Leaf Leaf Leaf Gnome: three Leaves, 5
//   line 14 (1 2 2 2 1) Wild Wild Gnome Wild Goblin: four Gnomes 25 beat two wilds 10: 25
//   line 15 (3 2 2 2 3) Gnome Wild Gnome Wild Wild: five Gnomes, 100
//   line 16 (1 3 1 3 1) Wild Leaf Wild Gnome: three Leaves, 5
//   line 18 (2 2 1 2 2) Leaf Wild Wild Wild Wand: four Leaves, 40
//   line 19 (2 2 3 2 2) Leaf Wild Leaf Wild Wand: four Leaves, 40
//   line 20 (1 2 1 2 1) Wild Wild Wild Wild Goblin: four wilds 400 beat five Goblins 125: 400
// In all 865.
TEST(VideoSlotAshmericWalkTest, EveryVisibleCellOfTheTargetTurnsWildAndTheWindowIsPaidAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    const AshmericProbe::Window before{std::array<int, 5>{A, 4, A, 6, 5}, std::array<int, 5>{6, A, 4, A, 10},
                                       std::array<int, 5>{4, 6, 6, 4, A}};
    m->SetWindow(before);
    for (int reel = 0; reel < 5; ++reel) {
        m->SetCellSymbol(reel, 0, A);
        m->SetCellSymbol(reel, 4, A);
    }
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->SetPendingWin(0);
    m->StartWalkOn(A);
    EXPECT_EQ(m->GetStage(), VideoSlotAshmeric::StageWalkIn);
    EXPECT_EQ(m->CellSymbol(m->GetWalkReel(), m->GetWalkRow()), A);
    EXPECT_GE(m->GetWalkRow(), 1);
    EXPECT_LE(m->GetWalkRow(), 3);
    for (int reel = 0; reel < 5; ++reel)
        for (int cell = 0; cell < 6; ++cell)
            EXPECT_EQ(m->IsCellMarked(reel, cell), cell >= 1 && cell <= 3 && m->CellSymbol(reel, cell) == A)
                << reel << " " << cell;
    for (int i = 0; i < 20000 && m->GetStage() != VideoSlotAshmeric::StageIdle; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetStage(), VideoSlotAshmeric::StageIdle);
    EXPECT_TRUE(m->IsTouched());
    EXPECT_EQ(m->ScreenNow(), ScreenReels);
    const AshmericProbe::Window after{std::array<int, 5>{W, 4, W, 6, 5}, std::array<int, 5>{6, W, 4, W, 10},
                                      std::array<int, 5>{4, 6, 6, 4, W}};
    EXPECT_EQ(m->GetWindow(), after);
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(m->CellSymbol(reel, 0), A);
        EXPECT_EQ(m->CellSymbol(reel, 4), A);
    }
    EXPECT_EQ(m->PendingWin(), 865);
    // The touch does not come again: the run ends.
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
}

TEST(VideoSlotAshmericWalkTest, TheCreatureWalksOnTheRowsPathAndAtTheInstaSpinsSpeed) {
    for (bool insta : {false, true}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<AshmericProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetInstant(insta);
        // One Acorn only, in row 3 of reel 2.
        m->SetWindow({std::array<int, 5>{4, 5, 6, 7, 9}, std::array<int, 5>{10, 3, 4, 5, 6},
                      std::array<int, 5>{7, A, 9, 10, 3}});
        m->SetInFreeSpins(true);
        m->StartWalkOn(A);
        EXPECT_EQ(m->GetWalkReel(), 1);
        EXPECT_EQ(m->GetWalkRow(), 3);
        EXPECT_NEAR(m->GetCreature().y, 352.0f / 768.0f, 1e-4);
        EXPECT_FLOAT_EQ(m->GetWalkSpeedUsed(), insta ? 900.0f : 0.33f);
        EXPECT_EQ(m->GetCreature().IsFlippedX(), m->GetWalkDirection() == 0);
    }
}
