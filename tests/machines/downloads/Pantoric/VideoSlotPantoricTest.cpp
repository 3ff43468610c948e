// The Pantoric machine's rules: the symbol roles, the line rule with the special wild, the wild, the
// double wild and the free spins' multiplier, the scatters anywhere, the free-spin trigger, the fixed
// stops of both worlds worked by hand, the developer outcomes' stop table and the exact payback.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "PantoricProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace PantoricTesting;
using namespace FiveReelVideoChecks;

namespace {

constexpr int W = T::SymbolWild;
constexpr int D = T::SymbolDoubleWild;
constexpr int X = T::SymbolSpecialWild;
constexpr int S = T::SymbolScatter;
constexpr int B = T::SymbolBonus;

} // namespace

TEST(VideoSlotPantoricTest, SymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    EXPECT_EQ(m->GetGameId(), 113);
    EXPECT_EQ(m->GetMachineName(), "Pantoric");
    for (int s = 0; s < T::SymbolCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == W || s == D);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == B);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetFreeSpinSymbol(), B);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
}

// Base-game lines (no multiplier, no doubling), from the pay table by hand.
class PantoricLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(PantoricLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<PantoricProbe>(), GetParam(), {1, 5}, Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PantoricLineTest,
    ::testing::Values(LinePayCase{"five wilds", {W, W, W, W, W}, 2500, W, 5},
                      LinePayCase{"five white gems", {7, 7, 7, 7, 7}, 2500, 7, 5},
                      LinePayCase{"two wilds and three white", {W, W, 7, 7, 7}, 2500, 7, 5},
                      LinePayCase{"three wilds then yellow ends", {W, W, W, 8, 1}, 200, W, 3},
                      LinePayCase{"wilds beat two orange", {W, W, W, 2, 5}, 200, W, 3},
                      LinePayCase{"special wild leads three white", {X, 7, 7, 3, 3}, 50, 7, 3},
                      LinePayCase{"special wild on reel 5 extends", {4, 4, 4, 4, X}, 500, 4, 5},
                      LinePayCase{"two teal", {5, 5, 1, 1, 1}, 2, 5, 2},
                      LinePayCase{"wild and orange", {W, 2, 3, 3, 3}, 2, 2, 2},
                      LinePayCase{"equal pays: three purple over two wilds", {W, W, 3, 4, 4}, 10, 3, 3},
                      LinePayCase{"five blue over three wilds", {W, W, W, 0, 0}, 300, 0, 5},
                      LinePayCase{"scatter leads: nothing", {S, S, S, 1, 1}, 0, -1, 0},
                      LinePayCase{"bonus stops the wilds", {W, W, B, 7, 7}, 10, W, 2},
                      LinePayCase{"the bonus pays nothing", {B, B, B, B, B}, 0, -1, 0},
                      LinePayCase{"wild then scatter", {W, S, 7, 7, 7}, 0, -1, 0}));

TEST(VideoSlotPantoricTest, FreeSpinLinesAreDoubledByADoubleWildAndMultiplied) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    m->SetInFreeSpinsForTest(true, 3);
    struct Case {
        const char* name;
        Stops symbols;
        int multiplier;
        int64_t perCredit;
        int symbol;
        int count;
        bool wildFlag;
    };
    const Case cases[] = {
        // Run of 7 with 5 (2500 x 2 x 3) beats the wilds' 2 (10 x 2 x 3).
        {"13 14 13 7 7 at 3", {W, D, W, 7, 7}, 3, 2500 * 2 * 3, 7, 5, true},
        // Three double wilds: 200 x 2 beats the run of 2 with 4 (20 x 2).
        {"14 14 14 2 5 at 1", {D, D, D, 2, 5}, 1, 400, W, 3, false},
        {"plain wilds at 4", {W, W, W, 3, 1}, 4, 200 * 4, W, 3, false},
        {"a double wild in the symbol's run", {3, D, 3, 1, 1}, 2, 10 * 2 * 2, 3, 3, true},
        {"no wild at 5", {1, 1, 1, 1, 3}, 5, 75 * 5, 1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetMultiplier(c.multiplier);
        for (int bet : {1, 3}) {
            m->SetBetAndLines(bet, Lines);
            m->ClearWildWinFlag();
            m->RunLine(c.symbols, 6);
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& w = m->GetWins()[0];
            EXPECT_EQ(w.amount, c.perCredit * bet);
            EXPECT_EQ(w.symbols[0], c.symbol);
            EXPECT_EQ(w.count, c.count);
            EXPECT_EQ(w.line, 6);
            EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(w.amount, MoneyFormatUnitsNoSymbol));
            EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
        }
    }
    // Outside free spins neither the double wild doubles nor the multiplier counts.
    m->SetInFreeSpinsForTest(false);
    m->SetMultiplier(3);
    m->SetBetAndLines(1, Lines);
    m->RunLine({W, D, W, 7, 7});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 2500);
}

