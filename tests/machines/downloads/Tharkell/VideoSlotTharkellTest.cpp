// The Tharkell machine's rules: its settings and tables as loaded, the line rule as a table of
// hand-worked lines at several bets, the wild-win flag, the scatter table, five wilds on a line with
// their scatter pay, fixed stops of each money world in the base game and in free spins with their
// wins worked by hand, and the developer outcome's stops.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "TharkellProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct WinSeen {
    int line; // 1-based
    int symbol;
    int count;
    int amount;
};

std::vector<WinSeen> LineWins(const TharkellProbe& m) {
    std::vector<WinSeen> seen;
    for (const WinRecord& w : m.GetWins())
        if (w.kind == WinKindPayline) seen.push_back({w.line + 1, w.symbols.at(0), w.count, w.amount});
    return seen;
}

int64_t ScatterWin(const TharkellProbe& m) {
    int64_t total = 0;
    for (const WinRecord& w : m.GetWins())
        if (w.kind == WinKindScatterAnywhere) total += w.amount;
    return total;
}

bool operator==(const WinSeen& a, const WinSeen& b) {
    return a.line == b.line && a.symbol == b.symbol && a.count == b.count && a.amount == b.amount;
}

void PrintTo(const WinSeen& w, std::ostream* os) {
    *os << "line " << w.line << ": " << w.count << " of " << w.symbol << " pay " << w.amount;
}

} // namespace

TEST(VideoSlotTharkellTest, SettingsAndSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    EXPECT_EQ(m->GetGameId(), 32);
    EXPECT_EQ(m->GetMachineName(), "Tharkell");
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(m->GetIntroStage(), 0);
    for (int s = 0; s < 19; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W || s == WS) << s;
        EXPECT_EQ(m->IsScatter(s), s == W || s == WS) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Sp) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s)) << s;
        EXPECT_FALSE(m->IsInGameBonusSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Sp);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWildSymbol(), WS) << "the skeleton wild in free spins";
    EXPECT_EQ(m->GetScatterSymbol(), W);
    m->SetInFreeSpins(false);
    // The pay table as the pay charts print it; the skeletons pay as their live selves.
    const int rows[][4] = {{Bronto, 10, 20, 30}, {Dimetro, 5, 10, 15}, {Nest, 5, 10, 15},   {Para, 2, 4, 6},
                           {Ptero, 10, 20, 30},  {Raptor, 30, 60, 90}, {Stego, 20, 40, 60}, {Trike, 150, 300, 450},
                           {W, 300, 1500, 3500}, {Sp, 0, 0, 0}};
    const int skeleton[] = {BrontoS, DimetroS, NestS, ParaS, PteroS, RaptorS, StegoS, TrikeS, WS, -1};
    for (size_t i = 0; i < 10; ++i) {
        for (int count = 1; count <= 5; ++count) {
            const int pay = count < 3 ? 0 : rows[i][count - 2];
            EXPECT_EQ(m->GetPay(rows[i][0], count), pay) << rows[i][0] << " x" << count;
            if (skeleton[i] >= 0) {
                EXPECT_EQ(m->GetPay(skeleton[i], count), pay) << skeleton[i] << " x" << count;
            }
        }
    }
    EXPECT_EQ(m->GetPay(19, 5), 0) << "rows past the skeletons stay as the engine leaves them";
}

class TharkellLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(TharkellLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<TharkellProbe>(), GetParam(), {1, 2, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(Lines, TharkellLineTest,
                         ::testing::Values(
                             // Three wilds (300) tie four Trikes (300): the tie goes to the Trike.
                             LinePayCase{"three wilds, Trike, Bronto", {W, W, W, Trike, Bronto}, 300, Trike, 4},
                             // Four wilds (1500) beat five Parasaurs (6).
                             LinePayCase{"four wilds and a Parasaur", {W, W, W, W, Para}, 1500, W, 4},
                             LinePayCase{"five wilds", {W, W, W, W, W}, 3500, W, 5},
                             // Three wilds (300) beat five Raptors (90).
                             LinePayCase{"three wilds and Raptors", {W, W, W, Raptor, Raptor}, 300, W, 3},
                             // Two wilds pay nothing: four Raptors (60).
                             LinePayCase{"two wilds and Raptors", {W, W, Raptor, Raptor, Nest}, 60, Raptor, 4},
                             LinePayCase{"a wild and two Raptors", {W, Raptor, Raptor, Para, Para}, 30, Raptor, 3},
                             LinePayCase{"wilds among Pteros", {Ptero, W, Ptero, W, Ptero}, 30, Ptero, 5},
                             LinePayCase{"a wild after three Trikes", {Trike, Trike, Trike, W, Ptero}, 300, Trike, 4},
                             LinePayCase{"three Brontos", {Bronto, Bronto, Bronto, Nest, Nest}, 10, Bronto, 3},
                             LinePayCase{"four Dimetros", {Dimetro, Dimetro, Dimetro, Dimetro, Nest}, 10, Dimetro, 4},
                             LinePayCase{"five Stegos", {Stego, Stego, Stego, Stego, Stego}, 60, Stego, 5},
                             LinePayCase{"five Parasaurs", {Para, Para, Para, Para, Para}, 6, Para, 5},
                             // Two of a kind pay nothing.
                             LinePayCase{"two Trikes", {Trike, Trike, Nest, Nest, Nest}, 0, -1, 0},
                             // The Special pays nothing, wilds or not, and ends no run of wilds worth paying here.
                             LinePayCase{"two wilds and Specials", {W, W, Sp, Trike, Trike}, 0, -1, 0},
                             LinePayCase{"a Special and wilds", {Sp, W, W, Nest, Nest}, 0, -1, 0},
                             // The skeletons pay as their live selves; the skeleton wild stands in too.
                             LinePayCase{
                                 "BrontoSkels and skeleton wilds", {BrontoS, WS, WS, BrontoS, BrontoS}, 30, BrontoS, 5},
                             LinePayCase{"three TrikeSkels", {TrikeS, TrikeS, TrikeS, NestS, NestS}, 150, TrikeS, 3}),
                         CaseNameOf<LinePayCase>);

// Who sets the wild-win flag: a line symbol's pay that a wild helped make; never the wilds' own pay.
TEST(VideoSlotTharkellTest, TheWildWinFlagFollowsTheLineSymbolsPayWithAWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        TharkellProbe::Stops symbols;
        bool flag;
    };
    const Case cases[] = {
        {{W, W, W, Trike, Bronto}, true}, // the tie goes to the Trike, a wild helped
        {{W, W, W, W, Para}, false},      // the wilds' own pay
        {{W, W, W, W, W}, false},
        {{Bronto, Bronto, Bronto, Nest, Nest}, false},
        {{Ptero, W, Ptero, Nest, Nest}, true},
        {{W, W, Sp, Trike, Trike}, false}, // nothing paid
    };
    for (const Case& c : cases) {
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.flag) << c.symbols[0] << " " << c.symbols[3];
    }
}

// The wilds in view, wherever they stand, pay 0, 0, 3, 15 and 90 total bets for 1..5 and 90 for
// more; in free spins the skeleton wild counts, times the round's multiplier.
TEST(VideoSlotTharkellTest, WildsInViewPayTheScatterTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    const TharkellProbe::Window none{
        {{Para, Nest, Sp, Nest, Para}, {Nest, Para, Nest, Para, Nest}, {Para, Nest, Para, Nest, Para}}};
    const int cells[][2] = {{0, 0}, {2, 4}, {1, 2}, {0, 3}, {2, 1}, {1, 0}, {2, 2}};
    const int64_t perTotalBet[] = {0, 0, 0, 3, 15, 90, 90, 90};
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 20);
        TharkellProbe::Window window = none;
        for (int wilds = 0; wilds <= 7; ++wilds) {
            if (wilds > 0) window[cells[wilds - 1][0]][cells[wilds - 1][1]] = W;
            m->SetWindow(window);
            EXPECT_EQ(m->RunScatters(), perTotalBet[wilds] * 20 * bet) << wilds << " wilds at bet " << bet;
            if (perTotalBet[wilds] > 0) {
                const WinRecord& w = m->GetWins().at(0);
                EXPECT_EQ(w.kind, WinKindScatterAnywhere);
                EXPECT_EQ(w.count, wilds);
                EXPECT_EQ(w.symbols, std::vector<int32_t>{W});
                EXPECT_EQ(w.text, "Scatter Paid:" + FormatMoney(w.amount, MoneyFormatUnitsNoSymbol));
            }
        }
    }
    // Three skeleton wilds in a round at x3: 3 x 20 x 3.
    TharkellProbe::Window skeletons{
        {{ParaS, WS, NestS, WS, ParaS}, {NestS, ParaS, NestS, ParaS, NestS}, {ParaS, NestS, WS, NestS, ParaS}}};
    m->SetBetAndLines(1, 20);
    m->SetWindow(skeletons);
    m->SetInFreeSpins(true);
    m->SetMultiplierForTest(3);
    EXPECT_EQ(m->RunScatters(), 180);
    m->SetInFreeSpins(false);
    EXPECT_EQ(m->RunScatters(), 60) << "the multiplier counts in free spins only";
}

