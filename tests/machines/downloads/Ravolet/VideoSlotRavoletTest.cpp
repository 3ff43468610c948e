// The Ravolet machine's base: construction without a window, its layout, symbols, pay table and
// strips (main and free-spin, both money worlds), the developer outcomes, the line rule with the
// free spins' marked cell, windows of both worlds paid line by line, and the feature records.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Ravolet/RavoletProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotRavoletTables;

namespace {

constexpr int Wd = T::SymbolWild;
constexpr int Mk = T::SymbolMarkedCell;

struct ExpectedWin {
    int line; // 1-based
    int symbol;
    int count;
    int64_t perCredit;
};

// The window's line wins, in line order, at each bet on 15 lines; the scatters in view add nothing.
void ExpectWindowPays(RavoletProbe& m, const std::vector<ExpectedWin>& expected) {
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
            SCOPED_TRACE("line " + std::to_string(expected[i].line));
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, expected[i].line - 1);
            ASSERT_EQ(w.symbols.size(), 1u);
            EXPECT_EQ(w.symbols[0], expected[i].symbol);
            EXPECT_EQ(w.count, expected[i].count);
            EXPECT_EQ(w.amount, expected[i].perCredit * bet);
            EXPECT_EQ(w.text, "Line " + std::to_string(expected[i].line) + " Paid:" +
                                  FormatMoney(static_cast<int>(expected[i].perCredit * bet), MoneyFormatUnitsNoSymbol));
        }
    }
}

} // namespace

TEST(VideoSlotRavoletTest, BuildsWithoutAWindowWithFifteenLinesOfTheThreeRowTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 115);
    EXPECT_EQ(m->GetMachineName(), "Ravolet");
    EXPECT_EQ(m->GetMaxLines(), 15);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    const std::array<const char*, 15> rows = {"22222", "11111", "33333", "12321", "32123", "11233", "33211", "21232",
                                              "23212", "11211", "33233", "21112", "23332", "12221", "32223"};
    ASSERT_EQ(m->GetPaylines().size(), 15u);
    for (size_t l = 0; l < rows.size(); ++l)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetPaylines()[l].rows[r], rows[l][r] - '0') << "line " << l + 1 << " reel " << r + 1;
    // The feature state at rest.
    EXPECT_EQ(m->GetMarkedReel(), -1);
    EXPECT_EQ(m->GetMarkedRow(), -1);
    EXPECT_EQ(m->GetMarkedCellBonus(), 2);
    EXPECT_FALSE(m->IsMarkedCellShown());
    EXPECT_TRUE(m->IsChaseDue());
    EXPECT_FALSE(m->IsScatterCheckOff());
}

TEST(VideoSlotRavoletTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 15) << s;
        EXPECT_EQ(m->IsScatter(s), s == 14) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 14) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 15);
    EXPECT_EQ(m->GetScatterSymbol(), 14);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), 12);
    EXPECT_EQ(m->GetJackpotSymbol(), 7);
    const std::vector<std::pair<int, std::array<int, 5>>> pays = {
        {0, {0, 0, 15, 50, 200}},   {1, {0, 0, 50, 250, 1000}}, {2, {0, 0, 25, 150, 500}}, {3, {0, 0, 15, 100, 250}},
        {4, {0, 5, 50, 250, 1000}}, {5, {0, 2, 5, 20, 100}},    {6, {0, 0, 10, 25, 150}},  {7, {0, 5, 75, 500, 2500}},
        {8, {0, 0, 10, 20, 100}},   {15, {0, 5, 75, 500, 2500}}};
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            int expected = 0;
            for (const auto& p : pays)
                if (p.first == s) expected = p.second[static_cast<size_t>(c - 1)];
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

