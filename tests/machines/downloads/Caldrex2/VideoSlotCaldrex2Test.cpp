// VideoSlotCaldrex2 without a window: its layout, tables and symbol roles, the line rule against pays
// typed by hand from the pay chart, the scatters, the multiplier of the free spins, fixed stops of both
// money worlds with their wins worked by hand, the free-spin trigger and its summary, the developer
// outcomes, and the exact payback against a partial walk.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "Caldrex2Probe.h"
#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Caldrex2Testing;
using namespace FiveReelVideoChecks;

namespace {

// The pay chart, typed by hand: credits per credit bet for 1..5 of a kind (the scatter's row in total
// bets).
constexpr int64_t Pays[10][5] = {
    {0, 0, 0, 0, 0},     {0, 5, 50, 200, 500}, {0, 0, 20, 100, 400}, {0, 0, 15, 100, 400},  {0, 0, 15, 50, 250},
    {0, 0, 10, 30, 250}, {0, 0, 10, 20, 150},  {1, 5, 10, 20, 100},  {1, 5, 50, 500, 3000}, {0, 1, 2, 5, 10},
};

} // namespace

TEST(VideoSlotCaldrex2Test, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    EXPECT_EQ(m->GetGameId(), GameId);
    EXPECT_EQ(m->GetMachineName(), "Caldrex 2");
    EXPECT_EQ(m->GetRows(), 4);
    EXPECT_EQ(m->GetMaxLines(), 40);
    EXPECT_EQ(m->GetPaylines().size(), 40u);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotCaldrex2::StatsRecordSize);
    for (int s = 0; s < 10; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << s << " x" << count;
    for (int s = 0; s < 10; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Bonus);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // Where the strips put their Bonus symbols: reel 1 of the Real World at 3, 8, 36, 40, 54; the
    // free-spin strips once a reel, at stop 3; Dream World reel 3 has one more at 33.
    for (int stop : {3, 8, 36, 40, 54})
        EXPECT_EQ(m->GetReelStrip(0, stop), Bonus) << stop;
    m->SetInFreeSpinsForTest(true, 1);
    for (int r = 0; r < 5; ++r)
        for (int stop = 0; stop < 64; ++stop)
            EXPECT_EQ(m->GetReelStrip(r, stop) == Bonus, stop == 3) << r << " " << stop;
}

class Caldrex2LineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(Caldrex2LineTest, PaysAsTheChartSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<Caldrex2Probe>(), GetParam(), {1, 5}, Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Caldrex2LineTest,
    ::testing::Values(LinePayCase{"five wilds, the top jackpot", {W, W, W, W, W}, 3000, W, 5},
                      LinePayCase{"a wild then SymbolC SymbolD pays the wild of one", {W, C, D, E, F}, 1, W, 1},
                      LinePayCase{"two wilds then three SymbolB", {W, W, B, B, B}, 500, B, 5},
                      LinePayCase{"one SymbolH", {H, C, C, C, C}, 1, H, 1},
                      LinePayCase{"SymbolE with a wild inside, a scatter ends it", {E, W, E, S, E}, 15, E, 3},
                      LinePayCase{"a scatter on reel 1 pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a wild joins the Bonus run, which pays nothing", {Bonus, W, Bonus, C, C}, 0, -1, 0},
                      LinePayCase{"three wilds then a scatter pay the wilds", {W, W, W, S, B}, 50, W, 3},
                      LinePayCase{"two SymbolB pay from two", {B, B, C, D, E}, 5, B, 2},
                      LinePayCase{"two SymbolC pay nothing", {C, C, D, E, F}, 0, -1, 0},
                      LinePayCase{"four wilds and SymbolG: the wilds pay more", {W, W, W, W, G}, 500, W, 4},
                      LinePayCase{"a wild and four SymbolD", {W, D, D, D, D}, 400, D, 5}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotCaldrex2Test, TheWildWinFlagIsSetOnlyWhenAWildHelpedALineSymbolWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    m->SetBetAndLines(1, Lines);
    struct Case {
        std::array<int, 5> symbols;
        bool flag;
    };
    for (const Case& c : {Case{{W, C, D, E, F}, false}, Case{{W, W, B, B, B}, true}, Case{{E, W, E, S, E}, true},
                          Case{{W, W, W, W, W}, false}, Case{{B, B, B, C, C}, false}}) {
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.flag) << c.symbols[0] << c.symbols[1] << c.symbols[2];
    }
}