// Five wilds along line 1 (row 2), every other cell a Special: no other line pays (a Special pays
// nothing and two wilds before it pay nothing), so the spin pays 3500 on the line and 90 total bets
// for the five wilds in view.
TEST(VideoSlotTharkellTest, FiveWildsOnALinePayTheirRowAndTheFiveScatterPay) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    m->SetWindow({{{Sp, Sp, Sp, Sp, Sp}, {W, W, W, W, W}, {Sp, Sp, Sp, Sp, Sp}}});
    for (int bet : {1, 2}) {
        m->SetBetAndLines(bet, 20);
        EXPECT_EQ(m->RunEvaluation(), (3500 + 90 * 20) * bet);
        EXPECT_EQ(LineWins(*m), (std::vector<WinSeen>{{1, W, 5, 3500 * bet}}));
        EXPECT_EQ(ScatterWin(*m), 90 * 20 * bet);
    }
}

// Real World main strips, stops 17, 10, 4, 10, 43 in row 1 (read off the strips):
//   row 1:  Dimetro  Parasaur  Stego    Parasaur  Stego
//   row 2:  Wild     Stego     Ptero    Stego     Dimetro
//   row 3:  Trike    Wild      Nest     Wild      Ptero
// Line 9 (rows 2 3 2 1 2): Wild, Wild, Ptero, Parasaur: three Pteros, 10 (two wilds pay nothing).
// Line 13 (rows 2 3 3 3 2): Wild, Wild, Nest, Wild, Dimetro: four Nests, 10.
// Line 18 (rows 2 2 1 2 2): Wild, Stego, Stego, Stego, Dimetro: four Stegos, 40.
// Every other line stops at two of a kind or less. Three wilds in view: 3 x the total bet (60).
// Dream World main strips, stops 8, 25, 29, 46, 9 (reel 3's stop 29 is a wild in this world only):
//   row 1:  Ptero    Raptor    Wild     Dimetro   Wild
//   row 2:  Wild     Nest      Parasaur Trike     Parasaur
//   row 3:  Parasaur Bronto    Nest     Parasaur  Stego
// Line 12 (rows 2 1 1 1 2): Wild, Raptor, Wild, Dimetro: three Raptors, 30.
// Lines 18 and 19 (rows 2 2 1/3 2 2): Wild, Nest, Wild / Nest, Trike: three Nests, 5 each.
// Three wilds in view: 60.
TEST(VideoSlotTharkellTest, FixedStopsOfEachWorldPayTheirHandWorkedWins) {
    struct Case {
        int world;
        TharkellProbe::Stops stops;
        TharkellProbe::Window window;
        std::vector<WinSeen> wins; // at one credit a line
        int64_t scatter;
    };
    const Case cases[] = {
        {RealWorld,
         {17, 10, 4, 10, 43},
         {{{Dimetro, Para, Stego, Para, Stego}, {W, Stego, Ptero, Stego, Dimetro}, {Trike, W, Nest, W, Ptero}}},
         {{9, Ptero, 3, 10}, {13, Nest, 4, 10}, {18, Stego, 4, 40}},
         60},
        {DreamWorld,
         {8, 25, 29, 46, 9},
         {{{Ptero, Raptor, W, Dimetro, W}, {W, Nest, Para, Trike, Para}, {Para, Bronto, Nest, Para, Stego}}},
         {{12, Raptor, 3, 30}, {18, Nest, 3, 5}, {19, Nest, 3, 5}},
         60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world == DreamWorld ? "Dream World" : "Real World");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<TharkellProbe>();
        ASSERT_EQ(m->GetMoneyWorld(), c.world);
        m->ShowStops(c.stops);
        EXPECT_EQ(m->GetWindow(), c.window);
        for (int bet : {1, 4}) {
            SCOPED_TRACE("bet " + std::to_string(bet));
            m->SetBetAndLines(bet, 20);
            m->ClearWildWinFlag();
            int64_t total = c.scatter * bet;
            std::vector<WinSeen> expected = c.wins;
            for (WinSeen& w : expected) {
                w.amount *= bet;
                total += w.amount;
            }
            EXPECT_EQ(m->RunEvaluation(), total);
            EXPECT_EQ(LineWins(*m), expected);
            EXPECT_EQ(ScatterWin(*m), c.scatter * bet);
            EXPECT_TRUE(m->WildWinFlag()) << "wilds helped the lines";
            EXPECT_FALSE(m->CheckFreeSpinsTrigger()) << "no Special on reel 3";
        }
    }
}

