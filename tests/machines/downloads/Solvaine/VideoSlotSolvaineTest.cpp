// The Solvaine machine's rules: the line rule against a table of lines worked by hand from the pay
// table, the scatters anywhere, fixed stops of each world against their wins worked by hand, the
// free-spin landing on reels 1, 3 and 5 (10 spins; 10 more during free spins with their record), the
// developer's stop table, and the exact payback against a partial walk.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "SolvaineProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace SolvaineTesting;

namespace {

constexpr int W = 11; // wild
constexpr int S = 10; // scatter
constexpr int B = 9;  // free-spin symbol

class SolvaineLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(SolvaineLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<SolvaineProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SolvaineLineTest,
    ::testing::Values(
        // Three wilds pay 200 on their own, five Kangaroos 800: the Kangaroos win.
        LinePayCase{"three wilds then two Kangaroos", {W, W, W, 0, 0}, 800, 0, 5},
        LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5},
        LinePayCase{"four wilds and a scatter", {W, W, W, W, S}, 1000, W, 4},
        LinePayCase{"two wilds and the free-spin symbol", {W, W, B, 2, 2}, 10, W, 2},
        // Two wilds (10) against three Tarrowblades (10): a tie goes to the line symbol.
        LinePayCase{"a tie goes to the line symbol", {W, W, 4, 8, 8}, 10, 4, 3},
        LinePayCase{"a wild inside the run", {0, W, W, W, W}, 800, 0, 5},
        LinePayCase{"the free-spin symbol ends a run", {2, 2, B, 2, 2}, 2, 2, 2},
        LinePayCase{"two Opera Houses", {2, 2, 5, 5, 5}, 2, 2, 2},
        LinePayCase{"four Koalas and a wild", {5, 5, W, 5, 1}, 75, 5, 4},
        LinePayCase{"three Hats", {8, 8, 8, 3, 3}, 5, 8, 3},
        LinePayCase{"five Dingos", {1, 1, 1, 1, 1}, 400, 1, 5},
        LinePayCase{"two Dingos pay nothing", {1, 1, 3, 3, 3}, 0, -1, 0},
        LinePayCase{"a line starting with the scatter", {S, S, S, 0, 0}, 0, -1, 0},
        LinePayCase{"the scatter ends a wild run", {W, S, 0, 0, 0}, 0, -1, 0},
        LinePayCase{"the free-spin symbol's run", {B, W, B, B, B}, 0, -1, 0}));

// The wild-win flag: a line symbol's win with a wild in its run sets it, a win of the wilds' own row
// or one without a wild leaves it.
TEST(VideoSlotSolvaineTest, ALineSymbolsWinWithAWildSetsTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    m->SetBetAndLines(1, 20);
    const struct {
        SolvaineProbe::Stops line;
        bool flag;
    } cases[] = {{{W, W, W, 0, 0}, true}, {{0, W, 0, 3, 3}, true},  {{W, W, W, W, S}, false},
                 {{0, 0, 0, 3, 3}, false}, {{W, W, 4, 8, 8}, true}, {{5, 5, 5, 5, W}, true}};
    for (const auto& c : cases) {
        m->ClearWildWinFlag();
        m->RunLine(c.line);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->WildWinFlag(), c.flag) << c.line[0] << c.line[1] << c.line[2];
    }
}

TEST(VideoSlotSolvaineTest, ScattersPayAnywhereTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    m->SetBetAndLines(2, 20);
    // Total bet 40: three scatters 2 x, four 10 x, five 100 x, six as five; two pay nothing. No line
    // pays in these windows.
    const Window two = {{{S, 3, 7, 1, 6}, {4, 8, 2, 5, 3}, {7, 1, 6, 4, S}}};
    const Window three = {{{S, 3, 7, 1, 6}, {4, S, 2, 5, 3}, {7, 1, 6, 4, S}}};
    const Window four = {{{S, 3, 7, 1, 6}, {4, S, 2, 5, 3}, {7, S, 6, 4, S}}};
    const Window five = {{{S, 3, S, 1, 6}, {4, S, 2, 5, 3}, {7, S, 6, 4, S}}};
    const Window six = {{{S, 3, S, 1, S}, {4, S, 2, 5, 3}, {7, S, 6, 4, S}}};
    FiveReelVideoChecks::ExpectScattersPay<SolvaineProbe>(
        *m, S, {{2, two, 0}, {3, three, 80}, {4, four, 400}, {5, five, 4000}, {6, six, 4000}});
}