TEST(VideoSlotCaldrex2Test, ScattersPayAnywhereTimesTheTotalBetSixOrMoreAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    // A window of Bonus symbols (no line pays) with n scatters in it.
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Caldrex2Probe::Window w = {};
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(k % 4)][static_cast<size_t>(k / 4 + 2 * (k % 2))] = S;
        m->SetWindow(w);
        m->SetBetAndLines(2, Lines);
        m->RunEvaluation();
        const int64_t totalBets[9] = {0, 0, 1, 2, 5, 10, 10, 10, 10};
        if (totalBets[n] == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, n) << "the full count";
        EXPECT_EQ(win.symbols, std::vector<int32_t>{S});
        EXPECT_EQ(win.amount, totalBets[n] * 80);
        EXPECT_EQ(win.text, "Scatter Paid:" + std::to_string(totalBets[n] * 80));
    }
}

// In free spins the multiplier multiplies every line and scatter win, and the record and its text
// carry the multiplied amount; outside free spins it is left aside.
TEST(VideoSlotCaldrex2Test, TheFreeSpinMultiplierMultipliesLinesAndScattersOnlyInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    m->SetMultiplier(5);
    for (bool free : {false, true}) {
        SCOPED_TRACE(free);
        m->SetInFreeSpins(free);
        m->SetBetAndLines(3, Lines);
        m->RunLine({C, C, C, D, E}, 6); // three SymbolC: 20 a credit
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, (free ? 100 : 20) * 3);
        EXPECT_EQ(m->GetWins()[0].text, "Line 7 Paid:" + std::to_string((free ? 100 : 20) * 3));
        const Caldrex2Probe::Window w = {{{Bonus, Bonus, Bonus, Bonus, Bonus},
                                          {Bonus, S, Bonus, Bonus, S},
                                          {Bonus, Bonus, Bonus, Bonus, Bonus},
                                          {Bonus, Bonus, S, Bonus, Bonus}}};
        m->SetWindow(w);
        EXPECT_EQ(m->RunEvaluation(), (free ? 5 : 1) * 2 * 120) << "three scatters, 2 total bets";
    }
}

// Worked by hand from the strips and the 40 lines (the stop in row 1; 1 credit a line):
//   Real [59, 20, 30, 22, 26]: line 26 (3,1,3,1,3) SymbolF, SymbolF, Wild: three SymbolF 10; two
//     scatters 40.
//   Real [13, 61, 32, 15, 34]: line 28 (4,3,1,3,4) SymbolD, SymbolD, Wild, SymbolF: three 15; line 37
//     (2,3,1,3,2) SymbolD, SymbolD, Wild, SymbolF: 15; two scatters 40.
//   Dream [57, 43, 1, 35, 35]: line 1 (row 2) SymbolE, Wild, SymbolE: 15; line 17 (2,3,2,1,2) SymbolE,
//     SymbolE, SymbolE: 15; scatters 40.
//   Dream [59, 13, 36, 11, 59]: line 7 (1,2,3,2,1) SymbolD, SymbolD, Wild: 15; line 15 (1,2,3,4,4)
//     SymbolD, SymbolD, Wild, SymbolD: four 100; scatters 40.
TEST(VideoSlotCaldrex2Test, FixedStopsPayTheirHandWorkedWins) {
    using Case = FixedStopsCase<Caldrex2Probe::Window>;
    const std::vector<Case> cases = {
        {RealWorld,
         {59, 20, 30, 22, 26},
         {{{D, F, F, C, G}, {S, E, B, D, F}, {F, C, W, F, G}, {G, S, H, E, H}}},
         {{25, F, 3, 10}},
         40,
         50},
        {RealWorld,
         {13, 61, 32, 15, 34},
         {{{E, F, W, S, G}, {D, G, H, D, H}, {S, D, G, F, C}, {D, B, H, H, H}}},
         {{27, D, 3, 15}, {36, D, 3, 15}},
         40,
         70},
        {DreamWorld,
         {57, 43, 1, 35, 35},
         {{{E, G, C, H, S}, {E, W, E, C, C}, {D, E, Bonus, H, H}, {S, G, F, G, G}}},
         {{0, E, 3, 15}, {16, E, 3, 15}},
         40,
         70},
        {DreamWorld,
         {59, 13, 36, 11, 59},
         {{{D, E, F, E, D}, {S, D, H, C, F}, {F, S, W, E, F}, {G, D, C, D, G}}},
         {{6, D, 3, 15}, {14, D, 4, 100}},
         40,
         155},
    };
    ExpectFixedStopsPay<Caldrex2Probe>(Lines, cases, true);
}

