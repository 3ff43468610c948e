// The Hesterwick machine's base: construction without a window, its layout, symbols, pay table and
// strips of both money worlds, the developer outcomes, the line rule with its any-bar pay (a table
// of lines), the scatters, windows of both worlds paid line by line, and the bonus record.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Hesterwick/HesterwickProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotHesterwickTables;

namespace {

constexpr int B1 = T::SymbolBar1;
constexpr int B2 = T::SymbolBar2;
constexpr int B3 = T::SymbolBar3;
constexpr int Ch = T::SymbolCherries;
constexpr int Dl = T::SymbolDollarSign;
constexpr int Pl = T::SymbolPlum;
constexpr int LB = T::SymbolBallB;
constexpr int LI = T::SymbolBallI;
constexpr int Wd = T::SymbolWild;
constexpr int Sc = T::SymbolScatter;
constexpr int Da = T::SymbolDabbers;
constexpr int Ca = T::SymbolCard;

// One line's win as it stands in the list: what it pays per credit, its symbols and count, and
// whether a wild made it (the wild-win flag).
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t perCredit; // 0: no win
    std::vector<int32_t> winSymbols;
    int count;
    bool wildFlag;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

struct ExpectedWin {
    int line; // 1-based
    int64_t perCredit;
    std::vector<int32_t> symbols;
    int count;
};

// The window's line wins, in line order, at bets 1 and 5 on 20 lines; no scatter pays.
void ExpectWindowPays(HesterwickProbe& m, const std::vector<ExpectedWin>& expected, int64_t perCreditTotal) {
    for (int bet : {1, 5}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m.SetBetAndLines(bet, T::LineCount);
        EXPECT_EQ(m.RunEvaluation(), perCreditTotal * bet);
        ASSERT_EQ(m.GetWins().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const WinRecord& w = m.GetWins()[i];
            SCOPED_TRACE("line " + std::to_string(expected[i].line));
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, expected[i].line - 1);
            EXPECT_EQ(w.symbols, expected[i].symbols);
            EXPECT_EQ(w.count, expected[i].count);
            EXPECT_EQ(w.amount, expected[i].perCredit * bet);
            EXPECT_EQ(w.text, "Line " + std::to_string(expected[i].line) + " Paid:" +
                                  FormatMoney(static_cast<int>(expected[i].perCredit * bet), MoneyFormatUnitsNoSymbol));
        }
    }
}

const std::vector<int32_t> Bars = {B1, B2, B3};
const std::vector<int32_t> BarsAndWild = {B1, B2, B3, Wd};

} // namespace

TEST(VideoSlotHesterwickTest, BuildsWithoutAWindowWithTwentyLinesOfTheThreeRowTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 134);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotHesterwick");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    const std::array<const char*, 20> rows = {"22222", "11111", "33333", "12321", "32123", "11233", "33211",
                                              "21232", "23212", "11211", "33233", "21112", "23332", "12221",
                                              "32223", "13131", "31313", "22122", "22322", "12121"};
    ASSERT_EQ(m->GetPaylines().size(), 20u);
    for (size_t l = 0; l < rows.size(); ++l)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetPaylines()[l].rows[r], rows[l][r] - '0') << "line " << l + 1 << " reel " << r + 1;
    // The bingo game at rest: a card's numbers drawn, nothing called, the lucky numbers not yet picked.
    EXPECT_EQ(m->GetBingoState(), VideoSlotHesterwick::BingoIdle);
    EXPECT_TRUE(m->AreLuckyNumbersPending());
    EXPECT_FALSE(m->IsCardFinished());
    EXPECT_TRUE(m->GetCalledNumbers().empty());
    for (int c = 0; c < 5; ++c) {
        EXPECT_GE(m->GetLuckyNumber(c), 15 * c + 1);
        EXPECT_LE(m->GetLuckyNumber(c), 15 * c + 15);
        EXPECT_GE(m->GetReelBallNumber(c), 15 * c + 1);
        EXPECT_LE(m->GetReelBallNumber(c), 15 * c + 15);
    }
}