TEST(VideoSlotPantoricTest, TheSpecialWildOnReelOneAloneSubstitutesWithoutExpanding) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    // 3, 0, 0, 4, 0: rows 11 7 7 8 7 / 8 2 2 6 2 / 2 0 0 4 0; line 2 reads 11 7 7 8: three white gems.
    m->ShowStops({3, 0, 0, 4, 0});
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    m->SetBetAndLines(1, Lines);
    m->RunEvaluation();
    bool lineTwo = false;
    for (const WinRecord& w : m->GetWins())
        if (w.line == 1) {
            lineTwo = true;
            EXPECT_EQ(w.symbols[0], 7);
            EXPECT_EQ(w.count, 3);
            EXPECT_EQ(w.amount, 50);
        }
    EXPECT_TRUE(lineTwo);
    // Reel 5 alone: 0, 0, 0, 4, 3 shows 11 in row 1 of reel 5 only.
    m->ShowStops({0, 0, 0, 4, 3});
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    // Both: the full-reel wild.
    m->ShowStops(OuterWilds);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetInGameBonusKind(), InGameBonusFullReelWild);
}

TEST(VideoSlotPantoricTest, ScattersPayAnywhereMultipliedButNeverDoubled) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    struct Case {
        int scatters;
        int64_t perTotalBet;
    };
    for (const Case& c : {Case{2, 0}, Case{3, 2}, Case{4, 20}, Case{5, 100}}) {
        SCOPED_TRACE(c.scatters);
        Window window = {{{0, 1, 0, 1, 0}, {1, 0, 1, 0, 1}, {3, 4, 3, 4, 3}}};
        for (int k = 0; k < c.scatters; ++k)
            window[0][static_cast<size_t>(k)] = S;
        for (bool freeSpins : {false, true}) {
            m->SetInFreeSpinsForTest(freeSpins, 1);
            m->SetMultiplier(3);
            m->SetWindow(window);
            if (freeSpins) m->SetDoubleWild(1, 2); // doubles lines through it, never the scatters
            m->SetBetAndLines(2, Lines);
            m->ClearWinList();
            m->EvaluateScatters();
            const int64_t expected = c.perTotalBet * 2 * Lines * (freeSpins ? 3 : 1);
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].amount, expected);
            EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
            EXPECT_EQ(m->GetWins()[0].count, c.scatters);
            EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
        }
    }
}

TEST(VideoSlotPantoricTest, ThreeBonusSymbolsGiveFiveFreeSpinsTwoNone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    m->ShowStops(Trigger);
    m->SetFreeSpinsLeft(0);
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->FreeSpinsLeft(), 5);
    // Reel 4 on stop 0 (7 2 0): two bonus symbols.
    m->ShowStops({0, 3, 3, 0, 0});
    m->SetFreeSpinsLeft(0);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->FreeSpinsLeft(), 0);
    // Never during free spins.
    m->SetInFreeSpinsForTest(true, 2);
    m->SetWindow({{{1, B, B, B, 1}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, 5}}});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->FreeSpinsLeft(), 2);
}