// Developer outcome 2 stops reels 1 to 3 at 0: their Bonus (stop 3) in row 4, where line 4 runs
// straight along the row; reels 4 and 5 show SymbolD there. Outcomes 3 and 4 follow the table, with a
// random stop (the draw's low six bits) where it has none; any other outcome is random on every reel.
TEST(VideoSlotCaldrex2Test, DeveloperOutcomesFollowTheStopTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<Caldrex2Probe>();
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome)
        for (int r = 0; r < 5; ++r) {
            m->SetForcedOutcome(outcome);
            const int stop = m->VideoSlotCaldrex2::GetForcedStop(r);
            if (fixed[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, fixed[outcome - 2][r]) << outcome << " " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    SeedRandom(77);
    std::vector<int> drawn;
    m->SetForcedOutcome(5);
    for (int r = 0; r < 5; ++r)
        drawn.push_back(m->VideoSlotCaldrex2::GetForcedStop(r));
    SeedRandom(77);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(drawn[static_cast<size_t>(r)], static_cast<int>(RandomUInt32() & 63u));

    m->ShowStops({0, 0, 0, 4, 0});
    const Caldrex2Probe::Window w = m->GetWindow();
    EXPECT_EQ(w[3], (std::array<int, 5>{Bonus, Bonus, Bonus, D, D}));
    EXPECT_EQ(w[0], (std::array<int, 5>{B, B, B, F, B}));
}

// The trigger: a run of three Bonus from reel 1 on a played line, 10 spins at 2 (the multiplier set
// back from where the last round left it); not when no played line follows the run; never in free
// spins. The summary is a payline record on the trigger's line.
TEST(VideoSlotCaldrex2Test, ThreeBonusOnAPlayedLineStartTenSpinsAtTwo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    m->ShowStops({0, 0, 0, 4, 0});
    m->SetMultiplier(7);
    m->SetBetAndLines(1, 3); // lines 1..3 run along rows 2, 3 and 1: none along row 4
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    m->SetBetAndLines(1, 4);
    EXPECT_TRUE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    m->SetFreeSpinTotal(1234);
    const WinRecord summary = m->FeatureWin(Bonus);
    EXPECT_EQ(summary.kind, WinKindPayline);
    EXPECT_EQ(summary.line, 3);
    EXPECT_EQ(summary.count, 3);
    EXPECT_EQ(summary.symbols, std::vector<int32_t>{Bonus});
    EXPECT_EQ(summary.amount, 1234);
    EXPECT_EQ(summary.text, "Free Spins Paid:1,234");
    EXPECT_TRUE(m->FeatureWin(S).symbols.empty());
    // Bonus, Bonus, then another symbol: two are not enough.
    m->SetCell(2, 4, C);
    m->SetFreeSpinsLeft(0);
    EXPECT_FALSE(m->FreeSpinsTrigger());
    // In free spins a run of Bonus only carries awards.
    m->SetCell(2, 4, Bonus);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
}

TEST(VideoSlotCaldrex2Test, ExactPaybackAgreesWithAPartialWalk) {
    ExpectExactPaybackAgreesWithAPartialWalk<Caldrex2Probe>(1, Lines);
}