TEST(VideoSlotHesterwickTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 12) << s;
        EXPECT_EQ(m->IsScatter(s), s == 13) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s >= 7 && s <= 11) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 12);
    EXPECT_EQ(m->GetJackpotSymbol(), 12);
    EXPECT_EQ(m->GetScatterSymbol(), 13);
    EXPECT_EQ(m->GetBonusGameSymbol(), 7);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    const std::vector<std::pair<int, std::array<int, 5>>> pays = {
        {0, {0, 2, 10, 25, 100}},  {1, {0, 0, 15, 50, 150}},  {2, {0, 0, 15, 75, 200}},  {3, {0, 0, 25, 75, 250}},
        {4, {0, 5, 75, 200, 500}}, {5, {0, 0, 35, 100, 300}}, {6, {0, 5, 50, 150, 400}}, {12, {0, 10, 100, 500, 2500}},
        {13, {0, 0, 5, 25, 400}},  {14, {0, 0, 5, 20, 75}},   {15, {0, 0, 5, 20, 50}}};
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            int expected = 0;
            for (const auto& p : pays)
                if (p.first == s) expected = p.second[static_cast<size_t>(c - 1)];
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

// Stops typed from the strips: a few of each reel and the eleven that tell the worlds apart; each
// reel holds only its own letter (twice, reel 1 three times).
TEST(VideoSlotHesterwickTest, StripsOfBothWorlds) {
    struct Stop {
        int reel, stop, real, dream;
    };
    const std::vector<Stop> stops = {{1, 0, 4, 4},    {1, 4, 7, 7},    {1, 13, 13, 12}, {1, 32, 14, 6},
                                     {1, 33, 15, 4},  {1, 63, 0, 0},   {2, 13, 13, 3},  {2, 27, 14, 12},
                                     {2, 28, 8, 8},   {3, 20, 14, 12}, {3, 33, 15, 12}, {3, 42, 0, 0},
                                     {4, 19, 15, 13}, {4, 32, 14, 12}, {4, 48, 2, 2},   {5, 13, 15, 15},
                                     {5, 26, 15, 12}, {5, 38, 15, 13}, {5, 17, 12, 12}, {5, 62, 5, 5}};
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<HesterwickProbe>();
        for (const Stop& s : stops)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "world " << world << " reel " << s.reel << " stop " << s.stop;
        int wilds = 0;
        for (int r = 0; r < 5; ++r) {
            int ownLetters = 0;
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                EXPECT_TRUE(s >= 0 && s <= 15);
                if (s >= 7 && s <= 11) {
                    EXPECT_EQ(s, 7 + r) << "reel " << r + 1 << " stop " << i;
                    ++ownLetters;
                }
                wilds += s == 12;
            }
            EXPECT_EQ(ownLetters, r == 0 ? 3 : 2) << "reel " << r + 1;
        }
        EXPECT_EQ(wilds, world == RealWorld ? 5 : 11);
    }
    int differences = 0;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            differences += T::Strips[0][r][i] != T::Strips[1][r][i];
    EXPECT_EQ(differences, 11);
}

TEST(VideoSlotHesterwickTest, DeveloperOutcomesTakeTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    const int fixed[4][5] = {{10, 17, 17, 24, 11}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}, {4, 2, 4, 2, 4}};
    for (int round = 0; round < 20; ++round)
        for (int outcome = 2; outcome <= 5; ++outcome) {
            m->SetForcedOutcome(outcome);
            for (int r = 0; r < 5; ++r) {
                const int stop = m->GetForcedStop(r);
                if (fixed[outcome - 2][r] >= 0) {
                    EXPECT_EQ(stop, fixed[outcome - 2][r]) << "outcome " << outcome << " reel " << r + 1;
                } else {
                    EXPECT_TRUE(stop >= 0 && stop < 64);
                }
            }
        }
    // Any other outcome draws every stop.
    m->SetForcedOutcome(6);
    for (int r = 0; r < 5; ++r) {
        const int stop = m->GetForcedStop(r);
        EXPECT_TRUE(stop >= 0 && stop < 64);
    }
}

class HesterwickLineTest : public ::testing::TestWithParam<LineCase> {};