TEST(VideoSlotSolvaineTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<SolvaineProbe>(3, 20, {W, W, W, 0, 0}, "Line 7 Paid:2,400");
}

// Stops of each world's main strips (row 1) and their wins at 1 credit on 20 lines, by hand:
//   Real World 35, 2, 37, 26, 59: rows 0 6 7 8 5 / 1 W S 1 S / 7 4 1 S 4. Line 4 (1,2,3,2,1) 0, W, 1:
//     two Kangaroos 5; line 5 (3,2,1,2,3) 7, W, 7, 1: three Spears 5; line 14 (1,2,2,2,1) 0, W, S: 5;
//     line 19 (2,2,3,2,2) 1, W, 1, 1, S: four Dingos 100; line 20 (1,2,1,2,1) 0, W, 7: 5; three
//     scatters 2 x 20 = 40: 160.
//   Dream World 17, 13, 28, 56, 38: rows 2 3 S 1 S / S 2 7 0 1 / 4 W 4 6 7. Line 3 (row 3) 4, W, 4, 6:
//     three Tarrowblades 10; line 4 2, 2, 4: 2; line 14 2, 2, 7: 2; line 16 (1,3,1,3,1) 2, W, S: 2;
//     line 20 2, 2, S: 2; three scatters 40: 58.
TEST(VideoSlotSolvaineTest, FixedStopsPayTheirHandWorkedWins) {
    using Case = FiveReelVideoChecks::FixedStopsCase<Window>;
    const std::vector<Case> cases = {
        {RealWorld,
         {35, 2, 37, 26, 59},
         {{{0, 6, 7, 8, 5}, {1, W, S, 1, S}, {7, 4, 1, S, 4}}},
         {{3, 0, 2, 5}, {4, 7, 3, 5}, {13, 0, 2, 5}, {18, 1, 4, 100}, {19, 0, 2, 5}},
         40,
         160},
        {DreamWorld,
         {17, 13, 28, 56, 38},
         {{{2, 3, S, 1, S}, {S, 2, 7, 0, 1}, {4, W, 4, 6, 7}}},
         {{2, 4, 3, 10}, {3, 2, 2, 2}, {13, 2, 2, 2}, {15, 2, 2, 2}, {19, 2, 2, 2}},
         40,
         58},
    };
    FiveReelVideoChecks::ExpectFixedStopsPay<SolvaineProbe>(20, cases, true);
    // Neither window starts free spins.
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<SolvaineProbe>();
        m->ShowStops(c.stops);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    }
}

// The free-spin symbol on reels 1, 3 and 5, in any row, gives exactly 10 free spins; on two of those
// reels, or on reels 2 and 4, nothing.
TEST(VideoSlotSolvaineTest, TheFreeSpinSymbolOnReelsOneThreeAndFiveGivesTenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    const struct {
        Window window;
        bool trigger;
    } cases[] = {
        {{{{B, 3, 7, 1, 6}, {4, 8, B, 5, 3}, {7, 1, 6, 4, B}}}, true},
        {{{{1, 3, B, 1, 6}, {B, 8, 2, 5, B}, {7, 1, 6, 4, 2}}}, true},
        {{{{B, 3, 7, 1, 6}, {4, 8, B, 5, 3}, {7, 1, 6, 4, 2}}}, false},
        {{{{1, B, 7, B, 6}, {4, 8, B, 5, 3}, {B, 1, 6, 4, 2}}}, false},
        {{{{1, B, 7, B, 6}, {4, B, 2, B, 3}, {7, 1, 6, 4, 2}}}, false},
    };
    for (const auto& c : cases) {
        m->SetFreeSpinsLeft(0);
        m->ClearWinList();
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.trigger);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.trigger ? 10 : 0);
        EXPECT_TRUE(m->GetWins().empty()) << "the trigger's own record is the engine's";
    }
}