// Stops typed from the strips: a few of each reel, the twelve that tell the worlds apart, and where
// the feature symbols may stand.
TEST(VideoSlotRavoletTest, MainStripsOfBothWorlds) {
    struct Stop {
        int reel, stop, real, dream;
    };
    const std::vector<Stop> stops = {{1, 0, 7, 7},    {1, 3, 9, 9},    {1, 19, 13, 13}, {1, 33, 13, 7}, {1, 46, 13, 5},
                                     {1, 63, 1, 1},   {2, 19, 15, 15}, {2, 28, 5, 15},  {2, 31, 8, 7},  {3, 6, 10, 10},
                                     {3, 13, 8, 7},   {3, 47, 5, 15},  {4, 8, 8, 15},   {4, 32, 5, 14}, {4, 60, 14, 14},
                                     {5, 15, 12, 12}, {5, 22, 8, 14},  {5, 32, 0, 14},  {5, 46, 5, 12}, {5, 49, 8, 11},
                                     {5, 56, 11, 11}, {5, 62, 0, 0}};
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<RavoletProbe>();
        for (const Stop& s : stops)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "world " << world << " reel " << s.reel << " stop " << s.stop;
        int differences = 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                if (s == 9 || s == 13) {
                    EXPECT_EQ(r, 0) << s;
                }
                if (s == 10) {
                    EXPECT_EQ(r, 2);
                }
                if (s == 11 || s == 12) {
                    EXPECT_EQ(r, 4) << s;
                }
                if (s == 15) {
                    EXPECT_TRUE(r >= 1 && r <= 3);
                }
                EXPECT_TRUE(s >= 0 && s <= 15);
                differences += T::Strips[0][r][i] != T::Strips[1][r][i];
            }
        EXPECT_EQ(differences, 12);
    }
}

TEST(VideoSlotRavoletTest, FreeSpinStripsOfBothWorldsReplaceTheMainOnes) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<RavoletProbe>();
        m->LoadFreeSpinStrips();
        // Stops typed from the free-spin strips; the Dream World's wilds at reel 2 stop 27 and reel 4
        // stop 15, a Jack there in the Real World.
        EXPECT_EQ(m->GetReelStrip(0, 3), 3);
        EXPECT_EQ(m->GetReelStrip(2, 6), 0);
        EXPECT_EQ(m->GetReelStrip(2, 23), 15);
        EXPECT_EQ(m->GetReelStrip(4, 15), 14);
        EXPECT_EQ(m->GetReelStrip(4, 56), 1);
        EXPECT_EQ(m->GetReelStrip(1, 27), world == DreamWorld ? 15 : 5);
        EXPECT_EQ(m->GetReelStrip(3, 15), world == DreamWorld ? 15 : 5);
        EXPECT_EQ(m->GetStripLength(), 64);
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                EXPECT_FALSE(s >= 9 && s <= 13) << "reel " << r + 1 << " stop " << i;
                if (s == 15) {
                    EXPECT_TRUE(r >= 1 && r <= 3);
                }
            }
        m->LoadMainStrips();
        EXPECT_EQ(m->GetReelStrip(0, 3), 9);
        EXPECT_EQ(m->GetReelStrip(2, 6), 10);
    }
}

TEST(VideoSlotRavoletTest, DeveloperOutcomesShowTheirFeatureSymbols) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<RavoletProbe>();
    ASSERT_TRUE(driver.Load());
    for (int round = 0; round < 30; ++round) {
        m->SetForcedOutcome(2);
        EXPECT_EQ(m->GetForcedStop(0), 2);
        EXPECT_EQ(m->GetForcedStop(2), 5);
        EXPECT_EQ(m->GetForcedStop(4), 2);
        const int any = m->GetForcedStop(1);
        EXPECT_TRUE(any >= 0 && any < 64);
        m->SetForcedOutcome(4);
        EXPECT_EQ(m->GetForcedStop(0), 18);
        EXPECT_EQ(m->GetForcedStop(4), 14);
    }
    // Outcome 3: reels 1 to 3 always; reels 4 and 5 show a scatter in row 2 about a third of the time.
    m->SetForcedOutcome(3);
    int fourth = 0;
    int fifth = 0;
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) {
        EXPECT_EQ(m->GetForcedStop(0), 22);
        EXPECT_EQ(m->GetForcedStop(1), 22);
        EXPECT_EQ(m->GetForcedStop(2), 37);
        fourth += m->GetForcedStop(3) == 22;
        fifth += m->GetForcedStop(4) == 37;
    }
    // 1/3 + 2/3 x 1/64 = 0.344 of the draws.
    EXPECT_GT(fourth, Draws * 30 / 100);
    EXPECT_LT(fourth, Draws * 39 / 100);
    EXPECT_GT(fifth, Draws * 30 / 100);
    EXPECT_LT(fifth, Draws * 39 / 100);
    // The stops show what they are for, in both worlds.
    for (int world : {0, 1}) {
        EXPECT_EQ(T::Strips[world][0][3], 9);
        EXPECT_EQ(T::Strips[world][2][6], 10);
        EXPECT_EQ(T::Strips[world][4][3], 11);
        const int scatterStops[5] = {22, 22, 37, 22, 37};
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(T::Strips[world][r][scatterStops[r] + 1], 14) << r;
        EXPECT_EQ(T::Strips[world][0][19], 13);
        EXPECT_EQ(T::Strips[world][4][15], 12);
    }
}

