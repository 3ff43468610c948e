// The Kelfisk machine's base: construction without a window, its layout, symbols, pay table and
// strips of both money worlds, the developer outcomes, the line rule as a table of cases, the
// Laptops, the bonus trigger and a window of each world paid line by line.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Kelfisk/KelfiskProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotKelfiskTables;

namespace {

// Short names keep the windows and lines below readable as grids. The tests that check symbol
// roles and strips use the bare numbers instead, where Laptop is 8, Logo 9 and Boffel 10.
constexpr int Bt = T::SymbolBowtie;
constexpr int Ch = T::SymbolChess;
constexpr int Co = T::SymbolConsole;
constexpr int Ca = T::SymbolCalculator;
constexpr int St = T::SymbolStylopad;
constexpr int Pz = T::SymbolPizza;
constexpr int Rb = T::SymbolRobot;
constexpr int Tw = T::SymbolTapewisp;
constexpr int Lp = T::SymbolLaptop;
constexpr int Lg = T::SymbolLogo;
constexpr int Bf = T::SymbolBoffel;

// One expected record of the win list. The Laptops' figure already includes the 20 lines, so three
// of them, paying 5 total bets, are written as 5 x 20 = 100. Line wins and Laptop wins can then
// both be scaled by the bet alone.
struct ExpectedWin {
    int line; // 1-based, -1 the Laptops
    int symbol;
    int count;
    int64_t perCredit; // per credit bet on the line (the Laptops: for the whole bet of 20 lines at bet 1)
};

// The window's wins in list order at bets 1 and 5 on 20 lines.
void ExpectWindowPays(KelfiskProbe& m, const std::vector<ExpectedWin>& expected) {
    // Two bets show that amounts grow in step with the bet. Wins of 10, 100 and 100 must come to
    // 210 at bet 1 and 1050 at bet 5.
    for (int bet : {1, 5}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m.SetBetAndLines(bet, T::LineCount);
        int64_t total = 0;
        for (const ExpectedWin& e : expected)
            total += e.perCredit * bet;
        // The evaluation has to run before the win list is read, since the records checked below
        // are the ones it leaves behind.
        EXPECT_EQ(m.RunEvaluation(), total);
        // A wrong number of wins ends the helper here, before the loop can index past the shorter
        // list. It leaves only the helper; the calling test goes on with its next statement.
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
            // The text carries the amount at the current bet, not the per-credit figure, and goes
            // through the money formatter so that its digit grouping matches.
            EXPECT_EQ(w.text,
                      (e.line < 0 ? std::string("Scatter Paid:") : "Line " + std::to_string(e.line) + " Paid:") +
                          FormatMoney(amount, MoneyFormatUnitsNoSymbol));
        }
    }
}

} // namespace

TEST(VideoSlotKelfiskTest, BuildsWithoutAWindowWithTwentyLinesOfTheThreeRowTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 109);
    EXPECT_EQ(m->GetMachineName(), "Kelfisk");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetBonusStep(), VideoSlotKelfisk::BonusIdle);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    // One string for each line, one digit for each reel from left to right, with 1 the top row and
    // 3 the bottom. The fourth, "12321", runs down to the bottom row on reel 3 and back up. The
    // machine holds the same 1-based rows, so a digit is compared without any shift.
    const std::array<const char*, 20> rows = {"22222", "11111", "33333", "12321", "32123", "11233", "33211",
                                              "21232", "23212", "11211", "33233", "21112", "23332", "12221",
                                              "32223", "13131", "31313", "22122", "22322", "12121"};
    ASSERT_EQ(m->GetPaylines().size(), 20u);
    for (size_t l = 0; l < rows.size(); ++l)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetPaylines()[l].rows[r], rows[l][r] - '0') << "line " << l + 1 << " reel " << r + 1;
}