// Each line on line 1 at bets 1 and 5: one win of perCredit x bet with its symbols and count, or
// nothing; the wild-win flag when a wild made it.
TEST_P(HesterwickLineTest, PaysAsTheTableSays) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    for (int bet : {1, 5}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m->SetBetAndLines(bet, 20);
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 0);
        EXPECT_EQ(w.amount, c.perCredit * bet);
        EXPECT_EQ(w.symbols, c.winSymbols);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.text, "Line 1 Paid:" + FormatMoney(static_cast<int>(c.perCredit * bet), MoneyFormatUnitsNoSymbol));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, HesterwickLineTest,
                         ::testing::Values(
                             // Cherries for 4 (75) beat the wilds for 2 (10); the wilds helped.
                             LineCase{"wild wild cherries cherries plum", {Wd, Wd, Ch, Ch, Pl}, 75, {Ch}, 4, true},
                             // The wild pay (2500) beats the bar pay of five (100).
                             LineCase{"five wilds", {Wd, Wd, Wd, Wd, Wd}, 2500, {Wd}, 5, false},
                             LineCase{"bar1 bar2 bar3", {B1, B2, B3, Ch, Ch}, 10, Bars, 3, false},
                             // Bar1's own pay equals the any-bar pay: a bar win.
                             LineCase{"three bar1", {B1, B1, B1, Ch, Ch}, 10, Bars, 3, false},
                             LineCase{"five bar1", {B1, B1, B1, B1, B1}, 100, Bars, 5, false},
                             // Bar3's own pay (200) beats the any-bar pay (100).
                             LineCase{"five bar3", {B3, B3, B3, B3, B3}, 200, {B3}, 5, false},
                             LineCase{"two bar2", {B2, B2, Ch, Ch, Ch}, 2, Bars, 2, false},
                             // Bar2 for 4 with two wilds (50) beats the wilds (10) and the bars (25).
                             LineCase{"wild wild bar2 bar2", {Wd, Wd, B2, B2, Ch}, 50, {B2}, 4, true},
                             // A wild in the bar run: the wild joins the win's symbols.
                             LineCase{"bar1 wild bar3", {B1, Wd, B3, Ch, Ch}, 10, BarsAndWild, 3, true},
                             LineCase{"scatter then bars", {Sc, B1, B2, B3, B1}, 0, {}, 0, false},
                             LineCase{"wild then a letter", {Wd, LI, Ch, Ch, Ch}, 0, {}, 0, false},
                             LineCase{"a letter then wilds", {LB, Wd, Wd, Ch, Ch}, 0, {}, 0, false},
                             // The wilds for 3 (100) beat cherries for 4 (75) and the bars for 3 (10).
                             LineCase{"three wilds before cherries", {Wd, Wd, Wd, Ch, Pl}, 100, {Wd}, 3, false},
                             // Plums for 4 (150) beat the wilds for 3 (100).
                             LineCase{"three wilds before plums", {Wd, Wd, Wd, Pl, Ch}, 150, {Pl}, 4, true},
                             LineCase{"two wilds before the scatter", {Wd, Wd, Sc, Ch, Ch}, 10, {Wd}, 2, false},
                             LineCase{"dollars for two", {Dl, Dl, Ch, Ch, Ch}, 5, {Dl}, 2, false},
                             LineCase{"dabbers for three", {Da, Da, Da, Ca, Ca}, 5, {Da}, 3, false},
                             LineCase{"cards for five", {Ca, Ca, Ca, Wd, Ca}, 50, {Ca}, 5, true},
                             LineCase{"cherries for two pay nothing", {Ch, Ch, Pl, Pl, Pl}, 0, {}, 0, false}));

// Six scatters pay as five (400 times the total bet) and report the true count; fewer than three
// pay nothing.
TEST(VideoSlotHesterwickTest, ScattersPayTimesTheTotalBetSixAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    struct Case {
        HesterwickProbe::Window window;
        int count;
        int64_t perTotalBet;
    } cases[] = {
        {{{{Sc, Ch, Sc, Ch, Sc}, {Ch, Sc, Ch, Sc, Ch}, {Sc, Ch, Ch, Ch, Ch}}}, 6, 400},
        {{{{Sc, Ch, Sc, Ch, Sc}, {Ch, Da, Ch, Sc, Ch}, {Sc, Ch, Ch, Ch, Ch}}}, 5, 400},
        {{{{Sc, Ch, Da, Ch, Da}, {Ch, Da, Ch, Sc, Ch}, {Da, Ch, Sc, Ch, Ch}}}, 3, 5},
        {{{{Sc, Ch, Da, Ch, Da}, {Ch, Da, Ch, Sc, Ch}, {Da, Ch, Da, Ch, Ch}}}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        m->SetWindow(c.window);
        m->SetBetAndLines(2, 20);
        m->ClearWinList();
        m->EvaluateScatters();
        if (c.perTotalBet == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindScatterAnywhere);
        EXPECT_EQ(w.line, -1);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{Sc});
        EXPECT_EQ(w.amount, c.perTotalBet * 40);
        EXPECT_EQ(w.text,
                  "Scatter Paid:" + FormatMoney(static_cast<int>(c.perTotalBet * 40), MoneyFormatUnitsNoSymbol));
    }
}

