// The Plovarin machine's base: construction without a window, its layout, symbols, pay table and
// strips of both money worlds, the developer outcomes, the line rule with its doubling wild as a
// table of cases, the Scatters, the bonus trigger and a window of each world paid line by line.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Plovarin/PlovarinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace T = VideoSlotPlovarinTables;

constexpr int G3 = T::Symbol3DGlasses;
constexpr int Ac = T::SymbolAce;
constexpr int Jk = T::SymbolJack;
constexpr int Kg = T::SymbolKing;
constexpr int Ms = T::SymbolMascot;
constexpr int Mk = T::SymbolMask;
constexpr int Qn = T::SymbolQueen;
constexpr int Cm = T::SymbolCamera;
constexpr int Sc = T::SymbolScatter;
constexpr int Bt = T::SymbolBonusTrigger;
constexpr int X2 = T::SymbolWild2X;
constexpr int W = T::SymbolWild;

struct ExpectedWin {
    int line; // 1-based, -1 the Scatters
    int symbol;
    int count;
    int64_t perCredit; // per credit bet on the line (the Scatters: for the whole bet of 20 lines at bet 1)
};

// The window's wins in list order at bets 1 and 5 on 20 lines.
void ExpectWindowPays(PlovarinProbe& m, const std::vector<ExpectedWin>& expected) {
    for (int bet : {1, 5}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m.SetBetAndLines(bet, T::LineCount);
        int64_t total = 0;
        for (const ExpectedWin& e : expected)
            total += e.perCredit * bet;
        EXPECT_EQ(m.RunEvaluation(), total);
        ASSERT_EQ(m.GetWins().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const WinRecord& w = m.GetWins()[i];
            const ExpectedWin& e = expected[i];
            SCOPED_TRACE("win " + std::to_string(i));
            const int amount = static_cast<int>(e.perCredit * bet);
            EXPECT_EQ(w.kind, e.line < 0 ? WinKindScatterAnywhere : WinKindPayline);
            EXPECT_EQ(w.line, e.line < 0 ? -1 : e.line - 1);
            ASSERT_EQ(w.symbols.size(), 1u);
            EXPECT_EQ(w.symbols[0], e.symbol);
            EXPECT_EQ(w.count, e.count);
            EXPECT_EQ(w.amount, amount);
            EXPECT_EQ(w.text,
                      (e.line < 0 ? std::string("Scatter Paid:") : "Line " + std::to_string(e.line) + " Paid:") +
                          FormatMoney(amount, MoneyFormatUnitsNoSymbol));
        }
    }
}

} // namespace

TEST(VideoSlotPlovarinTest, BuildsWithoutAWindowWithTwentyLinesOfTheThreeRowTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 119);
    EXPECT_EQ(m->GetMachineName(), "Plovarin");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetBonusState(), VideoSlotPlovarin::BonusIdle);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    const std::array<const char*, 20> rows = {"22222", "11111", "33333", "12321", "32123", "11233", "33211",
                                              "21232", "23212", "11211", "33233", "21112", "23332", "12221",
                                              "32223", "13131", "31313", "22122", "22322", "12121"};
    ASSERT_EQ(m->GetPaylines().size(), 20u);
    for (size_t l = 0; l < rows.size(); ++l)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetPaylines()[l].rows[r], rows[l][r] - '0') << "line " << l + 1 << " reel " << r + 1;
}

TEST(VideoSlotPlovarinTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 10 || s == 11) << s;
        EXPECT_EQ(m->IsScatter(s), s == 8) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 9) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 11);
    EXPECT_EQ(m->GetJackpotSymbol(), 11);
    EXPECT_EQ(m->GetScatterSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), 9);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    const std::vector<std::pair<int, std::array<int, 5>>> pays = {
        {0, {0, 0, 50, 100, 1000}}, {1, {0, 0, 20, 50, 150}},      {2, {0, 0, 5, 10, 50}}, {3, {0, 0, 10, 40, 100}},
        {4, {0, 0, 20, 70, 400}},   {5, {0, 0, 30, 100, 750}},     {6, {0, 0, 5, 15, 75}}, {7, {0, 0, 75, 250, 1500}},
        {8, {0, 1, 3, 20, 100}},    {11, {0, 25, 100, 1000, 5000}}};
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            int expected = 0;
            for (const auto& p : pays)
                if (p.first == s) expected = p.second[static_cast<size_t>(c - 1)];
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