TEST(VideoSlotKelfiskTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    // Runs one past the highest symbol, 10, so that number 11 is also shown to have no role.
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 10) << s;
        EXPECT_EQ(m->IsScatter(s), s == 8) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 9) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 10);
    EXPECT_EQ(m->GetJackpotSymbol(), 10);
    EXPECT_EQ(m->GetScatterSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), 9);
    // The machine has neither free-spin nor in-game bonus symbols, and -1 stands for none. This
    // agrees with the two role checks in the loop above being false for each number.
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // A symbol with its pay for one to five of a kind, per credit on the line, or in total bets
    // for symbol 8. Symbol 9, the Logo, has no row because it pays nothing at any count.
    const std::vector<std::pair<int, std::array<int, 5>>> pays = {
        {0, {0, 0, 5, 25, 100}}, {1, {0, 0, 25, 100, 250}},   {2, {0, 2, 10, 100, 300}}, {3, {0, 5, 10, 100, 500}},
        {4, {0, 0, 5, 25, 100}}, {5, {0, 0, 10, 50, 150}},    {6, {0, 0, 25, 50, 150}},  {7, {0, 0, 50, 100, 250}},
        {8, {0, 0, 5, 20, 50}},  {10, {0, 10, 50, 500, 5000}}};
    // Goes far beyond the last symbol on purpose: a number without a row, such as 9 or 11 to 39,
    // leaves the expected pay at 0, so the lookup must answer 0 there too.
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            int expected = 0;
            for (const auto& p : pays)
                if (p.first == s) expected = p.second[static_cast<size_t>(c - 1)];
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

// Stops typed from the strips, and the eleven that tell the worlds apart.
TEST(VideoSlotKelfiskTest, StripsOfBothWorlds) {
    // Reels count from 1 and stops from 0, followed by the symbol found there in the Real World
    // and in the Dream World.
    struct Stop {
        int reel, stop, real, dream;
    };
    // The rows whose last two numbers differ are the eleven stops that separate the worlds: three
    // each on reels 1, 2 and 5, two on reel 3 and none on reel 4. Ten of them turn into a Boffel
    // in the Dream World; reel 2 stop 39 turns from a Tapewisp into a Bowtie.
    const std::vector<Stop> stops = {{1, 0, 1, 1},    {1, 12, 10, 10}, {1, 18, 2, 10}, {1, 33, 5, 10}, {1, 38, 4, 10},
                                     {1, 63, 7, 7},   {2, 15, 2, 10},  {2, 28, 7, 10}, {2, 39, 7, 0},  {2, 51, 10, 10},
                                     {3, 9, 9, 9},    {3, 10, 2, 10},  {3, 44, 1, 10}, {3, 13, 8, 8},  {4, 26, 10, 10},
                                     {4, 51, 10, 10}, {4, 62, 5, 5},   {5, 10, 7, 10}, {5, 23, 1, 10}, {5, 30, 6, 10},
                                     {5, 42, 10, 10}, {5, 53, 9, 9}};
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<KelfiskProbe>();
        for (const Stop& s : stops)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "world " << world << " reel " << s.reel << " stop " << s.stop;
        int differences = 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                EXPECT_TRUE(s >= 0 && s <= 10);
                // The bonus needs Logos on reels 3, 4 and 5 only, so one on the first two reels
                // would be a symbol that can do nothing.
                if (s == Lg) {
                    EXPECT_GE(r, 2) << "no Logo on reels 1 and 2";
                }
                // Compares the two tables directly, whichever world the machine is in. A total of
                // eleven matches the differing rows listed above, so a change at an unlisted stop
                // fails the count even though no row names it.
                differences += T::Strips[0][r][i] != T::Strips[1][r][i];
            }
        EXPECT_EQ(differences, 11);
    }
}

