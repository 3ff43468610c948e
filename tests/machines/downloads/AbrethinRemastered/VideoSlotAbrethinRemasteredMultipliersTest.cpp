// The Abrethin machine's wild multipliers: their draw at every spin start, the wilds of winning lines
// marked and flagged reel by reel, the presentation on the in-game bonus screen (reel 2, 3, 4 in turn,
// 23 steps of at least 68 ms for a reel with a used wild, one for a reel without), its sounds and
// drawing, and the spin paid once at its end, against a ledger worked by hand from the tables.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/AbrethinRemastered/AbrethinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace AbrethinTesting;

namespace {

// Reels 2 (x3) and 4 (x2) carry a wild on row 2; line 19 (2,2,3,2,2) reads Tiger, Wild, Tiger, Wild,
// Calligraphy: four Tigers, 100 x (3 + 2) = 500 a credit. Reel 3 holds no wild.
const AbrethinProbe::Window WildsOnReelsTwoAndFour = {{Quiet[0], {Tiger, W, Dragon, W, Cal}, Quiet[2]}};
// Two wilds on reel 2 (rows 1 and 3), each in its own winning lines: line 7 (3,3,2,1,1) Woman, Wild,
// Woman: 20 x 3 = 60; line 11 (3,3,2,3,3) the same, 60; line 12 (2,1,1,1,2) Sushi, Wild, Sushi: 15 x 3 =
// 45. Together 165.
const AbrethinProbe::Window TwoWildsOnReelTwo = {{{Cal, W, Sushi, Wave, Woman},
                                                  {Sushi, Wave, Woman, Cal, Tiger},
                                                  {Woman, W, Tiger, Sushi, Wave}}};
// Two Dragons on the five lines that start on row 2 of reels 1 and 2 (5 each, 25), a wild on reel 4 that
// no run reaches.
const AbrethinProbe::Window UnusedWild = {{Quiet[0], {Dragon, Dragon, Woman, W, Tiger}, Quiet[2]}};

// The Real World stops of the fixed-stops table: wilds on reel 2 (row 1, x3) and reel 3 (row 2, x1) in
// winning lines; 525 a credit with the scatters.
constexpr AbrethinProbe::Stops RealWildStops = {41, 12, 11, 46, 29};

struct TriggerCase {
    const char* name;
    AbrethinProbe::Window window;
    bool triggers;
    std::array<bool, 3> flagged; // reels 2, 3, 4
    int64_t pays;                // the window's win at 1 credit a line
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class AbrethinTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

// The wilds a winning line used are marked animated and flag their reel; a wild no winning line used is
// never presented and multiplies nothing.
TEST_P(AbrethinTriggerTest, OnlyWildsOfWinningLinesFlagTheirReels) {
    const TriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(c.window);
    m->ShowAllCells();
    SlotMachineBase& engine = *m;
    EXPECT_EQ(engine.CheckInGameBonusTrigger(), c.triggers);
    for (int reel = 1; reel <= 3; ++reel)
        EXPECT_EQ(m->IsWildReelFlagged(reel), c.flagged[static_cast<size_t>(reel - 1)]) << "reel " << reel + 1;
    // Only the flagged reels' wilds are animated.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (c.window[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)] == W) {
                EXPECT_EQ(m->CellStateAt(reel, row) == CellAnimated, c.flagged[static_cast<size_t>(reel - 1)])
                    << "reel " << reel + 1 << " row " << row;
            }
    EXPECT_EQ(m->RunEvaluation(), c.pays);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AbrethinTriggerTest,
    ::testing::Values(TriggerCase{"Quiet", Quiet, false, {false, false, false}, 0},
                      TriggerCase{"UnusedWild", UnusedWild, false, {false, false, false}, 25},
                      TriggerCase{"ReelsTwoAndFour", WildsOnReelsTwoAndFour, true, {true, false, true}, 500},
                      TriggerCase{"TwoWildsOnReelTwo", TwoWildsOnReelTwo, true, {true, false, false}, 165}),
    CaseNameOf<TriggerCase>);

// Every spin start draws reel 2's, 3's and 4's multipliers in that order, one draw each (draw % 3 + 1),
// before the reels' stops; reels 1 and 5 keep none.
TEST(VideoSlotAbrethinRemasteredMultipliersTest, ASpinDrawsReelsTwoThreeAndFourFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    m->UnpinMultipliers();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    for (uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::vector<uint32_t> draws;
        for (int i = 0; i < 3; ++i)
            draws.push_back(RandomUInt32());
        SeedRandom(seed);
        ASSERT_TRUE(driver.Spin());
        for (int reel = 1; reel <= 3; ++reel)
            EXPECT_EQ(m->GetWildMultiplier(reel), static_cast<int32_t>(draws[static_cast<size_t>(reel - 1)] % 3) + 1);
        EXPECT_EQ(m->GetWildMultiplier(0), 0);
        EXPECT_EQ(m->GetWildMultiplier(4), 0);
        ASSERT_TRUE(driver.WaitForIdle());
    }
}

// Over many spin starts each reel takes each of 1, 2 and 3; the flags are cleared every time.
TEST(VideoSlotAbrethinRemasteredMultipliersTest, EachMultiplierComesUpOnEachReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    m->UnpinMultipliers();
    m->SetBetAndLines(1, 25);
    int seen[3][3] = {};
    for (int i = 0; i < 600; ++i) {
        m->SetWindow(WildsOnReelsTwoAndFour);
        SlotMachineBase& engine = *m;
        ASSERT_TRUE(engine.CheckInGameBonusTrigger());
        m->OnSpinStarted();
        for (int reel = 1; reel <= 3; ++reel) {
            const int32_t mult = m->GetWildMultiplier(reel);
            ASSERT_GE(mult, 1);
            ASSERT_LE(mult, 3);
            ++seen[reel - 1][mult - 1];
            EXPECT_FALSE(m->IsWildReelFlagged(reel));
        }
    }
    for (const auto& reel : seen)
        for (int count : reel)
            EXPECT_GT(count, 150) << "about 200 of 600 each";
}

// Wilds on reels 2 and 4: reel 2 plays its 23 frames (its sound at the first), reel 3 takes one step,
// reel 4 its 23 frames; the next step ends the presentation and the engine pays the spin, multiplied.
TEST(VideoSlotAbrethinRemasteredMultipliersTest, ThePresentationRunsReelByReelThenPaysTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    m->SetWindow(WildsOnReelsTwoAndFour);
    m->ShowAllCells();
    SlotMachineBase& engine = *m;
    ASSERT_TRUE(engine.CheckInGameBonusTrigger());
    m->OpenPresentation();
    EXPECT_TRUE(m->IsWildPresentationActive());
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->CellStateAt(1, 2), CellAnimated) << "marked again after the engine showed every cell";
    EXPECT_EQ(m->CellStateAt(3, 2), CellAnimated);