// Stops typed from the strips, and the eight that tell the worlds apart.
TEST(VideoSlotPlovarinTest, StripsOfBothWorlds) {
    struct Stop {
        int reel, stop, real, dream;
    };
    const std::vector<Stop> stops = {{1, 0, 2, 2},   {1, 19, 11, 11}, {1, 31, 2, 11},  {1, 63, 5, 5},   {2, 27, 2, 11},
                                     {2, 32, 2, 7},  {2, 41, 11, 11}, {3, 17, 10, 10}, {3, 32, 2, 10},  {3, 37, 2, 10},
                                     {3, 63, 2, 2},  {4, 27, 2, 11},  {4, 32, 2, 0},   {4, 41, 11, 11}, {5, 21, 9, 9},
                                     {5, 30, 1, 11}, {5, 39, 9, 9},   {5, 63, 5, 5}};
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<PlovarinProbe>();
        for (const Stop& s : stops)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "world " << world << " reel " << s.reel << " stop " << s.stop;
        int differences = 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                EXPECT_TRUE(s >= 0 && s <= 11);
                if (s == Bt) {
                    EXPECT_TRUE(r == 0 || r == 2 || r == 4) << "BonusTrigger on reel " << r + 1;
                }
                if (s == X2) {
                    EXPECT_EQ(r, 2) << "Wild2X only on reel 3";
                }
                differences += T::Strips[0][r][i] != T::Strips[1][r][i];
            }
        EXPECT_EQ(differences, 8);
    }
}

TEST(VideoSlotPlovarinTest, DeveloperOutcomesGiveTheirStopsAndOutcomeTwoTriggersInBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<PlovarinProbe>();
        ASSERT_TRUE(driver.Load());
        const int expected[3][5] = {{1, 0, 1, 0, 1}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
        for (int round = 0; round < 20; ++round)
            for (int outcome = 2; outcome <= 4; ++outcome) {
                m->SetForcedOutcome(outcome);
                for (int r = 0; r < 5; ++r) {
                    const int stop = m->TableStop(r);
                    if (expected[outcome - 2][r] >= 0)
                        EXPECT_EQ(stop, expected[outcome - 2][r]) << "outcome " << outcome << " reel " << r + 1;
                    else
                        EXPECT_TRUE(stop >= 0 && stop < 64);
                }
            }
        m->ShowStops({1, 0, 1, 0, 1});
        EXPECT_TRUE(m->Triggers()) << "a BonusTrigger on reels 1, 3 and 5";
        m->SetForcedOutcome(7);
        const int any = m->TableStop(0);
        EXPECT_TRUE(any >= 0 && any < 64);
    }
}

class PlovarinLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(PlovarinLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<PlovarinProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlovarinLineTest,
    ::testing::Values(LinePayCase{"three wilds and two cameras pay five cameras", {W, W, W, Cm, Cm}, 1500, Cm, 5},
                      LinePayCase{"king king wild2x pays three kings doubled", {Kg, Kg, X2, Ac, Jk}, 20, Kg, 3},
                      LinePayCase{"king king wild pays three kings", {Kg, Kg, W, Ac, Jk}, 10, Kg, 3},
                      LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5},
                      LinePayCase{"five wilds with the wild2x doubled", {W, W, X2, W, W}, 10000, W, 5},
                      LinePayCase{"wild wild wild2x counts three wilds doubled", {W, W, X2, Qn, Ac}, 200, W, 3},
                      LinePayCase{"four wilds beat four queens", {W, W, W, W, Qn}, 1000, W, 4},
                      LinePayCase{"two wilds beat three aces", {W, W, Ac, Jk, Jk}, 25, W, 2},
                      LinePayCase{"a tie goes to the symbol", {W, W, W, G3, Ac}, 100, G3, 4},
                      LinePayCase{"two wilds then five of a kind", {W, W, Mk, Mk, Mk}, 750, Mk, 5},
                      LinePayCase{"a wild inside a run", {G3, W, G3, G3, Ac}, 100, G3, 4},
                      LinePayCase{"the wild2x doubles a run it sits in", {Ms, Ms, X2, Ms, Ms}, 800, Ms, 5},
                      LinePayCase{"three jacks", {Jk, Jk, Jk, Ac, Ac}, 5, Jk, 3},
                      LinePayCase{"two of a kind pay nothing", {Cm, Cm, Ac, Ac, Ac}, 0, -1, 0},
                      LinePayCase{"a scatter first never pays", {Sc, Sc, Sc, W, W}, 0, -1, 0},
                      LinePayCase{"a bonus trigger first never pays", {Bt, W, Bt, W, Bt}, 0, -1, 0},
                      LinePayCase{"a wild then a scatter pays nothing", {W, Sc, Cm, Cm, Cm}, 0, -1, 0},
                      LinePayCase{"a wild then a bonus trigger pays nothing", {W, Bt, Cm, Cm, Cm}, 0, -1, 0},
                      LinePayCase{"a wild does not stand in for the scatter", {Sc, W, Sc, Sc, Sc}, 0, -1, 0}));

// Which line wins raise the engine's wild-win flag: a symbol's run a wild helped make does; the
// wilds' own pay does not.
TEST(VideoSlotPlovarinTest, TheWildFlagFollowsTheSymbolsRunThatAWildHelped) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    m->SetBetAndLines(1, 20);
    const std::vector<std::pair<std::array<int, 5>, bool>> cases = {
        {{Kg, Kg, X2, Ac, Jk}, true}, {{Kg, Kg, W, Ac, Jk}, true}, {{W, W, W, Cm, Cm}, true},
        {{W, W, W, W, W}, false},     {{W, W, X2, W, W}, false},   {{Kg, Kg, Kg, Ac, Jk}, false},
        {{W, W, Ac, Jk, Jk}, false}};
    for (const auto& c : cases) {
        m->ClearWildWinFlag();
        m->RunLine(c.first);
        EXPECT_EQ(m->WildWinFlag(), c.second) << c.first[0] << c.first[1] << c.first[2] << c.first[3] << c.first[4];
    }
}

// Scatters anywhere: one pays nothing; two, three, four, five pay 1, 3, 20, 100 total bets; six as five.
TEST(VideoSlotPlovarinTest, ScattersPayAnywhereTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    const std::vector<std::pair<int, int64_t>> counts = {{1, 0}, {2, 1}, {3, 3}, {4, 20}, {5, 100}, {6, 100}};
    for (const auto& c : counts) {
        PlovarinProbe::Window w = PlovarinTesting::Quiet;
        // Scatters down the middle row then the top row, never in line with each other's pays.
        const int cells[6][2] = {{1, 0}, {0, 2}, {2, 4}, {0, 1}, {2, 3}, {1, 2}};
        for (int i = 0; i < c.first; ++i)
            w[static_cast<size_t>(cells[i][0])][static_cast<size_t>(cells[i][1])] = Sc;
        m->SetWindow(w);
        m->SetBetAndLines(2, 20);
        const int64_t pay = c.second * 40;
        EXPECT_EQ(m->RunEvaluation(), pay) << c.first << " scatters";
        if (pay > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
            EXPECT_EQ(m->GetWins()[0].count, c.first);
            EXPECT_EQ(m->GetWins()[0].text,
                      "Scatter Paid:" + FormatMoney(static_cast<int>(pay), MoneyFormatUnitsNoSymbol));
        } else {
            EXPECT_TRUE(m->GetWins().empty());
        }
    }
}