// Real World, row-1 stops 16 on every reel: Bar1 across row 1, wilds across row 2, dollars across
// row 3. Every line worked by hand: five wilds 2500 (line 1); Bar1 runs tie the any-bar pay and are
// bar wins (lines 2, 4, 6, 8, 10, 12, 14, 18, 20); dollars with wilds (3, 5, 7, 9, 11, 13, 15, 19);
// lines 16 and 17 break after reel 1.
TEST(VideoSlotHesterwickTest, RealWorldWindowPaidLineByLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    m->ShowStops({16, 16, 16, 16, 16});
    ASSERT_EQ(m->GetWindow(),
              (HesterwickProbe::Window{{{B1, B1, B1, B1, B1}, {Wd, Wd, Wd, Wd, Wd}, {Dl, Dl, Dl, Dl, Dl}}}));
    ExpectWindowPays(*m,
                     {{1, 2500, {Wd}, 5},
                      {2, 100, Bars, 5},
                      {3, 500, {Dl}, 5},
                      {4, 2, BarsAndWild, 2},
                      {5, 5, {Dl}, 2},
                      {6, 10, BarsAndWild, 3},
                      {7, 75, {Dl}, 3},
                      {8, 10, BarsAndWild, 3},
                      {9, 75, {Dl}, 3},
                      {10, 100, BarsAndWild, 5},
                      {11, 500, {Dl}, 5},
                      {12, 100, BarsAndWild, 5},
                      {13, 500, {Dl}, 5},
                      {14, 100, BarsAndWild, 5},
                      {15, 500, {Dl}, 5},
                      {18, 100, BarsAndWild, 5},
                      {19, 500, {Dl}, 5},
                      {20, 100, BarsAndWild, 5}},
                     5777);
}

// Dream World, row-1 stops 12, 12, 18, 17, 24: the Dream World's wilds at reel 1 stop 13, reel 3
// stop 20 and reel 5 stop 26 (a scatter, dabbers and a card in the Real World). Plums for 2 (lines
// 2, 6, 10, and 8 and 12 with the wild), dabbers for 3 (3, 13), cherries for 3 (19); one scatter.
TEST(VideoSlotHesterwickTest, DreamWorldWindowPaidLineByLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<HesterwickProbe>();
    m->ShowStops({12, 12, 18, 17, 24});
    ASSERT_EQ(m->GetWindow(),
              (HesterwickProbe::Window{{{Pl, Pl, Dl, Wd, Pl}, {Wd, Ch, Ca, Dl, Dl}, {Da, Da, Wd, Sc, Wd}}}));
    ExpectWindowPays(*m,
                     {{2, 5, {Pl}, 2},
                      {3, 5, {Da}, 3},
                      {6, 5, {Pl}, 2},
                      {8, 5, {Pl}, 2},
                      {10, 5, {Pl}, 2},
                      {12, 5, {Pl}, 2},
                      {13, 5, {Da}, 3},
                      {19, 25, {Ch}, 3}},
                     60);
    m->SetBetAndLines(1, 20);
    m->ClearWildWinFlag();
    m->RunEvaluation();
    EXPECT_TRUE(m->WildWinFlag());
}

TEST(VideoSlotHesterwickTest, TheBonusRecordPaysTheBonusGameWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    m->SetBonusTotal(1234567);
    const WinRecord w = m->MakeFeatureWin(7);
    EXPECT_EQ(w.kind, WinKindScatterAnywhere);
    EXPECT_EQ(w.line, -1);
    EXPECT_EQ(w.count, 0);
    EXPECT_EQ(w.symbols, (std::vector<int32_t>{7, 8, 9, 10, 11}));
    EXPECT_EQ(w.amount, 1234567);
    EXPECT_EQ(w.text, "Bonus Paid:1,234,567");
    for (int other : {0, 8, 12, 13, -1})
        EXPECT_EQ(m->MakeFeatureWin(other), WinRecord()) << other;
}
