// VideoSlotGilvane without a window: its tables and symbol roles, the line rule of both games
// against pays typed by hand from the pay chart, fixed stops of both money worlds (base game and free
// spins) with their wins worked by hand, the free-spin trigger, the hearts that add spins, and the
// developer outcomes.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "GilvaneProbe.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int Bonus = 10;
constexpr int Heart = 11;
constexpr int FreeWild = 12;
constexpr int Wild = 13;

// The pay chart, typed by hand: credits per credit bet for 1..5 of a kind.
constexpr int64_t Pays[14][5] = {
    {0, 0, 10, 50, 125},  {0, 0, 15, 75, 325}, {0, 4, 50, 300, 1500},    {0, 0, 5, 25, 100},       {0, 0, 5, 40, 100},
    {0, 0, 15, 100, 750}, {0, 2, 5, 25, 100},  {0, 0, 5, 25, 100},       {0, 0, 5, 25, 100},       {0, 0, 15, 70, 225},
    {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},     {0, 10, 150, 1500, 3000}, {0, 10, 150, 1500, 3000},
};

TEST(VideoSlotGilvaneTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    EXPECT_EQ(m->GetGameId(), 107);
    EXPECT_EQ(m->GetMachineName(), "Gilvane");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(GetStatsRecordSize(107), VideoSlotGilvane::StatsRecordSize);
    for (int s = 0; s < 14; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << s << " x" << count;
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free spins" : "base game");
        m->SetInFreeSpinsForTest(free, free ? 3 : 0);
        for (int s = 0; s < 14; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(m->IsWild(s), s == (free ? FreeWild : Wild));
            EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Bonus);
            EXPECT_FALSE(m->IsScatter(s));
            EXPECT_FALSE(m->IsBonusGameSymbol(s));
            EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        }
        EXPECT_EQ(m->GetWildSymbol(), free ? FreeWild : Wild);
        EXPECT_EQ(m->GetJackpotSymbol(), free ? FreeWild : Wild);
        EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
        EXPECT_EQ(m->GetScatterSymbol(), -1);
        EXPECT_EQ(m->GetBonusGameSymbol(), -1);
        EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    }
}

// The printed strips read back at a few stops, the Dream World's differences exactly where they are,
// and the shape: no heart or free-spin wild on the main strips, no Bonus or base-game wild on the
// free-spin strips.
TEST(VideoSlotGilvaneTest, StripsOfBothWorldsAndOfTheFreeSpins) {
    struct Spot {
        int reel, stop, symbol;
    };
    const Spot main[] = {{0, 0, 2},      {0, 3, Bonus}, {0, 33, Wild},  {1, 14, Bonus}, {2, 26, 1}, {3, 11, 7},
                         {3, 26, Bonus}, {4, 17, 7},    {4, 28, Bonus}, {4, 33, 4},     {4, 63, 1}};
    const Spot free[] = {{0, 3, Heart}, {0, 33, FreeWild}, {1, 14, 3},        {1, 33, 1},
                         {3, 26, 3},    {3, 33, 2},        {4, 28, FreeWild}, {4, 55, Heart}};
    const Spot dreamMain[] = {{0, 18, Wild}, {1, 28, Wild}, {2, 26, Wild}, {3, 28, Wild},
                              {3, 42, 7},    {4, 23, Wild}, {4, 34, Wild}, {4, 42, Wild}};
    const Spot dreamFree[] = {{1, 18, FreeWild}, {2, 16, Heart}, {3, 18, FreeWild}};
    int mainStrips[2][5][64];
    int freeStrips[2][5][64];
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world == RealWorld ? "Real World" : "Dream World");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<GilvaneProbe>();
        for (const Spot& s : main) {
            const bool changed = world == DreamWorld && s.reel == 2 && s.stop == 26;
            if (!changed) {
                EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.symbol) << s.reel << " " << s.stop;
            }
        }
        for (int r = 0; r < 5; ++r)
            for (int stop = 0; stop < 64; ++stop) {
                mainStrips[world][r][stop] = m->GetReelStrip(r, stop);
                EXPECT_NE(mainStrips[world][r][stop], Heart);
                EXPECT_NE(mainStrips[world][r][stop], FreeWild);
            }
        m->LoadFreeSpinReelStrips();
        for (const Spot& s : free)
            EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.symbol) << s.reel << " " << s.stop;
        for (int r = 0; r < 5; ++r)
            for (int stop = 0; stop < 64; ++stop) {
                freeStrips[world][r][stop] = m->GetReelStrip(r, stop);
                EXPECT_NE(freeStrips[world][r][stop], Bonus);
                EXPECT_NE(freeStrips[world][r][stop], Wild);
            }
    }
    auto differences = [](const int(&a)[5][64], const int(&b)[5][64]) {
        std::vector<std::array<int, 3>> d;
        for (int r = 0; r < 5; ++r)
            for (int stop = 0; stop < 64; ++stop)
                if (a[r][stop] != b[r][stop]) d.push_back({r, stop, b[r][stop]});
        return d;
    };
    std::vector<std::array<int, 3>> expected;
    for (const Spot& s : dreamMain)
        expected.push_back({s.reel, s.stop, s.symbol});
    EXPECT_EQ(differences(mainStrips[RealWorld], mainStrips[DreamWorld]), expected);
    expected.clear();
    for (const Spot& s : dreamFree)
        expected.push_back({s.reel, s.stop, s.symbol});
    EXPECT_EQ(differences(freeStrips[RealWorld], freeStrips[DreamWorld]), expected);
}

