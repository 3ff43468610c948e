// The Tumbrelle machine's base game: its tables, the line rule with its wild run, the 2X wild reels
// and the free spins' doubling, the scatters, fixed stops of both worlds worked by hand from the
// strips and the pay table, the exact payback against a partial walk, the developer outcomes, and
// the triggers with the devils going first.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Tumbrelle/TumbrelleProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace TumbrelleTesting;

namespace {

class TumbrelleLineTest : public ::testing::TestWithParam<LinePayCase> {};

} // namespace

TEST_P(TumbrelleLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<TumbrelleProbe>(), GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TumbrelleLineTest,
    ::testing::Values(
        // Three wilds (50) beat four Nines (10): the wild run is paid, count 3.
        LinePayCase{"three wilds and a nine", {W, W, W, N9, 4}, 50, W, 3},
        // Five Kings (200) beat three wilds (50).
        LinePayCase{"three wilds and two kings", {W, W, W, K, K}, 200, K, 5},
        LinePayCase{"five wilds", {W, W, W, W, W}, 2500, W, 5},
        LinePayCase{"four gas cans", {0, 0, W, 0, 3}, 75, 0, 4},
        LinePayCase{"three kings", {K, K, K, 3, 3}, 5, K, 3},
        // Two wilds and a Torch run: three Torches (15) beat two wilds (nothing).
        LinePayCase{"two wilds and a torch", {W, W, 2, 5, 6}, 15, 2, 3},
        // Two of a kind pays nothing.
        LinePayCase{"two kings", {K, K, 3, 3, 3}, 0, -1, 0},
        // The run stops at the scatter: two leading wilds pay nothing.
        LinePayCase{"wilds then a scatter", {W, W, S, K, K}, 0, -1, 0},
        // Wilds do not stand in for the fireball.
        LinePayCase{"a fireball then wilds", {F, W, W, F, F}, 0, -1, 0},
        LinePayCase{"a scatter first", {S, S, S, S, S}, 0, -1, 0},
        LinePayCase{"the devil pays nothing", {D, D, D, D, D}, 0, -1, 0}));

// Four wilds then an Ace: four wilds pay 250 a credit and five Aces 250; the tie goes to the Aces,
// and the wilds that made their run sound the wild win.
TEST(VideoSlotTumbrelleTest, ATieBetweenTheWildRunAndTheSymbolGoesToTheSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    m->SetBetAndLines(2, 25);
    m->RunLine({W, W, W, W, 3});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].symbols[0], 3);
    EXPECT_EQ(m->GetWins()[0].count, 5);
    EXPECT_EQ(m->GetWins()[0].amount, 500);
    EXPECT_TRUE(m->WildWinFlag());
}

// A 2X reel reads as the wild on every line and doubles a run that covers it; free spins double
// again. King King on reels 1 and 2 with Ace, Ace, Ace behind: three Kings (5 a credit).
TEST(VideoSlotTumbrelleTest, TwoXReelsDoubleTheRunsThatCrossThemAndFreeSpinsDoubleAgain) {
    struct Case {
        const char* name;
        int twoXReel; // -1: none
        bool freeSpins;
        int64_t perCredit;
        int count;
    };
    const Case cases[] = {
        {"no 2X reel: two Kings", -1, false, 0, 0},
        {"reel 3 a 2X reel: three Kings doubled", 2, false, 10, 3},
        {"reel 5 a 2X reel: past the run, not doubled", 4, false, 0, 0},
        {"reel 3 a 2X reel in free spins: four times", 2, true, 20, 3},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 2 (line 1): King King Ace Ace Ace; rows 1 and 3 pay nothing.
        m->SetWindow({std::array<int, 5>{5, 6, 7, 8, 0}, std::array<int, 5>{K, K, 3, 3, 3},
                      std::array<int, 5>{7, 5, 6, 2, 1}});
        m->SetBetAndLines(3, 1);
        for (int r = 0; r < 5; ++r)
            m->SetTwoX(r, r == c.twoXReel);
        m->SetInFreeSpins(c.freeSpins);
        m->RunEvaluation();
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
        } else {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].symbols[0], K);
            EXPECT_EQ(m->GetWins()[0].count, c.count);
            EXPECT_EQ(m->GetWins()[0].amount, c.perCredit * 3);
        }
    }
    m->SetInFreeSpins(false);
}

// With reel 5 a 2X reel, three Kings on reels 1 to 3 end at the Ace of reel 4 and are not doubled;
// four Kings run on through reel 5 (five Kings) and are.
TEST(VideoSlotTumbrelleTest, AReelFiveTwoXReelDoublesOnlyRunsThatReachIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    m->SetBetAndLines(1, 1);
    m->SetWindow({std::array<int, 5>{5, 6, 7, 8, 0}, std::array<int, 5>{K, K, K, 3, 3},
                  std::array<int, 5>{7, 5, 6, 2, 1}});
    m->SetTwoX(4, true);
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 5);
    m->SetWindow({std::array<int, 5>{5, 6, 7, 8, 0}, std::array<int, 5>{K, K, K, K, 3},
                  std::array<int, 5>{7, 5, 6, 2, 1}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].count, 5);
    EXPECT_EQ(m->GetWins()[0].amount, 400); // five Kings (200) doubled
}