TEST(VideoSlotKelfiskTest, DeveloperOutcomesGiveTheirStopsAndOutcomeTwoTriggersInBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<KelfiskProbe>();
        ASSERT_TRUE(driver.Load());
        // Rows are outcomes 2, 3 and 4, columns the reels. A -1 marks a reel the outcome leaves
        // open, where any stop from 0 to 63 will do: reel 4 for outcome 3 and reel 5 for outcome
        // 4.
        const int expected[3][5] = {{0, 0, 14, 15, 14}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
        // Repeated because the open reels may give a different stop each time; the fixed ones must
        // not change over the rounds.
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
        m->SetForcedOutcome(2);
        // Shows the stops of outcome 2 as a window, since asking for table stops alone gives the
        // trigger check nothing to look at.
        m->ShowStops({0, 0, 14, 15, 14});
        EXPECT_TRUE(m->Triggers()) << "a Logo on reels 3, 4 and 5";
        // A number outside 2 to 4 has no fixed stops to check, but must still give a stop that
        // lies on the strip.
        m->SetForcedOutcome(7);
        const int any = m->TableStop(0);
        EXPECT_TRUE(any >= 0 && any < 64);
    }
}

// Each case gives its name, the five symbols from reel 1 to reel 5, the pay per credit, and the
// paying symbol with its count. A line that pays nothing has 0, -1 and 0.
class KelfiskLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(KelfiskLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<KelfiskProbe>(), GetParam(), {1, 5}, 20);
}

