// VideoSlotCravennel without a window: its roles and names, line and scatter pays against the pay
// table worked by hand, windows of fixed stops per money world, the two feature triggers, the
// feature records, the developer outcomes and the Bubble Spins' prize rows.
#include "tests/machines/downloads/Cravennel/CravennelProbe.h"

#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <string>

using namespace CravennelTesting;

// The machine is started but never spun here, so these checks hold for its state right after
// Start: bonus state 0, 20 lines, 3 rows and strips of 64 stops. The record size is asked by game
// id alone, without the machine, and has to agree with the layout constant.
TEST(VideoSlotCravennelTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    EXPECT_EQ(m->GetGameId(), GameId);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotCravennel");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(m->GetBonusState(), 0);
    // Walking the ids 0 to 12 through each predicate catches a role given to a second symbol as
    // well as one missing from its own. The free-spin predicate has to stay false throughout,
    // because this machine has no such symbol.
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B2);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == B1);
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    }
    // The getters have to name the same symbols as the predicates above. One symbol is both wild
    // and jackpot, and -1 is the answer for a role that no symbol holds.
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B2);
    EXPECT_EQ(m->GetInGameBonusSymbol(), B1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
}

// Lines typed from the pay table by hand.
class CravennelLineTest : public ::testing::TestWithParam<LinePayCase> {};

// The test body runs once per case with a driver and machine of its own, so no flag or win from
// one line can reach the next.
TEST_P(CravennelLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<CravennelProbe>(), GetParam(), {1, 5}, 20);
}