    uint32_t t = m->GetWildPresentStepTime();
    m->StepPresentation(t + 67);
    EXPECT_EQ(m->GetWildPresentFrame(), 0) << "not yet 68 ms";
    EXPECT_TRUE(m->GetWildSoundsPlayed().empty());
    int steps = 0;
    auto step = [&] {
        t += 68;
        m->StepPresentation(t);
        ++steps;
    };
    step();
    EXPECT_EQ(m->GetWildSoundsPlayed(), std::vector<int>{13}) << "reel 2 at x3";
    EXPECT_EQ(m->GetWildPresentFrame(), 1);
    while (m->GetWildPresentIndex() == 0 && steps < 100)
        step();
    EXPECT_EQ(steps, 23);
    EXPECT_FALSE(m->IsWildReelFlagged(1));
    EXPECT_EQ(m->GetWildPresentFrame(), 0);
    step();
    EXPECT_EQ(m->GetWildPresentIndex(), 2) << "reel 3 takes one step";
    EXPECT_EQ(m->GetWildSoundsPlayed(), std::vector<int>{13});
    while (m->GetWildPresentIndex() == 2 && steps < 100)
        step();
    EXPECT_EQ(steps, 47);
    EXPECT_EQ(m->GetWildSoundsPlayed(), (std::vector<int>{13, 32})) << "reel 4 at x2";
    EXPECT_TRUE(m->IsWildPresentationActive());
    EXPECT_EQ(m->GetPendingWin(), 0) << "nothing paid before the end";
    step();
    EXPECT_FALSE(m->IsWildPresentationActive());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    // Line 19: four Tigers, 100 x 2 credits x (3 + 2).
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].line, 18);
    EXPECT_EQ(m->GetWins()[0].amount, 1000);
    EXPECT_EQ(m->GetPendingWin(), 1000);
    // Later steps do nothing.
    step();
    EXPECT_EQ(m->GetPendingWin(), 1000);
}

// Two wilds on one reel (in different lines) present that reel once; reels 3 and 4 take a step each.
TEST(VideoSlotAbrethinRemasteredMultipliersTest, TwoWildsOnOneReelPresentItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(TwoWildsOnReelTwo);
    m->ShowAllCells();
    SlotMachineBase& engine = *m;
    ASSERT_TRUE(engine.CheckInGameBonusTrigger());
    m->OpenPresentation();
    uint32_t t = m->GetWildPresentStepTime();
    int steps = 0;
    while (m->IsWildPresentationActive() && steps < 200) {
        t += 70;
        m->StepPresentation(t);
        ++steps;
    }
    EXPECT_EQ(steps, 23 + 1 + 1 + 1);
    EXPECT_EQ(m->GetWildSoundsPlayed(), std::vector<int>{13});
    EXPECT_EQ(m->GetPendingWin(), 165);
}