// Leading Boffels can pay as their own run or stand in for the symbol after them, and the larger
// pay wins. Two Boffels and two Chess give 10 against 100, so Chess is paid; four Boffels and a
// Bowtie give 500 against 100, so the Boffels are. At 10 against 10 the Pizza is paid. Boffels do
// not stand in for a Laptop or a Logo, which end the run.
INSTANTIATE_TEST_SUITE_P(
    Lines, KelfiskLineTest,
    ::testing::Values(LinePayCase{"two boffels two chess then pizza pay four chess", {Bf, Bf, Ch, Ch, Pz}, 100, Ch, 4},
                      LinePayCase{"three boffels two bowties pay five bowties", {Bf, Bf, Bf, Bt, Bt}, 100, Bt, 5},
                      LinePayCase{"four boffels and a bowtie pay the boffels", {Bf, Bf, Bf, Bf, Bt}, 500, Bf, 4},
                      LinePayCase{"five boffels", {Bf, Bf, Bf, Bf, Bf}, 5000, Bf, 5},
                      LinePayCase{"two boffels", {Bf, Bf, Lp, Ch, Ch}, 10, Bf, 2},
                      LinePayCase{"a tie goes to the symbol", {Bf, Bf, Pz, Ch, Ch}, 10, Pz, 3},
                      LinePayCase{"a laptop first pays nothing", {Lp, Lp, Lp, Bf, Bf}, 0, -1, 0},
                      LinePayCase{"a logo first pays nothing", {Lg, Lg, Lg, Lg, Lg}, 0, -1, 0},
                      LinePayCase{"a boffel then a logo pays nothing", {Bf, Lg, Ch, Ch, Ch}, 0, -1, 0},
                      LinePayCase{"two consoles", {Co, Co, Ch, Ch, Ch}, 2, Co, 2},
                      LinePayCase{"two calculators", {Ca, Ca, Ch, Ch, Ch}, 5, Ca, 2},
                      LinePayCase{"two bowties pay nothing", {Bt, Bt, Ch, Ch, Ch}, 0, -1, 0},
                      LinePayCase{"a boffel inside a run", {Tw, Bf, Tw, Tw, St}, 100, Tw, 4},
                      LinePayCase{"five robots", {Rb, Rb, Rb, Rb, Rb}, 150, Rb, 5},
                      LinePayCase{"three stylopads", {St, St, St, Pz, Pz}, 5, St, 3}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotKelfiskTest, OnlyASymbolRunABoffelHelpedMakeRaisesTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    m->SetBetAndLines(1, 20);
    // Boffels paid as their own run leave the flag down, and so does a run without any Boffel. It
    // rises only when a Boffel fills a place in another symbol's paid run, at its start or inside
    // it.
    const std::vector<std::pair<std::array<int, 5>, bool>> cases = {{{Bf, Bf, Ch, Ch, Pz}, true},
                                                                    {{Bf, Bf, Bf, Bf, Bt}, false},
                                                                    {{Ch, Ch, Ch, Pz, Pz}, false},
                                                                    {{Tw, Bf, Tw, St, St}, true},
                                                                    {{Bf, Bf, Bf, Bf, Bf}, false}};
    for (const auto& c : cases) {
        // Cleared before each line, so that a flag raised by an earlier case cannot decide this
        // one.
        m->ClearWildWinFlag();
        m->RunLine(c.first);
        EXPECT_EQ(m->WildWinFlag(), c.second) << c.first[0] << c.first[1] << c.first[2] << c.first[3] << c.first[4];
    }
}

// Three Laptops pay 5 total bets, four 20, five or more 50, wherever they stand; fewer nothing.
TEST(VideoSlotKelfiskTest, LaptopsPayTheTotalBetAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    // Number of Laptops in view and the pay in total bets. Six is listed because a window has room
    // for more than five, and it must pay the same as five.
    const std::vector<std::pair<int, int64_t>> counts = {{0, 0}, {1, 0}, {2, 0}, {3, 5}, {4, 20}, {5, 50}, {6, 50}};
    // Reel and row of each Laptop, both from 0, in the order they are added. The first five land
    // on five different reels; the sixth is a second one on reel 3.
    const std::array<std::pair<int, int>, 6> cells = {{{0, 0}, {2, 1}, {4, 2}, {1, 2}, {3, 0}, {2, 2}}};
    for (const auto& c : counts) {
        // A window without line wins: reels 1 and 2 share no symbol and none pays two of a kind.
        KelfiskProbe::Window w = {{{Bt, Pz, Bt, Ch, St}, {Ch, Rb, Ch, St, Bt}, {St, Tw, St, Bt, Ch}}};
        // The window is indexed by row first and the cells hold the reel first, hence second
        // before first.
        for (int i = 0; i < c.first; ++i)
            w[static_cast<size_t>(cells[static_cast<size_t>(i)].second)]
             [static_cast<size_t>(cells[static_cast<size_t>(i)].first)] = Lp;
        m->SetWindow(w);
        for (int bet : {1, 3}) {
            m->SetBetAndLines(bet, 20);
            // The total bet is 20 lines times the bet, so four Laptops at bet 3 pay 20 x 20 x 3 =
            // 1200.
            const int64_t pay = c.second * 20 * bet;
            EXPECT_EQ(m->RunEvaluation(), pay) << c.first << " laptops at bet " << bet;
            if (pay == 0) continue;
            // A single record also proves that the Laptops put into the window made no line win of
            // their own.
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
            EXPECT_EQ(m->GetWins()[0].count, c.first);
            EXPECT_EQ(m->GetWins()[0].text,
                      "Scatter Paid:" + FormatMoney(static_cast<int>(pay), MoneyFormatUnitsNoSymbol));
        }
    }
}

// One Logo in view on each of reels 3, 4 and 5 starts the bonus, wherever the rows; Logos on reels
// 1 to 4 do not.
TEST(VideoSlotKelfiskTest, ALogoOnEachOfReelsThreeFourAndFiveTriggers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    struct Case {
        const char* name;
        KelfiskProbe::Window window;
        bool triggers;
    };
    // The failing windows each lack a Logo on at least one of the last three reels. In the last
    // one a Boffel holds reel 4 between two Logos, so standing in for other symbols on a line does
    // not extend to the trigger.
    const std::vector<Case> cases = {
        {"top, middle, bottom", {{{Bt, Ch, Lg, Co, St}, {Ch, Co, St, Lg, Bt}, {Co, St, Rb, Bt, Lg}}}, true},
        {"all in the bottom row", {{{Bt, Ch, Co, Co, St}, {Ch, Co, St, Rb, Bt}, {Co, St, Lg, Lg, Lg}}}, true},
        {"reels 1 to 4", {{{Lg, Lg, Lg, Lg, St}, {Ch, Co, St, Rb, Bt}, {Co, St, Rb, Bt, Ch}}}, false},
        {"reels 3 and 4", {{{Bt, Ch, Lg, Lg, St}, {Ch, Co, St, Rb, Bt}, {Co, St, Rb, Bt, Ch}}}, false},
        {"reels 4 and 5", {{{Bt, Ch, Co, Lg, Lg}, {Ch, Co, St, Rb, Bt}, {Co, St, Rb, Bt, Ch}}}, false},
        {"boffels do not stand in", {{{Bt, Ch, Lg, Bf, Lg}, {Ch, Co, St, Rb, Bt}, {Co, St, Rb, Bt, Ch}}}, false},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        EXPECT_EQ(m->Triggers(), c.triggers) << c.name;
    }
}

// Real World, stops 31, 50, 11, 37, 11 in row 1:
//   row 1  Laptop  Pizza   Boffel  Robot   Bowtie
//   row 2  Chess   Boffel  Bowtie  Chess   Calculator
//   row 3  Pizza   Chess   Laptop  Pizza   Laptop
// Line 5 (3 2 1 2 3): Pizza Boffel Boffel Chess: three Pizzas, 10. Line 18 (2 2 1 2 2): Chess Boffel
// Boffel Chess Calculator: four Chess, 100. Three Laptops: 5 total bets, 100 at bet 1 on 20 lines.
// Every other line stops after two or fewer paying nothing.
TEST(VideoSlotKelfiskTest, ARealWorldWindowPaysLineByLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<KelfiskProbe>();
    // Each stop is the reel's top row and the next two stops fill the rows below. Reel 2 from stop
    // 50 therefore has its stop 51, a Boffel, in the middle row.
    m->ShowStops({31, 50, 11, 37, 11});
    ASSERT_EQ(m->GetWindow(),
              (KelfiskProbe::Window{{{Lp, Pz, Bf, Rb, Bt}, {Ch, Bf, Bt, Ch, Ca}, {Pz, Ch, Lp, Pz, Lp}}}));
    // Lowered first, so that the flag found after the evaluation comes from this window, where
    // Boffels help both the Pizza and the Chess win.
    m->ClearWildWinFlag();
    // Line wins come first, in line order, and the Laptops last; the helper compares position by
    // position, so this order matters.
    ExpectWindowPays(*m, {{5, Pz, 3, 10}, {18, Ch, 4, 100}, {-1, Lp, 3, 100}});
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_FALSE(m->Triggers());
}

// Dream World, stops 11, 13, 28, 53, 43 in row 1 (reel 2 stop 15 is a Boffel only in this world):
//   row 1  Tapewisp Laptop  Tapewisp Pizza    Laptop
//   row 2  Boffel   Bowtie  Stylopad Robot    Stylopad
//   row 3  Laptop   Boffel  Robot    Tapewisp Pizza
// Line 9 (2 3 2 1 2): Boffel Boffel Stylopad Pizza: three Stylopads 5 against two Boffels 10: the
// Boffels, 10. Line 13 (2 3 3 3 2): Boffel Boffel Robot Tapewisp: three Robots, 25. Line 16 (1 3 1 3 1):
// Tapewisp Boffel Tapewisp Tapewisp Laptop: four Tapewisps, 100. Three Laptops, 100.
// The same stops in the Real World show a Console there: lines 9 and 13 pay two Consoles (2 each).
TEST(VideoSlotKelfiskTest, ADreamWorldWindowPaysLineByLine) {
    HeadlessMachineDriver dreamDriver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* dream = dreamDriver.Start<KelfiskProbe>();
    dream->ShowStops({11, 13, 28, 53, 43});
    ASSERT_EQ(dream->GetWindow(),
              (KelfiskProbe::Window{{{Tw, Lp, Tw, Pz, Lp}, {Bf, Bt, St, Rb, St}, {Lp, Bf, Rb, Tw, Pz}}}));
    ExpectWindowPays(*dream, {{9, Bf, 2, 10}, {13, Rb, 3, 25}, {16, Tw, 4, 100}, {-1, Lp, 3, 100}});

    // The world is chosen in the driver's options, so the other world needs a driver and a machine
    // of its own.
    HeadlessMachineDriver realDriver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* real = realDriver.Start<KelfiskProbe>();
    real->ShowStops({11, 13, 28, 53, 43});
    ExpectWindowPays(*real, {{9, Co, 2, 2}, {13, Co, 2, 2}, {-1, Lp, 3, 100}});
}