// After the symbols come the expected pay, the winning symbol and the length of its run; a losing
// line gives 0, -1 and 0. When a line starts with wilds, the run of wilds competes with the run
// they help, and the higher pay wins: three wilds at 100 beat four starfish, while two wilds lose
// to the 60 of four clownfish. On equal pay the helped symbol wins, as with one wild at 2 against
// two starfish at 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, CravennelLineTest,
    ::testing::Values(LinePayCase{"two wilds then four clownfish", {W, W, Clown, Clown, Zebra}, 60, Clown, 4},
                      LinePayCase{"three wilds beat four starfish", {W, W, W, Star, Mermaid}, 100, W, 3},
                      LinePayCase{"wild starfish crab ties to the starfish", {W, Star, Crab, Lobster, Lobster}, 2, Star, 2},
                      LinePayCase{"wild lobster crab pays one wild", {W, Lobster, Crab, Crab, Crab}, 2, W, 1},
                      LinePayCase{"five wilds", {W, W, W, W, W}, 2500, W, 5},
                      LinePayCase{"five mermaids", {Mermaid, Mermaid, Mermaid, Mermaid, Mermaid}, 500, Mermaid, 5},
                      LinePayCase{"two zebras", {Zebra, Zebra, Crab, Crab, Crab}, 2, Zebra, 2},
                      LinePayCase{"a wild inside three sharks", {Shark, W, Shark, Crab, Crab}, 30, Shark, 3},
                      LinePayCase{"a scatter's run pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"bonus2 ends at the first wild", {B2, W, B2, B2, B2}, 0, -1, 0},
                      LinePayCase{"a bonus1 run pays nothing", {B1, B1, B1, B1, B1}, 0, -1, 0},
                      LinePayCase{"two octopus pay nothing", {Octopus, Octopus, Crab, Crab, Crab}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

// The wild-win flag: set when a wild helped a symbol win, clear when the wilds win on their own.
TEST(VideoSlotCravennelTest, WildWinFlagFollowsTheWinKind) {
    // The flag depends on the win that is paid, not on whether a wild is in the window, so the
    // cases pair lines that hold wilds but differ in what wins.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        CravennelProbe::Stops symbols;
        bool flag;
    };
    // Three wilds pay by themselves, so the flag stays clear although starfish follow. In the last
    // case the wild on reel 5 lies beyond the run of three sharks, which the crab has ended, and
    // so it does not count as helping.
    for (const Case& c : {Case{{W, W, Clown, Clown, Zebra}, true}, Case{{W, W, W, Star, Mermaid}, false},
                          Case{{W, Star, Crab, Lobster, Lobster}, true}, Case{{Shark, W, Shark, Crab, Crab}, true},
                          Case{{Shark, Shark, Shark, Crab, W}, false}}) {
        // Cleared before each line, since a flag left set by one case would hide whether the next
        // line set it; the final case expects false straight after one that expects true.
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.flag) << c.symbols[0] << c.symbols[1] << c.symbols[2];
    }
}

// Scatters count wherever they stand, so the windows add them one at a time on different rows and
// reels, from one up to six.
TEST(VideoSlotCravennelTest, ScattersPayTimesTheTotalBetAndSixAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(2, 20); // total bet 40
    struct Case {
        CravennelProbe::Window window;
        int64_t paid;
    };
    // Reels 1 and 2 never match, so no line pays: octopus, crab, lobster, octopus, crab.
    const int o = Octopus, k = Crab, l = Lobster;
    // At a total bet of 40 the pays work out as 2 scatters x2 = 80, 3 x10 = 400, 4 x30 = 1200 and
    // 5 x100 = 4000. The last window has two scatters on reel 4, six in all, and is held to the
    // pay for five.
    for (const Case& c : {Case{{{{S, k, l, o, k}, {o, k, l, o, k}, {o, k, l, o, k}}}, 0},
                          Case{{{{S, k, l, o, k}, {o, S, l, o, k}, {o, k, l, o, k}}}, 80},
                          Case{{{{S, k, l, o, k}, {o, S, l, o, k}, {o, k, S, o, k}}}, 400},
                          Case{{{{S, k, l, o, S}, {o, S, l, o, k}, {o, k, S, o, k}}}, 1200},
                          Case{{{{S, k, l, o, S}, {o, S, l, S, k}, {o, k, S, o, k}}}, 4000},
                          Case{{{{S, k, l, o, S}, {o, S, l, S, k}, {o, k, S, S, k}}}, 4000}}) {
        m->SetWindow(c.window);
        EXPECT_EQ(m->RunEvaluation(), c.paid);
        // One scatter pays nothing and must leave no record at all, so the checks on the first
        // record are skipped.
        if (c.paid == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        // An ASSERT, because the lines below index the first record. The size of 1 also shows that
        // the scatters are paid together as one win, not one by one.
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + FormatMoney(static_cast<int>(c.paid), MoneyFormatUnitsNoSymbol));
    }
}

// Stops in row 1 read off the strips by hand; 5 lines (the three rows and the two V lines) at 1.
TEST(VideoSlotCravennelTest, FixedStopsPayTheHandWorkedWindowsOfEachWorld) {
    struct Case {
        int world;
        CravennelProbe::Stops stops;
        CravennelProbe::Window window;
        int64_t paid;
    };
    // Stops of 0 show the same window in both worlds, but stops of 13 do not, so the second pair
    // is what tells the two sets of strips apart. With 1 on each of 5 lines the total bet is 5,
    // which makes two scatters worth 10; the last window then adds up as 40 + 2 + 10 = 52.
    const Case cases[] = {
        // Rows: octopus x4 (75), zebra x5 (100), clownfish x5 (200).
        {RealWorld, {0, 0, 0, 0, 0}, {{{1, 1, 1, 1, 6}, {7, 7, 7, 7, 7}, {3, 3, 3, 3, 3}}}, 375},
        {DreamWorld, {0, 0, 0, 0, 0}, {{{1, 1, 1, 1, 6}, {7, 7, 7, 7, 7}, {3, 3, 3, 3, 3}}}, 375},
        // Zebra x5 on row 1 (100), two scatters (2 x 5).
        {RealWorld, {13, 13, 13, 13, 13}, {{{7, 7, 7, 7, 7}, {5, 0, 0, 0, 5}, {7, 10, 10, 6, 12}}}, 110},
        // Row 1: W mermaid W → 3 mermaids (40); line 4: W starfish → 2 starfish (2); two scatters (10).
        {DreamWorld, {13, 13, 13, 13, 13}, {{{12, 5, 12, 7, 7}, {5, 2, 4, 0, 5}, {1, 10, 10, 6, 12}}}, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // The world is an option of the driver, given before the machine starts, so each case
        // needs a new driver.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<CravennelProbe>();
        m->SetBetAndLines(1, 5);
        m->ShowStops(c.stops);
        // The window is compared before the pay, so a failure shows whether the strips or the
        // evaluation went wrong.
        EXPECT_EQ(m->GetWindow(), c.window);
        EXPECT_EQ(m->RunEvaluation(), c.paid);
    }
}

TEST(VideoSlotCravennelTest, PufferBonusNeedsBonus2OnReels2To4AndWinsOverBubbleSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    const int x = Crab, y = Lobster;
    // Bonus2 on reels 2, 3, 4 (any rows) and three Bonus1 on line 1: both conditions hold; the
    // engine checks the bonus game first.
    m->SetWindow({{{x, B2, y, x, y}, {B1, B1, B1, B2, y}, {x, y, B2, y, x}}});
    EXPECT_TRUE(m->BonusGameTriggers());
    EXPECT_TRUE(m->InGameTriggers());
    // InGameTriggers leaves the length of the Bonus1 run behind, so the run is read after that
    // call.
    EXPECT_EQ(m->GetTriggerRun(), 3);
    // Bonus2 missing from reel 4, or standing on reels 1, 2, 3 instead.
    m->SetWindow({{{x, B2, y, x, y}, {y, x, B2, x, y}, {x, y, x, y, B2}}});
    // This window still holds three Bonus2, on reels 2, 3 and 5, so a plain count of them would
    // wrongly trigger.
    EXPECT_FALSE(m->BonusGameTriggers());
    m->SetWindow({{{B2, B2, B2, x, y}, {y, x, y, x, y}, {x, y, x, y, x}}});
    EXPECT_FALSE(m->BonusGameTriggers());
    // A wild does not stand in for Bonus2.
    m->SetWindow({{{x, B2, W, B2, y}, {y, x, y, x, y}, {x, y, x, y, x}}});
    EXPECT_FALSE(m->BonusGameTriggers());
}

// A losing window has to report a run of 0, not the length it reached before breaking off.
TEST(VideoSlotCravennelTest, BubbleSpinsNeedARunOfThreeBonus1WithoutWilds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    const int x = Crab, y = Lobster;
    struct Case {
        CravennelProbe::Window window;
        bool triggers;
        int run;
    };
    // In the first window the wild ends the run after one Bonus1. The second has three Bonus1 on
    // its line, but the crab on reel 3 cuts the run at two. The winning windows give 4, 5 and 3,
    // the lengths that later choose the prize row.
    for (const Case& c : {Case{{{{x, y, x, y, x}, {B1, W, B1, x, y}, {y, x, y, x, y}}}, false, 0},
                          Case{{{{x, y, x, y, x}, {B1, B1, x, B1, y}, {y, x, y, x, y}}}, false, 0},
                          Case{{{{B1, B1, B1, B1, x}, {y, x, y, x, y}, {y, x, y, x, y}}}, true, 4},
                          Case{{{{x, y, x, y, x}, {y, x, y, x, y}, {B1, B1, B1, B1, B1}}}, true, 5},
                          // line 4 (rows 1, 2, 3, 2, 1)
                          Case{{{{B1, y, x, y, x}, {y, B1, y, x, y}, {x, x, B1, x, y}}}, true, 3}}) {
        // Reset first, so that the run read below belongs to this window and not to the case
        // before it.
        m->SetTriggerRun(0);
        m->SetWindow(c.window);
        EXPECT_EQ(m->InGameTriggers(), c.triggers);
        EXPECT_EQ(m->GetTriggerRun(), c.run);
    }
}

TEST(VideoSlotCravennelTest, FeatureRecordsCarryTheTotals) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    const int x = Crab, y = Lobster;
    // Four Bonus1 on the bottom row give the record a line and a count to find.
    m->SetWindow({{{x, y, x, y, x}, {y, x, y, x, y}, {B1, B1, B1, B1, x}}});
    m->SetInGameTotal(1234);
    // The line and count come from the window on show, while the amount is the total set above,
    // not a line pay.
    const WinRecord bubbles = m->FeatureWin(B1);
    EXPECT_EQ(bubbles.kind, WinKindPayline);
    EXPECT_EQ(bubbles.line, 2); // line 3 is row 3
    EXPECT_EQ(bubbles.count, 4);
    EXPECT_EQ(bubbles.symbols, std::vector<int32_t>{B1});
    EXPECT_EQ(bubbles.amount, 1234);
    EXPECT_EQ(bubbles.text, "In Game Bonus Paid:1,234");
    // No Bonus2 stands in this window, so the puffer record rests on its total alone: it names no
    // line (-1) and no count (0).
    m->SetBonusTotal(60);
    const WinRecord puffer = m->FeatureWin(B2);
    EXPECT_EQ(puffer.kind, WinKindScatterAnywhere);
    EXPECT_EQ(puffer.line, -1);
    EXPECT_EQ(puffer.count, 0);
    EXPECT_EQ(puffer.symbols, std::vector<int32_t>{B2});
    EXPECT_EQ(puffer.amount, 60);
    EXPECT_EQ(puffer.text, "Bonus Paid:60");
}

TEST(VideoSlotCravennelTest, DeveloperOutcomesFollowTheSharedTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    // One row for each of the outcomes 2, 3 and 4, with a stop for each reel; -1 marks a reel
    // whose stop is not fixed, which only has to lie on the strip of 64.
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            // Read once into a local, so that both bounds below test the same stop.
            const int stop = m->TableStop(reel);
            if (fixed[outcome - 2][reel] >= 0)
                EXPECT_EQ(stop, fixed[outcome - 2][reel]);
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    }
}