// The presentation drawn: the presented reel's wild at the presentation's frame of its multiplier's
// animation, a reel already presented at the last frame, the reel frames over the reels.
TEST(VideoSlotAbrethinRemasteredMultipliersTest, TheWildsAreDrawnAtTheirFrames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string symbols = "Downloads08/Abrethin/Gfx/Symbols/";
    // A texture for each frame drawn here and for the reel frames.
    for (int mult = 1; mult <= 3; ++mult)
        for (int f = 0; f < 23; ++f)
            driver.Draw().CreateTexture(m->GetMultiplierAnimation(mult)->GetFrameName(f), "General", 4, 4,
                                        VarnixTextureUsageDefault, true);
    driver.Draw().CreateTexture(VideoSlotAbrethinRemastered::OverlayImage, "General", 4, 4, VarnixTextureUsageDefault,
                                true);
    m->SetBetAndLines(1, 25);
    m->SetWindow(WildsOnReelsTwoAndFour);
    m->ShowAllCells();
    SlotMachineBase& engine = *m;
    ASSERT_TRUE(engine.CheckInGameBonusTrigger());
    m->OpenPresentation();
    uint32_t t = m->GetWildPresentStepTime();
    // Reel 2 done (23 steps), reel 3's step, then reel 4 at frame 5.
    for (int i = 0; i < 23 + 1 + 5; ++i) {
        t += 68;
        m->StepPresentation(t);
    }
    ASSERT_EQ(m->GetWildPresentIndex(), 2);
    ASSERT_EQ(m->GetWildPresentFrame(), 5);
    auto drawn = [&] {
        driver.Draw().BeginFrame();
        m->Draw();
        std::vector<std::string> names;
        for (const auto& quad : driver.Draw().GetQuads())
            names.push_back(quad.textureName);
        return names;
    };
    const std::vector<std::string> names = drawn();
    auto has = [&names](const std::string& name) {
        for (const std::string& n : names)
            if (n == name) return true;
        return false;
    };
    EXPECT_TRUE(has(symbols + "Wild2X05.jpg")) << "reel 4 at x2, frame 5";
    EXPECT_TRUE(has(symbols + "Wild3X22.jpg")) << "reel 2 at x3, its last frame";
    EXPECT_TRUE(has(VideoSlotAbrethinRemastered::OverlayImage));
}

// Highlights: a line's Scroll keeps its state (it has no animation), its wilds and other symbols animate;
// scatters animate.
TEST(VideoSlotAbrethinRemasteredMultipliersTest, HighlightsAnimateAllButTheScroll) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    // Line 1: Scroll, Wild, Scroll (three Scrolls, 10 x 3); three scatters on row 1.
    m->SetWindow({{{S, Tiger, S, Wave, S}, {Scroll, W, Scroll, Cal, Tiger}, Quiet[2]}});
    m->ShowAllCells();
    m->RunEvaluation();
    m->HighlightWins();
    EXPECT_EQ(m->CellStateAt(0, 2), CellShown);
    EXPECT_EQ(m->CellStateAt(1, 2), CellAnimated);
    EXPECT_EQ(m->CellStateAt(2, 2), CellShown);
    EXPECT_EQ(m->CellStateAt(0, 1), CellAnimated);
    EXPECT_EQ(m->CellStateAt(4, 1), CellAnimated);
    EXPECT_EQ(m->CellStateAt(3, 2), CellShown);
}

// A paid spin on stops with wilds in winning lines: the presentation runs by itself, then the spin is
// paid once: 525 credits at 1 a line (the fixed-stops table), the bet of 25 taken.
TEST(VideoSlotAbrethinRemasteredMultipliersTest, ASpinWithUsedWildsIsPresentedAndPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t before = m->GetCredits();
    m->SetBetAndLines(1, 25);
    m->LandNextSpinsOn(RealWildStops);
    ASSERT_TRUE(driver.Spin());
    bool presented = false;
    for (int i = 0; i < 2000 && !driver.IsIdle(); ++i) {
        driver.Frame();
        presented = presented || m->IsWildPresentationActive();
    }
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_TRUE(presented);
    EXPECT_EQ(m->GetWildSoundsPlayed(), (std::vector<int>{13, 21})) << "reel 2 at x3, reel 3 at x1";
    EXPECT_EQ(m->GetCredits(), before - 25 + 525);
}

namespace {

struct LeaveCase {
    const char* name;
    int framesIntoPresentation; // 16 ms frames after the presentation opened
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class AbrethinLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

// Leaving at any moment of the presentation pays the spin once, multiplied: the balance moves by the win
// less the bet, and the record counts one spin that won 525.
TEST_P(AbrethinLeavingTest, PaysTheSpinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 25);
    m->LandNextSpinsOn(RealWildStops);
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 2000 && !m->IsWildPresentationActive(); ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsWildPresentationActive());
    driver.Frame(GetParam().framesIntoPresentation);
    ASSERT_TRUE(m->IsWildPresentationActive()) << "still presenting when the player leaves";
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (525 - 25) * cents);
    const std::vector<uint8_t> record = ReadAbrethinRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(LittleEndian::Get64(record, 72), 525u) << "credits won";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 24)), 525 * cents) << "money won";
}

INSTANTIATE_TEST_SUITE_P(Moments, AbrethinLeavingTest,
                         ::testing::Values(LeaveCase{"AtItsStart", 0}, LeaveCase{"DuringReelTwo", 40},
                                           LeaveCase{"DuringReelThree", 130}, LeaveCase{"OnItsLastSteps", 200}),
                         CaseNameOf<LeaveCase>);