// Hand-worked windows of both worlds (the strips agree at these stops), 25 lines:
//   outcome 2's stops 0, 0, 0, 4, 0: rows 7 7 7 8 7 / 2 2 2 6 2 / 0 0 0 4 0: line 1 three orange (8),
//     line 2 three white (50), line 3 three blue (20), lines 18 and 19 two orange (2 each), lines 24 and
//     25 three orange (8 each): 98.
//   3, 0, 0, 4, 0: rows 11 7 7 8 7 / 8 2 2 6 2 / 2 0 0 4 0: line 2 11 7 7 three white (50), line 4 11 2
//     two orange (2), line 5 2 2 (2), line 14 11 2 2 three orange (8), line 15 2 2 2 (8), line 20 11 2
//     (2), line 21 2 2 (2), line 22 11 0 0 three blue (20): 94.
//   8, 8, 8, 8, 8: rows 9 9 9 9 9 / 3 2 7 7 5 / 8 8 8 8 0: five scatters (100 x 25), line 3 four yellow
//     (50), line 2 starts on the scatter and pays nothing: 2550.
// And where the worlds' strips differ, 0, 30, 0, 4, 0:
//   Real World: rows 7 0 7 8 7 / 2 W 2 6 2 / 0 2 0 4 0: lines 1, 9, 24, 25 three orange (8 each), 13, 18,
//     19 two orange (2 each), 17 three blue (20), 20 three white (50), 21 three blue (20): 128.
//   Dream World: rows 7 W 7 8 7 / 2 W 2 6 2 / 0 2 0 4 0: lines 1, 8, 9, 24, 25 three orange (8 each), 2
//     and 20 three white (50 each), 12, 13, 18, 19 two orange (2 each), 17 and 21 three blue (20 each):
//     188.
TEST(VideoSlotPantoricTest, FixedStopsPayAsWorkedByHand) {
    using Case = FixedStopsCase<Window>;
    std::vector<Case> cases;
    for (int world : {RealWorld, DreamWorld}) {
        cases.push_back(Case{world,
                             {0, 0, 0, 4, 0},
                             {{{7, 7, 7, 8, 7}, {2, 2, 2, 6, 2}, {0, 0, 0, 4, 0}}},
                             {{0, 2, 3, 8}, {1, 7, 3, 50}, {2, 0, 3, 20}, {17, 2, 2, 2}, {18, 2, 2, 2}, {23, 2, 3, 8},
                              {24, 2, 3, 8}},
                             0,
                             98});
        cases.push_back(Case{world,
                             {3, 0, 0, 4, 0},
                             {{{X, 7, 7, 8, 7}, {8, 2, 2, 6, 2}, {2, 0, 0, 4, 0}}},
                             {{1, 7, 3, 50}, {3, 2, 2, 2}, {4, 2, 2, 2}, {13, 2, 3, 8}, {14, 2, 3, 8}, {19, 2, 2, 2},
                              {20, 2, 2, 2}, {21, 0, 3, 20}},
                             0,
                             94});
        cases.push_back(Case{world,
                             {8, 8, 8, 8, 8},
                             {{{S, S, S, S, S}, {3, 2, 7, 7, 5}, {8, 8, 8, 8, 0}}},
                             {{2, 8, 4, 50}},
                             2500,
                             2550});
    }
    cases.push_back(Case{RealWorld,
                         {0, 30, 0, 4, 0},
                         {{{7, 0, 7, 8, 7}, {2, W, 2, 6, 2}, {0, 2, 0, 4, 0}}},
                         {{0, 2, 3, 8}, {8, 2, 3, 8}, {12, 2, 2, 2}, {16, 0, 3, 20}, {17, 2, 2, 2}, {18, 2, 2, 2},
                          {19, 7, 3, 50}, {20, 0, 3, 20}, {23, 2, 3, 8}, {24, 2, 3, 8}},
                         0,
                         128});
    cases.push_back(Case{DreamWorld,
                         {0, 30, 0, 4, 0},
                         {{{7, W, 7, 8, 7}, {2, W, 2, 6, 2}, {0, 2, 0, 4, 0}}},
                         {{0, 2, 3, 8}, {1, 7, 3, 50}, {7, 2, 3, 8}, {8, 2, 3, 8}, {11, 2, 2, 2}, {12, 2, 2, 2},
                          {16, 0, 3, 20}, {17, 2, 2, 2}, {18, 2, 2, 2}, {19, 7, 3, 50}, {20, 0, 3, 20}, {23, 2, 3, 8},
                          {24, 2, 3, 8}},
                         0,
                         188});
    // The scatter record stands last even when a window has none: a case without scatters is checked
    // apart below.
    std::vector<Case> withScatter;
    for (const Case& c : cases)
        if (c.scatter > 0) withScatter.push_back(c);
    ExpectFixedStopsPay<PantoricProbe>(Lines, withScatter, true);

    for (const Case& c : cases) {
        if (c.scatter > 0) continue;
        SCOPED_TRACE(c.world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<PantoricProbe>();
        for (int bet : {1, 4}) {
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, Lines);
            EXPECT_EQ(m->RunEvaluation(), c.total * bet);
            ASSERT_EQ(m->GetWins().size(), c.lines.size());
            for (size_t k = 0; k < c.lines.size(); ++k) {
                EXPECT_EQ(m->GetWins()[k].line, c.lines[k].line);
                EXPECT_EQ(m->GetWins()[k].symbols[0], c.lines[k].symbol);
                EXPECT_EQ(m->GetWins()[k].count, c.lines[k].count);
                EXPECT_EQ(m->GetWins()[k].amount, c.lines[k].amount * bet);
            }
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            EXPECT_EQ(m->EvaluateStops(stops, bet, Lines), c.total * bet);
            EXPECT_FALSE(m->CheckFreeSpinsTrigger());
            EXPECT_FALSE(m->CheckInGameBonusTrigger());
        }
    }
}