// The free-spin strips, in a round whose multiplier the test sets.
// Real World, stops 16, 41, 8, 39, 21:
//   row 1:  BrontoSkel   RaptorSkel  PteroSkel  WildSkel   ParasaurSkel
//   row 2:  DimetroSkel  NestSkel    WildSkel   ParasaurSkel ParasaurSkel
//   row 3:  WildSkel     StegoSkel   ParasaurSkel RaptorSkel BrontoSkel
// Line 7 (rows 3 3 2 1 1): WildSkel, StegoSkel, WildSkel, WildSkel, ParasaurSkel: four StegoSkels, 40.
// Line 11 (rows 3 3 2 3 3): WildSkel, StegoSkel, WildSkel, RaptorSkel: three StegoSkels, 20.
// Line 15 (rows 3 2 2 2 3): WildSkel, NestSkel, WildSkel, ParasaurSkel: three NestSkels, 5.
// Three skeleton wilds in view: 60. At x3 (a 3X round) every win is three times that: 375.
// Dream World, stops 18, 38, 63, 11, 14 (reel 2's stop 39 is a skeleton wild in this world only):
//   row 1:  WildSkel     DimetroSkel StegoSkel  StegoSkel  DimetroSkel
//   row 2:  TrikeSkel    WildSkel    BrontoSkel WildSkel   RaptorSkel
//   row 3:  NestSkel     ParasaurSkel RaptorSkel ParasaurSkel BrontoSkel
// Line 4 (rows 1 2 3 2 1): WildSkel, WildSkel, RaptorSkel, WildSkel, DimetroSkel: four RaptorSkels, 60.
// Line 14 (rows 1 2 2 2 1): four BrontoSkels, 20. Line 20 (rows 1 2 1 2 1): four StegoSkels, 40.
// Three skeleton wilds: 60. At x2 (the second spin of a growing round): 360.
TEST(VideoSlotTharkellTest, FixedStopsOfTheFreeSpinStripsPayTheirHandWorkedWinsTimesTheMultiplier) {
    struct Case {
        int world;
        int kind;
        int multiplier;
        TharkellProbe::Stops stops;
        TharkellProbe::Window window;
        std::vector<WinSeen> wins; // at x1, one credit a line
        int64_t scatter;
    };
    const Case cases[] = {
        {RealWorld,
         VideoSlotTharkellTables::ThreeXSpins,
         3,
         {16, 41, 8, 39, 21},
         {{{BrontoS, RaptorS, PteroS, WS, ParaS},
           {DimetroS, NestS, WS, ParaS, ParaS},
           {WS, StegoS, ParaS, RaptorS, BrontoS}}},
         {{7, StegoS, 4, 40}, {11, StegoS, 3, 20}, {15, NestS, 3, 5}},
         60},
        {DreamWorld,
         VideoSlotTharkellTables::IncreasingXSpins,
         2,
         {18, 38, 63, 11, 14},
         {{{WS, DimetroS, StegoS, StegoS, DimetroS},
           {TrikeS, WS, BrontoS, WS, RaptorS},
           {NestS, ParaS, RaptorS, ParaS, BrontoS}}},
         {{4, RaptorS, 4, 60}, {14, BrontoS, 4, 20}, {20, StegoS, 4, 40}},
         60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world == DreamWorld ? "Dream World" : "Real World");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<TharkellProbe>();
        m->LoadFreeSpinReelStrips();
        m->ShowStops(c.stops);
        EXPECT_EQ(m->GetWindow(), c.window);
        m->SetRoundForTest(c.kind, 2);
        m->SetInFreeSpins(true);
        m->SetMultiplierForTest(c.multiplier);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger()) << "no round starts another";
        for (int bet : {1, 2}) {
            SCOPED_TRACE("bet " + std::to_string(bet));
            m->SetBetAndLines(bet, 20);
            int64_t total = c.scatter * bet * c.multiplier;
            std::vector<WinSeen> expected = c.wins;
            for (WinSeen& w : expected) {
                w.amount *= bet * c.multiplier;
                total += w.amount;
            }
            EXPECT_EQ(m->RunEvaluation(), total);
            EXPECT_EQ(LineWins(*m), expected);
            EXPECT_EQ(ScatterWin(*m), c.scatter * bet * c.multiplier);
        }
    }
}