// A BonusTrigger on reels 1, 3 and 5, in any of the three rows, triggers; on reels 1 and 3 only (or
// 1 and 5) it does not, nor does a Wild stand in for it.
TEST(VideoSlotPlovarinTest, TheBonusNeedsABonusTriggerOnReelsOneThreeAndFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    struct Case {
        std::vector<std::pair<int, int>> cells; // (row, reel)
        bool triggers;
    };
    const std::vector<Case> cases = {{{{0, 0}, {0, 2}, {0, 4}}, true},
                                     {{{2, 0}, {1, 2}, {0, 4}}, true},
                                     {{{1, 0}, {2, 2}, {2, 4}}, true},
                                     {{{0, 0}, {0, 2}}, false},
                                     {{{0, 0}, {2, 4}}, false},
                                     {{{0, 2}, {0, 4}}, false},
                                     {{{0, 0}, {0, 1}, {0, 3}, {0, 4}}, false}};
    for (const Case& c : cases) {
        PlovarinProbe::Window w = PlovarinTesting::Quiet;
        for (const auto& cell : c.cells)
            w[static_cast<size_t>(cell.first)][static_cast<size_t>(cell.second)] = Bt;
        m->SetWindow(w);
        EXPECT_EQ(m->Triggers(), c.triggers) << c.cells.size() << " cells";
    }
    PlovarinProbe::Window w = PlovarinTesting::Quiet;
    w[0][0] = Bt;
    w[0][2] = W;
    w[0][4] = Bt;
    m->SetWindow(w);
    EXPECT_FALSE(m->Triggers()) << "a wild is not a BonusTrigger";
}

// Real World stops 17, 39, 15, 40, 17 show
//   Camera  King   Queen  Queen  Camera
//   Mascot  Queen  Ace    Wild   Mascot
//   Wild    Wild   Wild2X Camera Wild
// Line 3: W W 2X Camera W: five Cameras doubled (3000) beat three wilds doubled (200). Line 5:
// W Queen Queen W W: five Queens (75). Lines 7 and 11: W W Ace ...: two wilds (25) beat three Aces
// (20). Line 13: Mascot W 2X: three Mascots doubled (40). Line 17: W King 2X: three Kings doubled (20).
TEST(VideoSlotPlovarinTest, ARealWorldWindowPaysLineByLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    m->ShowStops({17, 39, 15, 40, 17});
    ExpectWindowPays(
        *m, {{3, Cm, 5, 3000}, {5, Qn, 5, 75}, {7, W, 2, 25}, {11, W, 2, 25}, {13, Ms, 3, 40}, {17, Kg, 3, 20}});
}

// Dream World stops 30, 26, 31, 26, 29 show
//   Ace     3DGlasses Jack   3DGlasses Mascot
//   Wild    Wild      Wild2X Wild      Wild
//   Mascot  King      Mask   King      Jack
// Line 1: five wilds doubled (10000). Line 8: W 3D 2X: three 3DGlasses doubled (100). Line 9:
// W King 2X: three Kings doubled (20). Line 14: Ace W 2X W: four Aces doubled (100). Line 15: Mascot
// W 2X W: four Mascots doubled (140). Line 18: W W Jack W W: five Jacks (50) beat two wilds (25).
// Line 19: W W Mask W W: five Masks (750).
TEST(VideoSlotPlovarinTest, ADreamWorldWindowPaysLineByLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<PlovarinProbe>();
    m->ShowStops({30, 26, 31, 26, 29});
    ExpectWindowPays(*m, {{1, W, 5, 10000},
                          {8, G3, 3, 100},
                          {9, Kg, 3, 20},
                          {14, Ac, 4, 100},
                          {15, Ms, 4, 140},
                          {18, Jk, 5, 50},
                          {19, Mk, 5, 750}});
}