// During free spins the same landing adds 10 spins with a record of no amount, and the check answers
// false: the free spins go on without a new trigger.
TEST(VideoSlotSolvaineTest, DuringFreeSpinsTheLandingAddsTenSpinsWithItsRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    m->SetInFreeSpinsForTest(true, 4);
    m->ShowStops(FreeLanding);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 14);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& record = m->GetWins()[0];
    EXPECT_EQ(record.kind, WinKindScatterAnywhere);
    EXPECT_EQ(record.line, -1);
    EXPECT_EQ(record.count, 10);
    ASSERT_EQ(record.symbols.size(), 1u);
    EXPECT_EQ(record.symbols[0], B);
    EXPECT_EQ(record.amount, 0);
    EXPECT_EQ(record.text, "10 Extra Spins Awarded");
    // Without the landing nothing is added.
    m->ClearWinList();
    m->ShowStops({0, 5, 0, 0, 0});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 14);
    EXPECT_TRUE(m->GetWins().empty());
}

// The developer's stop table (outcome = key + 1; the stop shown in row 1): outcome 2 stops 0, 0, 0, 4, 0
// and shows line wins (the free-spin symbol stands one row below the window); outcome 3 stops 4, 2, 4
// and 4 with reel 4 drawn; outcome 4 stops 3, 0, 3, 0 with reel 5 drawn: the free-spin symbol in row 1
// of reels 1 and 3, so the landing waits on reel 5. Any other outcome draws every reel.
TEST(VideoSlotSolvaineTest, TheDeveloperOutcomesStopAsTheirTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome)
        for (int reel = 0; reel < 5; ++reel) {
            const int expected = fixed[outcome - 2][reel];
            m->SetForcedOutcome(outcome);
            if (expected >= 0) {
                EXPECT_EQ(m->TableStop(reel), expected) << outcome << " " << reel;
            } else {
                std::vector<int> drawn;
                for (int i = 0; i < 40; ++i)
                    drawn.push_back(m->TableStop(reel));
                for (int stop : drawn) {
                    EXPECT_GE(stop, 0);
                    EXPECT_LT(stop, 64);
                }
                EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn[0]), 40) << "reel " << reel << " is drawn";
            }
        }
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver worldDriver(HeadlessOptions::Undrawn().InWorld(world));
        auto* w = worldDriver.Start<SolvaineProbe>();
        w->SetBetAndLines(1, 20);
        // Outcome 2: rows 0 0 0 4 0 / 3 3 3 8 3 / 6 6 6 1 6 in both worlds: line 1 three Ostriches 5,
        // line 2 three Kangaroos 25, line 3 three Boomerangs 10, lines 6 and 10 two Kangaroos 5 each.
        w->ShowStops({0, 0, 0, 4, 0});
        EXPECT_EQ(w->GetWindow(), (Window{{{0, 0, 0, 4, 0}, {3, 3, 3, 8, 3}, {6, 6, 6, 1, 6}}}));
        EXPECT_EQ(w->RunEvaluation(), 50);
        EXPECT_FALSE(w->CheckFreeSpinsTrigger());
        // Outcome 4 with reel 5 on stop 3: the landing on reels 1, 3 and 5, no line pays.
        w->ShowStops({3, 0, 3, 0, 3});
        EXPECT_EQ(w->GetWindow()[0], (Stops{B, 0, B, 0, B}));
        EXPECT_EQ(w->RunEvaluation(), 0);
        EXPECT_TRUE(w->CheckFreeSpinsTrigger());
    }
}

TEST(VideoSlotSolvaineTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<SolvaineProbe>(1, 20);
}

// Each world's main strips and the free-spin strips hold the free-spin symbol on reels 1, 3 and 5 only.
TEST(VideoSlotSolvaineTest, TheFreeSpinSymbolStandsOnReelsOneThreeAndFiveOnly) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<SolvaineProbe>();
        for (bool free : {false, true}) {
            m->SetInFreeSpinsForTest(free);
            for (int reel = 0; reel < 5; ++reel) {
                int count = 0;
                for (int stop = 0; stop < 64; ++stop)
                    count += m->GetReelStrip(reel, stop) == B ? 1 : 0;
                if (reel == 1 || reel == 3)
                    EXPECT_EQ(count, 0) << reel;
                else
                    EXPECT_GT(count, 0) << reel;
            }
        }
    }
}

} // namespace