// Developer outcome 2 (key 1) stops the reels at 9, 9, 9, 4, 0: in the Real World wilds on reels 1,
// 2 and 5 and the Special on reel 3, a round. Any other outcome draws its stops.
//   row 1:  Wild      Wild      Special   Parasaur  Bronto
//   row 2:  Parasaur  Parasaur  Parasaur  Ptero     Wild
//   row 3:  Stego     Stego     Stego     Nest      Ptero
TEST(VideoSlotTharkellTest, DeveloperOutcomeTwoStopsOnARoundInTheRealWorld) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    m->SetForcedOutcome(2);
    TharkellProbe::Stops stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
    EXPECT_EQ(stops, (TharkellProbe::Stops{9, 9, 9, 4, 0}));
    m->ShowStops(stops);
    EXPECT_EQ(m->GetWindow(),
              (TharkellProbe::Window{
                  {{W, W, Sp, Para, Bronto}, {Para, Para, Para, Ptero, W}, {Stego, Stego, Stego, Nest, Ptero}}}));
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    m->SetForcedOutcome(3);
    bool anyOther = false;
    for (int i = 0; i < 20; ++i) {
        const int stop = m->GetForcedStop(0);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
        anyOther = anyOther || stop != 9;
    }
    EXPECT_TRUE(anyOther) << "outcome 3 draws its stops";
}

// The round's summary record for the Special: the whole total in its text, its low 32 bits as the
// amount, the Special and the wild as its symbols; nothing for any other symbol.
TEST(VideoSlotTharkellTest, TheRoundsSummaryRecordCarriesItsTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    m->SetFreeSpinTotal(1250);
    WinRecord record = m->MakeFeatureWin(Sp);
    EXPECT_EQ(record.kind, WinKindScatterAnywhere);
    EXPECT_EQ(record.line, -1);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.amount, 1250);
    EXPECT_EQ(record.symbols, (std::vector<int32_t>{Sp, W}));
    EXPECT_EQ(record.text, "Free Spins Paid:1,250");
    m->SetFreeSpinTotal(5000000000LL);
    record = m->MakeFeatureWin(Sp);
    EXPECT_EQ(record.amount, static_cast<int32_t>(5000000000LL & 0xFFFFFFFFLL));
    EXPECT_EQ(record.text, "Free Spins Paid:5,000,000,000");
    EXPECT_EQ(m->MakeFeatureWin(W), WinRecord{});
    EXPECT_EQ(m->MakeFeatureWin(Bronto), WinRecord{});
}

// Every reel's stop delay is drawn among 250, 350, 450, 550 and 650 ms, in the base game too.
TEST(VideoSlotTharkellTest, StopDelaysAreDrawnInStepsOfAHundred) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    std::set<int> delays;
    for (int i = 0; i < 200; ++i)
        delays.insert(m->GetReelStopDelay(i % 5));
    EXPECT_EQ(delays, (std::set<int>{250, 350, 450, 550, 650}));
}