// Scatters anywhere pay the table row in total bets (2, 3, 20, 100; six or more as five), twice in
// free spins (never four times), and not on a 2X reel.
TEST(VideoSlotTumbrelleTest, ScattersPayInTotalBetsDoubleInFreeSpinsAndAreNotCountedOnTwoXReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    m->SetBetAndLines(1, 25);
    using Case = FiveReelVideoChecks::ScatterCase<TumbrelleProbe::Window>;
    const TumbrelleProbe::Window quiet = QuietWindow();
    auto with = [&](std::initializer_list<std::pair<int, int>> cells) {
        TumbrelleProbe::Window w = quiet;
        for (auto [row, reel] : cells)
            w[static_cast<size_t>(row)][static_cast<size_t>(reel)] = S;
        return w;
    };
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        std::vector<Case>{{1, with({{0, 0}}), 0},
                          {2, with({{0, 0}, {2, 4}}), 50},
                          {3, with({{0, 0}, {1, 2}, {2, 4}}), 75},
                          {4, with({{0, 0}, {1, 2}, {2, 4}, {0, 1}}), 500},
                          {5, with({{0, 0}, {1, 2}, {2, 4}, {0, 1}, {2, 3}}), 2500},
                          {7, with({{0, 0}, {1, 2}, {2, 4}, {0, 1}, {2, 3}, {1, 0}, {2, 1}}), 2500}});
    // Free spins: three scatters 2 x 75; with reel 3 a 2X reel its scatter is not counted: two pay 2 x 50.
    m->SetWindow(with({{0, 0}, {1, 2}, {2, 4}}));
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->RunEvaluation(), 150);
    m->SetTwoX(2, true);
    m->RunEvaluation();
    int64_t scatter = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.kind == WinKindScatterAnywhere) {
            scatter += win.amount;
            EXPECT_EQ(win.count, 2);
        }
    EXPECT_EQ(scatter, 100);
    m->SetInFreeSpins(false);
}

// Fixed stops of each world, the windows read off the strips and the wins worked by hand:
//   Real World 19 15 12 18 11:  King Nine Lighter Torch King / Ten Wild Scatter King Lighter /
//     Scatter Ten Ten Ten Scatter. Line 13 (2,3,3,3,2): Ten x4 = 15; line 19 (2,2,3,2,2): Ten Wild
//     Ten King = Ten x3 = 5; three scatters = 3 total bets = 75 on 25 lines.
//   Dream World 11 29 11 32 0:  Wild Ace Ten Ace GasCan / Lighter Nine Lighter Lighter Torch /
//     Scatter Wild Scatter GasCan Queen. Line 9 (2,3,2,1,2): Lighter Wild Lighter Ace = Lighter x3 =
//     20; line 16 (1,3,1,3,1): Wild Wild Ten GasCan = Ten x3 = 5; two scatters = 2 total bets = 50.
TEST(VideoSlotTumbrelleTest, FixedStopsOfEachWorldPayTheirHandWorkedWins) {
    using Case = FiveReelVideoChecks::FixedStopsCase<TumbrelleProbe::Window>;
    const std::vector<Case> cases{
        {RealWorld,
         {19, 15, 12, 18, 11},
         {std::array<int, 5>{4, 8, 1, 2, 4}, std::array<int, 5>{7, 9, 10, 4, 1}, std::array<int, 5>{10, 7, 7, 7, 10}},
         {{12, 7, 4, 15}, {18, 7, 3, 5}},
         75,
         95},
        {DreamWorld,
         {11, 29, 11, 32, 0},
         {std::array<int, 5>{9, 3, 7, 3, 0}, std::array<int, 5>{1, 8, 1, 1, 2}, std::array<int, 5>{10, 9, 10, 0, 5}},
         {{8, 1, 3, 20}, {15, 7, 3, 5}},
         50,
         75},
    };
    FiveReelVideoChecks::ExpectFixedStopsPay<TumbrelleProbe>(25, cases, true);
}

// Real World 18 21 25 46 61 shows the devil on reel 3 (row 3): Nine Scatter Queen Lighter GasCan /
// King King Jack Ace Torch / Ten Ace Devil Jack Jack. The stops make reel 3 a 2X reel: King King 2X
// Ace on lines 1, 18, 19, 24 and 25 (row 2 on reels 1 and 2, and reel 4 not a King) pays three Kings
// doubled, 10 each; the one scatter pays nothing: 50. The window alone, without the devil's reel,
// pays nothing.
TEST(VideoSlotTumbrelleTest, TheStopsFixTheDevilsTwoXReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    const int stops[5] = {18, 21, 25, 46, 61};
    m->ShowStops({18, 21, 25, 46, 61});
    m->SetBetAndLines(1, 25);
    EXPECT_EQ(m->RunEvaluation(), 0);
    EXPECT_EQ(m->EvaluateStops(stops, 1, 25), 50);
    EXPECT_EQ(m->EvaluateStops(stops, 3, 25), 150);
    EXPECT_FALSE(m->IsTwoXReel(2)); // put back
    m->TurnDevils();
    EXPECT_TRUE(m->IsTwoXReel(2));
    m->RunEvaluation();
    std::vector<int> lines;
    for (const WinRecord& win : m->GetWins()) {
        EXPECT_EQ(win.amount, 10);
        lines.push_back(win.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{0, 17, 18, 23, 24}));
}