struct LineCase {
    const char* name;
    bool freeSpins;
    std::array<int, 5> symbols;
    int64_t perCredit; // from the pay chart by hand (0: no win)
    int symbol;
    int count;
    bool wildFlag; // a wild helped the line symbol's win
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class GilvaneLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(GilvaneLineTest, PaysAsTheChartSays) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    m->SetInFreeSpinsForTest(c.freeSpins, c.freeSpins ? 4 : 0);
    for (int bet : {1, 5}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        const int64_t expected = c.perCredit * bet;
        m->ClearWildWinFlag();
        m->SetBetAndLines(bet, 25);
        m->RunLine(c.symbols, 6);
        if (expected == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 6);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(w.amount, expected);
        EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
        const std::vector<int32_t> symbols(c.symbols.begin(), c.symbols.end());
        EXPECT_EQ(m->EvaluateLineSymbols(symbols, 6, bet), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GilvaneLineTest,
    testing::Values(
        // Base game.
        LineCase{"TwoDiamonds", false, {2, 2, 5, 6, 7}, 4, 2, 2, false},
        LineCase{"TwoNines", false, {6, 6, 0, 1, 3}, 2, 6, 2, false},
        LineCase{"TwoAcesNothing", false, {0, 0, 5, 6, 7}, 0, -1, 0, false},
        // The Bonus takes the line symbol's part and pays nothing: the two wilds' 10 pays.
        LineCase{"WildWildBonus", false, {Wild, Wild, Bonus, 0, 1}, 10, Wild, 2, false},
        LineCase{"BonusBonusBonus", false, {Bonus, Bonus, Bonus, 1, 2}, 0, -1, 0, false},
        LineCase{"FiveWilds", false, {Wild, Wild, Wild, Wild, Wild}, 3000, Wild, 5, false},
        // Four wilds' 1500 beat five Jacks' 100; three wilds' 150 lose to four Diamonds' 300.
        LineCase{"FourWildsAndAJack", false, {Wild, Wild, Wild, Wild, 3}, 1500, Wild, 4, false},
        LineCase{"ThreeWildsAndADiamond", false, {Wild, Wild, Wild, 2, 6}, 300, 2, 4, true},
        LineCase{"AceWildAceAce", false, {0, Wild, 0, 0, 4}, 50, 0, 4, true},
        LineCase{"FiveLoveStruck", false, {5, 5, 5, 5, 5}, 750, 5, 5, false},
        // The free spins' wild is no wild in the base game.
        LineCase{"FreeSpinWildInTheBaseGame", false, {FreeWild, 0, 0, 4, 5}, 0, -1, 0, false},
        // Free spins: double, four times with a wild; the leading wilds' own pay doubles.
        LineCase{"FreeAceAceAce", true, {0, 0, 0, 5, 6}, 20, 0, 3, false},
        LineCase{"FreeWildAceAce", true, {FreeWild, 0, 0, 5, 6}, 40, 0, 3, true},
        LineCase{"FreeWildWildJackTieGoesToJack", true, {FreeWild, FreeWild, 3, 5, 6}, 20, 3, 3, true},
        LineCase{"FreeTwoDiamonds", true, {2, 2, 5, 6, 7}, 8, 2, 2, false},
        LineCase{"FreeFiveWilds", true, {FreeWild, FreeWild, FreeWild, FreeWild, FreeWild}, 6000, FreeWild, 5, false},
        LineCase{"FreeThreeWildsAndADiamond", true, {FreeWild, FreeWild, FreeWild, 2, 6}, 1200, 2, 4, true},
        LineCase{"FreeWildsThenHeart", true, {FreeWild, FreeWild, Heart, 0, 1}, 20, FreeWild, 2, false},
        // The base game's wild is no wild in free spins.
        LineCase{"BaseWildInFreeSpins", true, {Wild, 0, 0, 4, 5}, 0, -1, 0, false}),
    Name);

// Stops chosen on the printed strips, the window and its wins worked by hand (the rows of lines 1..25
// of the three-row table):
//   Real World base game, stops 33, 15, 59, 15, 48:
//     row 1:  Wild     LoveStruck Chocolates LoveStruck Nine
//     row 2:  Ace      Chocolates Queen      Chocolates King
//     row 3:  Jack     Diamond    Ace        Diamond    Queen
//     line 16 (1,3,1,3,1): Wild, Diamond, Chocolates -> two Diamonds: 4
//     line 20 (1,2,1,2,1): Wild, Chocolates, Chocolates, Chocolates, Nine -> four Chocolates: 75
//     line 22 (1,3,3,3,1): Wild, Diamond, Ace -> two Diamonds: 4.  Total 83 a credit.
//   Dream World base game, stops 17, 10, 4, 10, 43 (reel 1 stop 18 is a Dream World wild):
//     row 1:  Diamond  Torch  Ace   Torch  Wild
//     row 2:  Wild     Ace    King  Queen  Ace
//     row 3:  Jack     Jack   Jack  Jack   King
//     line 3  (row 3): four Jacks: 25
//     line 13 (2,3,3,3,2): Wild, Jack, Jack, Jack, Ace -> four Jacks: 25
//     line 18 (2,2,1,2,2): Wild, Ace, Ace, Queen -> three Aces: 10.  Total 60 a credit (the Real
//     World's Torch in row 2 of reel 1 leaves line 3 alone: 25).
//   Real World free spin, stops 8, 1, 41, 61, 54 of the free-spin strips:
//     row 1:  Ten        LoveStruck Torch      Ace        Diamond
//     row 2:  LoveStruck Torch      Chocolates King       Heart
//     row 3:  Torch      Heart      Wild       Chocolates LoveStruck
//     line 5  (3,2,1,2,3): Torch, Torch, Torch, King -> three Torches doubled: 30
//     line 21 (3,2,3,2,3): Torch, Torch, Wild, King -> three Torches with a wild, four times: 60.
//     Total 90 a credit; two hearts add 2 spins.
//   Dream World free spin, stops 9, 43, 14, 60, 31 (reel 3 stop 16 is a Dream World heart):
//     row 1:  LoveStruck Wild   Torch      Queen Ten
//     row 2:  Torch      Ace    LoveStruck Ace   Queen
//     row 3:  Ace        King   Heart      King  King
//     line 6  (1,1,2,3,3): LoveStruck, Wild, LoveStruck, King -> 15 x 4 = 60
//     line 10 (1,1,2,1,1): LoveStruck, Wild, LoveStruck, Queen -> 60
//     line 12 (2,1,1,1,2): Torch, Wild, Torch, Queen -> 60.  Total 180 a credit; one heart, 1 spin.
TEST(VideoSlotGilvaneTest, FixedStopsOfBothWorldsAndGamesPayAsWorkedByHand) {
    struct Fixed {
        const char* name;
        int world;
        bool freeSpins;
        GilvaneProbe::Stops stops;
        GilvaneProbe::Window window;
        std::vector<std::array<int, 4>> lines; // line number, symbol, count, credits at bet 1
        int hearts;
    };
    const Fixed cases[] = {
        {"Real World base game",
         RealWorld,
         false,
         {33, 15, 59, 15, 48},
         {{{Wild, 5, 1, 5, 6}, {0, 1, 7, 1, 4}, {3, 2, 0, 2, 7}}},
         {{16, 2, 2, 4}, {20, 1, 4, 75}, {22, 2, 2, 4}},
         0},
        {"Dream World base game",
         DreamWorld,
         false,
         {17, 10, 4, 10, 43},
         {{{2, 9, 0, 9, Wild}, {Wild, 0, 4, 7, 0}, {3, 3, 3, 3, 4}}},
         {{3, 3, 4, 25}, {13, 3, 4, 25}, {18, 0, 3, 10}},
         0},
        {"Real World free spin",
         RealWorld,
         true,
         {8, 1, 41, 61, 54},
         {{{8, 5, 9, 0, 2}, {5, 9, 1, 4, Heart}, {9, Heart, FreeWild, 1, 5}}},
         {{5, 9, 3, 30}, {21, 9, 3, 60}},
         2},
        {"Dream World free spin",
         DreamWorld,
         true,
         {9, 43, 14, 60, 31},
         {{{5, FreeWild, 9, 7, 8}, {9, 0, 5, 0, 7}, {0, 4, Heart, 4, 4}}},
         {{6, 5, 3, 60}, {10, 5, 3, 60}, {12, 9, 3, 60}},
         1},
    };
    for (const Fixed& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<GilvaneProbe>();
        m->SetInFreeSpinsForTest(c.freeSpins, c.freeSpins ? 5 : 0);
        m->ShowStops(c.stops);
        ASSERT_EQ(m->GetWindow(), c.window);
        int64_t perCredit = 0;
        for (const auto& l : c.lines)
            perCredit += l[3];
        for (int bet : {1, 3}) {
            m->SetBetAndLines(bet, 25);
            EXPECT_EQ(m->RunEvaluation(), perCredit * bet);
            ASSERT_EQ(m->GetWins().size(), c.lines.size());
            for (size_t i = 0; i < c.lines.size(); ++i) {
                const WinRecord& w = m->GetWins()[i];
                EXPECT_EQ(w.line + 1, c.lines[i][0]);
                EXPECT_EQ(w.symbols, std::vector<int32_t>{c.lines[i][1]});
                EXPECT_EQ(w.count, c.lines[i][2]);
                EXPECT_EQ(w.amount, c.lines[i][3] * bet);
            }
        }
        if (!c.freeSpins) {
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            EXPECT_EQ(m->EvaluateStops(stops, 1, 25), perCredit);
            EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        } else {
            // The spin as the engine ends it: the hearts' record, then the lines; the round goes on.
            m->SetBetAndLines(1, 25);
            m->ReelsStoppedOnWindow();
            EXPECT_EQ(m->GetFreeSpinsLeft(), 5 + c.hearts);
            ASSERT_EQ(m->GetWins().size(), c.lines.size() + 1);
            EXPECT_EQ(m->GetWins()[0].text,
                      std::to_string(c.hearts) + (c.hearts == 1 ? " Spin Added" : " Spins Added"));
            EXPECT_EQ(m->PendingWin(), perCredit);
        }
    }
    // The Dream World's base-game stops in the Real World: Torch, not a wild, in row 2 of reel 1.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    m->ShowStops({17, 10, 4, 10, 43});
    m->SetBetAndLines(1, 25);
    EXPECT_EQ(m->RunEvaluation(), 25);
}

TEST(VideoSlotGilvaneTest, ThreeBonusSymbolsAnywhereStartEightFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    struct Case {
        const char* name;
        GilvaneProbe::Window window;
        bool triggers;
    };
    const Case cases[] = {
        {"two", {{{Bonus, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {0, 1, Bonus, 3, 4}}}, false},
        {"two and wilds", {{{Bonus, Wild, 2, 3, 4}, {5, 6, Wild, 8, 9}, {0, 1, Bonus, 3, 4}}}, false},
        {"three on one reel", {{{1, 2, 3, 4, Bonus}, {5, 6, 7, 8, Bonus}, {0, 1, 2, 3, Bonus}}}, true},
        {"three apart", {{{Bonus, 2, 3, 4, 5}, {5, 6, 7, Bonus, 8}, {0, 1, 2, 3, Bonus}}}, true},
        {"five", {{{Bonus, Bonus, Bonus, Bonus, Bonus}, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetInFreeSpinsForTest(false);
        m->SetFreeSpinsLeft(0);
        m->SetWindow(c.window);
        m->ClearWinList();
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.triggers);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.triggers ? 8 : 0);
        EXPECT_TRUE(m->GetWins().empty());
        // In free spins Bonus symbols start nothing.
        m->SetInFreeSpinsForTest(true, 3);
        m->SetWindow(c.window);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    }
}

// Every heart in view adds a free spin, with a record of no amount; the round goes on.
TEST(VideoSlotGilvaneTest, HeartsAddSpinsWithARecordPayingNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    struct Case {
        GilvaneProbe::Window window;
        int hearts;
        const char* text;
    };
    const Case cases[] = {
        {{{{Heart, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}}}, 1, "1 Spin Added"},
        {{{{Heart, 1, 2, 3, 4}, {5, Heart, 7, 8, 9}, {0, 1, 2, 3, Heart}}}, 3, "3 Spins Added"},
        {{{{1, 2, Heart, 4, 5}, {5, 6, Heart, 8, 9}, {0, 1, Heart, 3, 4}}}, 3, "3 Spins Added"},
        {{{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}}}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hearts);
        m->SetInFreeSpinsForTest(true, 4);
        m->SetWindow(c.window);
        m->ClearWinList();
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + c.hearts);
        if (c.hearts == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindScatterAnywhere);
        EXPECT_EQ(w.line, -1);
        EXPECT_EQ(w.count, c.hearts);
        EXPECT_EQ(w.amount, 0);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{Heart});
        EXPECT_EQ(w.text, c.text);
    }
    // Outside free spins a heart adds nothing.
    m->SetInFreeSpinsForTest(false);
    m->SetWindow(cases[1].window);
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_TRUE(m->GetWins().empty());
}

// The developer outcomes (key k gives k + 1, B gives 2): the stops shown in row 1; outcome 2 shows
// three Bonus symbols in row 1 and starts the free spins, in free spins three hearts.
TEST(VideoSlotGilvaneTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    const int fixed[3][5] = {{3, 3, 3, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 1; outcome <= 7; ++outcome)
        for (int reel = 0; reel < 5; ++reel) {
            m->SetForcedOutcome(outcome);
            const int expected = outcome >= 2 && outcome <= 4 ? fixed[outcome - 2][reel] : -1;
            SeedRandom(5);
            const uint32_t draw = RandomUInt32();
            SeedRandom(5);
            EXPECT_EQ(m->GetForcedStop(reel), expected >= 0 ? expected : static_cast<int>(draw & 63))
                << outcome << " " << reel;
        }
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver worldDriver(HeadlessOptions::Undrawn().InWorld(world));
        auto* w = worldDriver.Start<GilvaneProbe>();
        w->ShowStops({3, 3, 3, 4, 0});
        EXPECT_EQ(w->GetWindow()[0][0], Bonus);
        EXPECT_EQ(w->GetWindow()[0][1], Bonus);
        EXPECT_EQ(w->GetWindow()[0][2], Bonus);
        EXPECT_TRUE(w->CheckFreeSpinsTrigger());
        EXPECT_EQ(w->GetFreeSpinsLeft(), 8);
        w->SetInFreeSpinsForTest(true, 2);
        w->ShowStops({3, 3, 3, 4, 0});
        EXPECT_FALSE(w->CheckFreeSpinsTrigger());
        EXPECT_EQ(w->GetFreeSpinsLeft(), 5) << "three hearts";
    }
}

} // namespace