// The prize table holds rows for runs 3, 4 and 5: run 5 at 2 a line, the picked wild and two more
// wilds among the nine cells pay 3 x 120 x 2.
TEST(VideoSlotCravennelTest, BubblePrizesReadTheRowOfTheTriggerRun) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    struct Case {
        int run, symbol, prize;
    };
    // The same symbol pays more with a longer run: the wild goes 50, 60, 120. Plus3 carries no
    // prize of its own, and runs of 2 and 6, on either side of the table, must give 0 instead of
    // reading past its rows.
    for (const Case& c : {Case{3, Lobster, 2}, Case{3, W, 50}, Case{4, Zebra, 40}, Case{4, W, 60}, Case{5, Lobster, 10},
                          Case{5, W, 120}, Case{5, Plus3, 0}, Case{2, W, 0}, Case{6, W, 0}}) {
        m->SetTriggerRun(c.run);
        EXPECT_EQ(m->GetBubblePrize(c.symbol), c.prize) << c.run << " " << c.symbol;
    }
    m->SetTriggerRun(5);
    // No bet is set in this test: GetBubblePrize returns the bare table figure, and the count of
    // wilds and the 2 a line are multiplied in here.
    EXPECT_EQ(3 * m->GetBubblePrize(W) * 2, 720);
}