// Stops priced in free spins are priced as a free spin pays them: every line and scatter win
// doubled, over the 2X reels. The same window as above (strips as loaded): the five King lines that
// the 2X reel 3 doubles to 10 pay 20 each in free spins. Pricing leaves the free spins on, and out of
// them the stops pay as before.
TEST(VideoSlotTumbrelleTest, StopsPricedInFreeSpinsPayDoubleAsAFreeSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    const int devil[5] = {18, 21, 25, 46, 61};
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->EvaluateStops(devil, 1, 25), 100);
    for (const WinRecord& win : m->GetWins())
        EXPECT_EQ(win.amount, 20) << win.text;
    EXPECT_TRUE(m->IsInFreeSpins());
    EXPECT_FALSE(m->IsTwoXReel(2));
    m->SetInFreeSpins(false);
    EXPECT_EQ(m->EvaluateStops(devil, 1, 25), 50);
}

// The exact payback's tables (a reel showing the devil read as 2X wild) cut to the first eight stops
// of every reel agree to the credit with the walk of those 8^5 combinations through EvaluateStops.
// Stops 6 and 7 of reels 1 and 5 show their devil, so the walk covers 2X reels.
TEST(VideoSlotTumbrelleTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<TumbrelleProbe>(1, 25,
                                                                                 VideoSlotTumbrelle::TwoXReelColumn);
}

TEST(VideoSlotTumbrelleTest, TheTablesAreTheMachines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<TumbrelleProbe>();
    EXPECT_EQ(m->GetGameId(), 133);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTumbrelle");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    // Dream World strips: reel 1 stop 11 is a wild (a King in the Real World).
    EXPECT_EQ(m->GetReelStrip(0, 11), W);
    EXPECT_EQ(m->GetPay(W, 5), 2500);
    EXPECT_EQ(m->GetPay(S, 2), 2);
    EXPECT_EQ(m->GetPay(F, 3), 0);
    EXPECT_EQ(m->GetPay(D, 5), 0);
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetBonusGameSymbol(), F);
    EXPECT_EQ(m->GetFreeSpinSymbol(), F);
    EXPECT_EQ(m->GetInGameBonusSymbol(), D);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    // The free-spin strips take over: Dream World reel 1 stop 19 is a wild there.
    m->LoadFreeSpinReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 19), W);
    EXPECT_EQ(m->GetReelStrip(1, 37), 5);
}

// Outcome 2 stops reels 1, 3 and 5 at 31, 30, 29; 3 stops reels 2, 3 and 4 at 0, 63, 62; 4 stops
// reels 1 to 4 at 3, 0, 3, 0. Every other reel, and every reel of any other outcome, is drawn (the
// same strip index twice in a row for 40 draws would not happen by chance).
TEST(VideoSlotTumbrelleTest, TheDeveloperOutcomesStopTheirReelsAndDrawTheRest) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    const int fixed[3][5] = {{31, -1, 30, -1, 29}, {-1, 0, 63, 62, -1}, {3, 0, 3, 0, -1}};
    for (int outcome = 1; outcome <= 6; ++outcome) {
        SCOPED_TRACE(outcome);
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int expected = outcome >= 2 && outcome <= 4 ? fixed[outcome - 2][reel] : -1;
            if (expected >= 0) {
                EXPECT_EQ(m->GetForcedStop(reel), expected);
                continue;
            }
            bool varied = false;
            const int first = m->GetForcedStop(reel);
            for (int i = 0; i < 40 && !varied; ++i) {
                const int next = m->GetForcedStop(reel);
                EXPECT_GE(next, 0);
                EXPECT_LT(next, 64);
                varied = next != first;
            }
            EXPECT_TRUE(varied);
        }
    }
}

// The devil on reel 1, 3 or 5 triggers the devil feature; on reel 2 or 4 nothing. Fireballs on
// reels 2, 3 and 4 trigger the pick, but while the devil is in view the devils go first.
TEST(VideoSlotTumbrelleTest, TheDevilsGoFirstAndThePickWaitsForThem) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    for (int reel = 0; reel < 5; ++reel) {
        TumbrelleProbe::Window w = QuietWindow();
        w[2][static_cast<size_t>(reel)] = D;
        m->SetWindow(w);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), reel % 2 == 0) << reel;
    }
    TumbrelleProbe::Window w = QuietWindow();
    w[0][1] = F;
    w[1][2] = F;
    m->SetWindow(w);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    w[2][3] = F;
    m->SetWindow(w);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    w[0][4] = D;
    m->SetWindow(w);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}
