// The Dessimer machine's base game: its line rule against a table of hand-typed pays, the wild-win
// flag, scatters paid anywhere, the triggers of the two kinds of free spins, fixed stops in both
// worlds against wins worked by hand, the developer outcomes' stops and the exact payback.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

using namespace DessimerTesting;

class DessimerLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(DessimerLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<DessimerProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DessimerLineTest,
    ::testing::Values(
        LinePayCase{"wild wild tiger tiger other: the tigers' run of four", {W, W, Tiger, Tiger, 0}, 250, Tiger, 4},
        LinePayCase{"a single wild before a symbol that pays nothing", {W, 1, 0, 2, 3}, 2, W, 1},
        LinePayCase{"a wild after a scatter does not stand in", {S, W, S, 0, 1}, 0, -1, 0},
        LinePayCase{"five wilds", {W, W, W, W, W}, 4000, W, 5},
        LinePayCase{"four wilds pay more than five sonic blossoms", {W, W, W, W, 1}, 500, W, 4},
        LinePayCase{"three wilds and a blue lotus", {W, W, W, 7, 0}, 300, 7, 4},
        LinePayCase{"a wild inside five blue lotuses", {7, W, 7, 7, 7}, 1000, 7, 5},
        LinePayCase{"two fairy blossoms", {2, 2, 0, 1, 3}, 2, 2, 2},
        LinePayCase{"tiger, tiger, wild", {Tiger, Tiger, W, 1, 0}, 25, Tiger, 3},
        LinePayCase{"the wild stops at the free-spin symbol", {W, F, F, F, 0}, 2, W, 1},
        LinePayCase{"the wild never stands in for the free-spin symbol", {F, W, F, F, F}, 0, -1, 0},
        LinePayCase{"nor for the special symbol", {X, W, X, 0, 1}, 0, -1, 0},
        LinePayCase{"two scatters on a line pay nothing there", {S, S, 0, 1, 3}, 0, -1, 0}));

TEST(VideoSlotDessimerTest, ASymbolRunAWildHelpedMakeSetsTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(1, 20);
    const struct {
        std::array<int, 5> symbols;
        bool flag;
    } cases[] = {{{W, W, Tiger, Tiger, 0}, true},
                 {{Tiger, W, Tiger, 0, 1}, true},
                 {{Tiger, Tiger, Tiger, 0, W}, false}, // the wild is past the run
                 {{W, W, W, W, W}, false},             // the wild run pays as the wild
                 {{W, 1, 0, 2, 3}, false}};
    for (const auto& c : cases) {
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.flag) << c.symbols[0] << c.symbols[1] << c.symbols[2];
    }
}

TEST(VideoSlotDessimerTest, ScattersPayTotalBetsAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(2, 20); // 40 credits in total
    using Case = FiveReelVideoChecks::ScatterCase<DessimerProbe::Window>;
    DessimerProbe::Window one = QuietWindow(), two = QuietWindow(), three = QuietWindow();
    one[2][4] = S;
    two[0][0] = S;
    two[1][2] = S;
    three[0][0] = S;
    three[2][2] = S;
    three[1][4] = S;
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S, std::vector<Case>{{0, QuietWindow(), 0}, {1, one, 0}, {2, two, 3 * 40}, {3, three, 7 * 40}});
}

// Free-spin symbols on adjacent reels decide the free spins; without a run of three, scatters on
// reels 1, 3 and 5 start the scatter spins.
TEST(VideoSlotDessimerTest, TheTriggersGiveTheirSpinsAndSpinMode) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(1, 20);
    const struct {
        const char* name;
        std::set<int> freeSpinReels;
        bool scatters;
        int spins; // 0: no trigger
        int mode;
    } cases[] = {
        {"reels 1 to 3", {0, 1, 2}, false, 5, DessimerModeFreeSpins},
        {"reels 2 to 4", {1, 2, 3}, false, 5, DessimerModeFreeSpins},
        {"reels 3 to 5", {2, 3, 4}, false, 5, DessimerModeFreeSpins},
        {"reels 1 to 4", {0, 1, 2, 3}, false, 10, DessimerModeFreeSpins},
        {"reels 2 to 5", {1, 2, 3, 4}, false, 10, DessimerModeFreeSpins},
        {"all five reels", {0, 1, 2, 3, 4}, false, 20, DessimerModeFreeSpins},
        {"reels 1, 2, 4 and 5", {0, 1, 3, 4}, false, 0, 0},
        {"reels 1, 2, 4 and 5 with the scatters", {0, 1, 3, 4}, true, 5, DessimerModeScatterSpins},
        {"the scatters alone", {}, true, 5, DessimerModeScatterSpins},
        {"all five reels with the scatters", {0, 1, 2, 3, 4}, true, 20, DessimerModeFreeSpins},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DessimerProbe::Window w = QuietWindow();
        // Free-spin symbols in the top and bottom rows, the scatters in the middle one.
        for (int reel : c.freeSpinReels)
            w[reel % 2 == 0 ? 0u : 2u][static_cast<size_t>(reel)] = F;
        if (c.scatters) {
            w[1][0] = S;
            w[1][2] = S;
            w[1][4] = S;
        }
        m->SetWindow(w);
        m->SetSpinMode(c.mode == DessimerModeFreeSpins ? DessimerModeScatterSpins : DessimerModeFreeSpins);
        m->SetFreeSpinsLeft(0);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.spins > 0);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.spins);
        if (c.spins > 0) {
            EXPECT_EQ(m->GetSpinMode(), c.mode);
        }
    }
    // The five free-spin symbols with the scatters: the scatters still pay 7 total bets.
    DessimerProbe::Window w = QuietWindow();
    for (int reel = 0; reel < 5; ++reel)
        w[reel % 2 == 0 ? 0u : 2u][static_cast<size_t>(reel)] = F;
    w[1][0] = w[1][2] = w[1][4] = S;
    m->SetWindow(w);
    EXPECT_EQ(m->RunEvaluation(), 7 * 20);
}