// Real World stops 7 26 25 31 63, row by row:
//   row 1: 1 6 2 8 1 / row 2: 14 5 15 5 7 / row 3: 5 5 8 6 8.
// Line 3 (3 3 3 3 3): 5 5 8 -> two Jacks, 2. Line 5 (3 2 1 2 3): 5 5 2 -> 2. Line 7 (3 3 2 1 1):
// 5 5 15 8 -> three Jacks with the wild, 5 doubled = 10. Line 11 (3 3 2 3 3): 5 5 15 6 -> 10.
// Line 15 (3 2 2 2 3): 5 5 15 5 8 -> four Jacks with the wild, 20 doubled = 40. The lines through
// row 2 of reel 1 start on the scatter and pay nothing, nor does the scatter itself.
TEST(VideoSlotRavoletTest, ARealWorldWindowPaysItsLinesByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    m->ShowStops({7, 26, 25, 31, 63});
    EXPECT_EQ(m->GetWindow(), (RavoletProbe::Window{{{1, 6, 2, 8, 1}, {14, 5, 15, 5, 7}, {5, 5, 8, 6, 8}}}));
    ExpectWindowPays(*m, {{3, 5, 2, 2}, {5, 5, 2, 2}, {7, 5, 3, 10}, {11, 5, 3, 10}, {15, 5, 4, 40}});
    EXPECT_TRUE(m->WildWinFlag());
}

// Dream World stops 52 17 36 18 36, row by row:
//   row 1: 0 3 4 6 4 / row 2: 6 6 6 3 6 / row 3: 5 15 14 2 14.
// Line 1: 6 6 6 3 -> three Kings, 10. Line 3: 5 15 14 -> Jack and wild, 2 doubled = 4. Line 7
// (3 3 2 1 1): 5 15 6 -> 4. Line 9 (2 3 2 1 2): 6 15 6 6 6 -> five Kings with the wild, 150 doubled
// = 300. Line 11 (3 3 2 3 3): 5 15 6 -> 4. Line 13 (2 3 3 3 2): 6 15 14 -> two Kings pay nothing.
TEST(VideoSlotRavoletTest, ADreamWorldWindowPaysItsLinesByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<RavoletProbe>();
    m->ShowStops({52, 17, 36, 18, 36});
    EXPECT_EQ(m->GetWindow(), (RavoletProbe::Window{{{0, 3, 4, 6, 4}, {6, 6, 6, 3, 6}, {5, 15, 14, 2, 14}}}));
    ExpectWindowPays(*m, {{1, 6, 3, 10}, {3, 5, 2, 4}, {7, 5, 2, 4}, {9, 6, 5, 300}, {11, 5, 2, 4}});
}

// --- the line rule -------------------------------------------------------------------------------------

class RavoletBaseLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(RavoletBaseLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<RavoletProbe>(), GetParam(), {1, 5}, 15);
}

INSTANTIATE_TEST_SUITE_P(Lines, RavoletBaseLineTest,
                         ::testing::Values(LinePayCase{"five prisoners", {7, 7, 7, 7, 7}, 2500, 7, 5},
                                           LinePayCase{"two jacks", {5, 5, 3, 3, 3}, 2, 5, 2},
                                           LinePayCase{"wild helps three jacks, doubled", {5, Wd, 5, 3, 2}, 10, 5, 3},
                                           LinePayCase{
                                               "wild at the end of four cops, doubled", {4, 4, 4, Wd, 0}, 500, 4, 4},
                                           LinePayCase{"one ace pays nothing", {0, 1, 0, 0, 0}, 0, -1, 0},
                                           LinePayCase{"tower then wilds", {9, Wd, Wd, Wd, 5}, 0, -1, 0},
                                           LinePayCase{"scatter then wild", {Sc, Wd, 5, 5, 5}, 0, -1, 0},
                                           LinePayCase{"wild then scatter stops the run", {4, Wd, Sc, 4, 4}, 10, 4, 2},
                                           LinePayCase{"free-spin prisoner first", {13, 4, 4, 4, 4}, 0, -1, 0}));