// The special wild on reels 1 and 5 turns both reels wild for the stops' evaluation, in row 1 or in
// row 3 alike: rows 1..3 of reels 1 and 5 read W, so (reels 2..4 as 7 7 8 / 2 2 6 / 0 0 4) lines 1 and
// 14, 15, 24, 25 three orange (8 each), 2, 12, 23 three white (50 each), 3, 13, 22 three blue (20
// each), 4, 5, 18, 19, 20, 21 two orange (2 each): 262.
TEST(VideoSlotPantoricTest, TheOuterSpecialWildsMakeBothReelsWildForTheStops) {
    for (int world : {RealWorld, DreamWorld})
        for (const Stops& stops : {OuterWilds, OuterWildsLow}) {
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
            auto* m = driver.Start<PantoricProbe>();
            const int s[5] = {stops[0], stops[1], stops[2], stops[3], stops[4]};
            EXPECT_EQ(m->EvaluateStops(s, 1, Lines), OuterWildsPays);
            EXPECT_EQ(m->EvaluateStops(s, 3, Lines), 3 * OuterWildsPays);
            EXPECT_FALSE(m->IsFullReelWildShown()) << "the stops' evaluation leaves the live state alone";
        }
}

TEST(VideoSlotPantoricTest, DeveloperOutcomesFollowTheStopTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PantoricProbe>();
    const int table[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        SCOPED_TRACE(outcome);
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int stop = m->TableStop(reel);
            if (table[outcome - 2][reel] >= 0)
                EXPECT_EQ(stop, table[outcome - 2][reel]);
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    }
    m->SetForcedOutcome(7);
    for (int reel = 0; reel < 5; ++reel) {
        const int stop = m->TableStop(reel);
        EXPECT_TRUE(stop >= 0 && stop < 64);
    }
}

TEST(VideoSlotPantoricTest, ExactPaybackAgreesWithAPartialWalk) {
    // The first eight stops hold the special wild on reels 1 and 5 (stop 3), so the walk meets the
    // full-reel wild the exact figure reads from the marked columns.
    ExpectExactPaybackAgreesWithAPartialWalk<PantoricProbe>(1, Lines, VideoSlotPantoric::FullReelWildColumn);
    ExpectExactPaybackAgreesWithAPartialWalk<PantoricProbe>(2, 9, VideoSlotPantoric::FullReelWildColumn);
}