TEST(VideoSlotDessimerTest, FeatureWinsNameTheirRoundAndTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetFreeSpinTotal(1234);
    m->SetSpinMode(DessimerModeFreeSpins);
    WinRecord win = m->MakeFeatureWin(F);
    EXPECT_EQ(win.kind, WinKindScatterAdjacent);
    EXPECT_EQ(win.amount, 1234);
    EXPECT_EQ(win.symbols, std::vector<int32_t>{F});
    EXPECT_EQ(win.text, "Free Spins Paid:1,234");
    m->SetSpinMode(DessimerModeScatterSpins);
    win = m->MakeFeatureWin(F);
    EXPECT_EQ(win.kind, WinKindScatterAnywhere);
    EXPECT_EQ(win.symbols, std::vector<int32_t>{S});
    EXPECT_EQ(win.text, "Scatter Spins Paid:1,234");
    win = m->MakeFeatureWin(X);
    EXPECT_EQ(win.amount, 0);
    EXPECT_EQ(win.symbols, (std::vector<int32_t>{X, W}));
    EXPECT_TRUE(win.text.empty());
    EXPECT_TRUE(m->MakeFeatureWin(Tiger).symbols.empty());
}

// Reels 1 and 3 at stop 12 (wild, scatter, Tamsel blossom), the others at stop 0 (Lion, Tiger and
// Plum blossoms); both worlds show the same window:
//   W 6 W 6 6 / S 4 S 4 4 / 5 3 5 3 3.
// Worked by hand on the 20 lines at 1 credit: line 2 W 6 W 6 6 Lion x5 250; line 4 W 4 5 Tiger x2 3
// (the wild alone 2); line 6 W 6 S and line 10 W 6 S: the wild alone 2 each (two Lions pay nothing);
// line 14 W 4 S Tiger x2 3; line 16 W 3 W 3 6 Plum x4 40; line 20 W 4 W 4 6 Tiger x4 250; two
// scatters 3 total bets, 60. Total 610.
TEST(VideoSlotDessimerTest, FixedStopsPayTheirHandWorkedWinsInBothWorlds) {
    const DessimerProbe::Window window{std::array<int, 5>{W, 6, W, 6, 6}, std::array<int, 5>{S, Tiger, S, Tiger, Tiger},
                                       std::array<int, 5>{5, 3, 5, 3, 3}};
    const std::vector<FiveReelVideoChecks::ExpectedLineWin> lines{{1, 6, 5, 250},     {3, Tiger, 2, 3},  {5, W, 1, 2},
                                                                  {9, W, 1, 2},       {13, Tiger, 2, 3}, {15, 3, 4, 40},
                                                                  {19, Tiger, 4, 250}};
    FiveReelVideoChecks::ExpectFixedStopsPay<DessimerProbe>(20,
                                                            {{RealWorld, {12, 0, 12, 0, 0}, window, lines, 60, 610},
                                                             {DreamWorld, {12, 0, 12, 0, 0}, window, lines, 60, 610}},
                                                            true);
}

TEST(VideoSlotDessimerTest, TheDeveloperOutcomesStopTheirTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    const struct {
        int outcome;
        bool freeSpins;
        std::array<int, 5> stops; // -1: drawn
    } cases[] = {{2, false, {0, 0, 0, 4, 0}},
                 {3, false, {4, 2, 4, -1, 4}},
                 {4, false, {3, 0, 3, 0, -1}},
                 {2, true, {3, -1, 0, -1, -1}},
                 {3, true, {4, 2, 4, -1, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        if (c.freeSpins)
            m->EnterFreeSpins(DessimerModeFreeSpins, 5);
        else
            m->SetInFreeSpins(false);
        m->SetForcedOutcome(c.outcome);
        for (int reel = 0; reel < 5; ++reel) {
            if (c.stops[static_cast<size_t>(reel)] >= 0) {
                EXPECT_EQ(m->GetForcedStop(reel), c.stops[static_cast<size_t>(reel)]) << reel;
            } else {
                std::set<int> drawn;
                for (int i = 0; i < 40; ++i)
                    drawn.insert(m->GetForcedStop(reel));
                EXPECT_GT(drawn.size(), 5u) << reel;
            }
        }
    }
    // In scatter spins outcome 2 is the base game's row.
    m->EnterFreeSpins(DessimerModeScatterSpins, 5);
    m->SetForcedOutcome(2);
    EXPECT_EQ(m->GetForcedStop(3), 4);
}

TEST(VideoSlotDessimerTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<DessimerProbe>(1, 20);
}

TEST(VideoSlotDessimerTest, TheLoadingTakesOneStagePerFrame) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<DessimerProbe>();
}