TEST(VideoSlotRavoletTest, TheWildHelpedRunSetsTheWildWinFlagAndAPlainRunDoesNot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    m->SetBetAndLines(1, 15);
    m->ClearWildWinFlag();
    m->RunLine({4, 4, 4, 0, 0});
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({5, Wd, 5, 3, 2});
    EXPECT_TRUE(m->WildWinFlag());
}

// The free spins' marked cell and multipliers. Each case: the line's symbols on line index `line`,
// the marked cell, its bonus, and the expected win per credit, symbol and count.
struct FreeSpinLineCase {
    const char* name;
    std::array<int, 5> symbols;
    int line;
    int markedReel, markedRow, bonus;
    int64_t perCredit;
    int symbol, count;
};

void PrintTo(const FreeSpinLineCase& c, std::ostream* os) {
    *os << c.name;
}

class RavoletFreeSpinLineTest : public ::testing::TestWithParam<FreeSpinLineCase> {};

TEST_P(RavoletFreeSpinLineTest, PaysAsTheTableSays) {
    const FreeSpinLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    m->SetInFreeSpins(true);
    m->SetMarkedCell(c.markedReel, c.markedRow);
    m->SetMarkedCellBonus(c.bonus);
    for (int bet : {1, 3}) {
        SCOPED_TRACE(bet);
        m->SetBetAndLines(bet, 15);
        m->RunLine(c.symbols, c.line);
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.amount, c.perCredit * bet);
        EXPECT_EQ(w.line, c.line);
        ASSERT_EQ(w.symbols.size(), 1u);
        EXPECT_EQ(w.symbols[0], c.symbol);
        EXPECT_EQ(w.count, c.count);
    }
}

// Line index 0 is line 1 (row 2 on every reel); line index 1 is line 2 (row 1 on every reel).
INSTANTIATE_TEST_SUITE_P(
    Lines, RavoletFreeSpinLineTest,
    ::testing::Values(
        // The run symbol stays the marked cell until the scatter ends the run: nothing.
        FreeSpinLineCase{"marked 15 15 15 scatter", {Mk, Wd, Wd, Wd, Sc}, 0, 0, 2, 2, 0, -1, 0},
        // Jack x4 = 20, times 2 + marked bonus 2 + wild 2.
        FreeSpinLineCase{"marked wild jacks", {Mk, Wd, 5, 5, 2}, 0, 0, 2, 2, 120, 5, 4},
        // The same with the marked-cell bonus at 5: 20 x (2 + 5 + 2).
        FreeSpinLineCase{"marked wild jacks, bonus 5", {Mk, Wd, 5, 5, 2}, 0, 0, 2, 5, 180, 5, 4},
        // Off the marked cell (it is on row 1): Jack x3 = 5, times 2 + wild 2.
        FreeSpinLineCase{"wild jacks off the marked cell", {5, Wd, 5, 3, 2}, 0, 0, 1, 2, 20, 5, 3},
        // No wild and not on the marked cell: 50 x 2.
        FreeSpinLineCase{"three cops", {4, 4, 4, 0, 1}, 0, 3, 2, 2, 100, 4, 3},
        // The marked cell beyond the run on the line's row adds nothing.
        FreeSpinLineCase{"three cops, marked beyond the run", {4, 4, 4, 0, 1}, 0, 4, 2, 2, 100, 4, 3},
        // The marked cell inside the run on the line's row: 50 x (2 + 2).
        FreeSpinLineCase{"three cops over the marked cell", {4, 4, 4, 0, 1}, 0, 2, 2, 2, 200, 4, 3},
        // Inside the run but on another row than the line's: 50 x 2.
        FreeSpinLineCase{"three cops, marked on another row", {4, 4, 4, 0, 1}, 1, 2, 2, 2, 100, 4, 3},
        // A tower first pays nothing whatever follows.
        FreeSpinLineCase{"tower then wilds", {9, Wd, Wd, 4, 4}, 0, -1, -1, 2, 0, -1, 0},
        // No marked cell: B is always 0 (reel -1 lies below every run).
        FreeSpinLineCase{"three cops, no marked cell", {4, 4, 4, 0, 1}, 0, -1, -1, 2, 100, 4, 3}));

// The marked cell reads as 99 in free spins only, and only on the lines through it.
TEST(VideoSlotRavoletTest, TheMarkedCellReadsAsNinetyNineInFreeSpinsOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    // Line 1 (row 2): Cop Jack Jack Jack BarSingle, a single Cop that pays nothing.
    m->SetWindow({{{0, 1, 0, 1, 0}, {4, 5, 5, 5, 2}, {3, 6, 3, 6, 3}}});
    m->SetBetAndLines(1, 1);
    // Base game, a marked cell left on reel 1 row 2: the Cop stands.
    m->SetMarkedCell(0, 2);
    EXPECT_EQ(m->RunEvaluation(), 0);
    // Free spins: the cell is 99 and leads four Jacks, on the marked cell: 20 x (2 + 2).
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->RunEvaluation(), 80);
    // No marked cell, or one on another row of reel 1: the Cop stands.
    m->SetMarkedCell(-1, -1);
    EXPECT_EQ(m->RunEvaluation(), 0);
    m->SetMarkedCell(0, 1);
    EXPECT_EQ(m->RunEvaluation(), 0);
    // A marked row without a marked reel marks no cell.
    m->SetMarkedCell(-1, 2);
    EXPECT_EQ(m->RunEvaluation(), 0);
    // The marked cell on reel 2 row 2: Cop 99 Jack -> two Cops on the marked cell: 5 x (2 + 2).
    m->SetMarkedCell(1, 2);
    EXPECT_EQ(m->RunEvaluation(), 20);
}

// --- feature records ---------------------------------------------------------------------------------

TEST(VideoSlotRavoletTest, FeatureRecordsFollowTheFeatureKind) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    m->SetInGameBonusTotal(5000000000LL);
    m->SetBonusTotal(1250);
    m->SetFreeSpinTotal(777);
    m->SetFeatureKind(VideoSlotRavolet::RavoletScatterPick);
    WinRecord r = m->MakeFeatureWin(-1);
    EXPECT_EQ(r.kind, WinKindScatterAnywhere);
    EXPECT_EQ(r.line, -1);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.symbols, (std::vector<int32_t>{14}));
    EXPECT_EQ(r.amount, static_cast<int32_t>(static_cast<uint32_t>(5000000000ULL)));
    EXPECT_EQ(r.text, "In Game Bonus Paid:5,000,000,000");
    m->SetFeatureKind(VideoSlotRavolet::RavoletTowerBonus);
    r = m->MakeFeatureWin(-1);
    EXPECT_EQ(r.symbols, (std::vector<int32_t>{9, 10, 11}));
    EXPECT_EQ(r.amount, 1250);
    EXPECT_EQ(r.text, "Bonus Paid:1,250");
    // The scatter symbol chooses the scatter pick's record whatever the kind.
    EXPECT_EQ(m->MakeFeatureWin(14).text, "In Game Bonus Paid:5,000,000,000");
    m->SetFeatureKind(VideoSlotRavolet::RavoletFreeSpinStart);
    r = m->MakeFeatureWin(-1);
    EXPECT_EQ(r.symbols, (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(r.amount, 777);
    EXPECT_EQ(r.text, "Free Spins Paid:777");
    // The end of free spins asks with the free-spin symbol, whatever the kind is by then.
    m->SetFeatureKind(VideoSlotRavolet::RavoletChase);
    EXPECT_EQ(m->MakeFeatureWin(12).text, "Free Spins Paid:777");
    r = m->MakeFeatureWin(-1);
    EXPECT_TRUE(r.symbols.empty());
    EXPECT_EQ(r.amount, 0);
    EXPECT_TRUE(r.text.empty());
}
