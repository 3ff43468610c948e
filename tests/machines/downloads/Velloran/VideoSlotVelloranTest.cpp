// VideoSlotVelloran without a window: its layout, tables and symbol roles, the line rule against pays
// typed by hand from the pay chart, the scatters, the carpets' wild cells, the multiplier of the free
// spins, fixed stops of both money worlds with their wins worked by hand, the free-spin trigger, the
// developer outcomes, the spin messages and the exact payback against a partial walk.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "VelloranProbe.h"
#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace VelloranTesting;
using namespace FiveReelVideoChecks;

namespace {

// The pay chart, typed by hand: credits per credit bet for 1..5 of a kind (the scatter's row in total
// bets); Bonus and the lamps pay nothing.
constexpr int64_t Pays[14][5] = {
    {0, 0, 0, 0, 0},    {0, 0, 10, 80, 125}, {0, 0, 15, 80, 200}, {0, 0, 5, 50, 100},       {0, 2, 40, 200, 400},
    {0, 0, 40, 200, 400}, {0, 0, 5, 25, 100}, {0, 5, 40, 200, 400}, {0, 2, 5, 25, 100},     {0, 0, 10, 75, 100},
    {0, 10, 100, 1000, 3500}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
};

} // namespace

TEST(VideoSlotVelloranTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    EXPECT_EQ(m->GetGameId(), GameId);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotVelloran");
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetMaxLines(), 15);
    EXPECT_EQ(m->GetPaylines().size(), 15u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(m->GetCarpetState(), VideoSlotVelloranTables::CarpetIdle);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotVelloran::StatsRecordSize);
    for (int s = 0; s < 14; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << s << " x" << count;
    for (int s = 0; s < 14; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Bonus);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // The Real World has one wild a reel, at stop 15; the free-spin strips have no Bonus, and their
    // only Gold lamp is reel 3 stop 11.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->GetReelStrip(r, 15), W) << r;
    m->SetInFreeSpinsForTest(true, 1);
    for (int r = 0; r < 5; ++r)
        for (int stop = 0; stop < 64; ++stop) {
            EXPECT_NE(m->GetReelStrip(r, stop), Bonus) << r << " " << stop;
            EXPECT_EQ(m->GetReelStrip(r, stop) == Gold, r == 2 && stop == 11) << r << " " << stop;
        }
}

class VelloranLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(VelloranLineTest, PaysAsTheChartSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<VelloranProbe>(), GetParam(), {1, 5}, Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VelloranLineTest,
    ::testing::Values(LinePayCase{"two wilds then Camel Camel Sword pay four Camels", {W, W, Camel, Camel, Sword}, 80,
                                  Camel, 4},
                      LinePayCase{"two wilds beat three Swords", {W, W, Sword, Camel, Camel}, 10, W, 2},
                      LinePayCase{"five wilds", {W, W, W, W, W}, 3500, W, 5},
                      LinePayCase{"a scatter on reel 1 pays nothing though wilds follow", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a wild inside a Princess run", {Princess, W, Princess, Horse, Horse}, 40, Princess,
                                  3},
                      LinePayCase{"two Sultans pay from two", {Sultan, Sultan, Camel, Horse, Monkey}, 5, Sultan, 2},
                      LinePayCase{"two Camels pay nothing", {Camel, Camel, Horse, Horse, Monkey}, 0, -1, 0},
                      LinePayCase{"three wilds then a scatter pay the wilds", {W, W, W, S, Camel}, 100, W, 3},
                      LinePayCase{"a scatter ends a Horse run", {Horse, Horse, S, Horse, Horse}, 0, -1, 0},
                      LinePayCase{"a lamp ends a run", {Treasure, W, Treasure, Blue, Treasure}, 10, Treasure, 3},
                      LinePayCase{"four wilds and a Horse: the wilds pay more", {W, W, W, W, Horse}, 1000, W, 4}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotVelloranTest, ScattersPayAnywhereFromThreeTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    // A window of Bonus symbols (no line pays) with n scatters in it, one a reel at most.
    const int64_t totalBets[6] = {0, 0, 0, 5, 25, 100};
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        VelloranProbe::Window w = {};
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(k % 3)][static_cast<size_t>(k)] = S;
        m->SetWindow(w);
        m->SetBetAndLines(2, Lines);
        m->RunEvaluation();
        if (totalBets[n] == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, n);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{S});
        EXPECT_EQ(win.amount, totalBets[n] * 30);
        const char* texts[6] = {"", "", "", "Scatter Paid:150", "Scatter Paid:750", "Scatter Paid:3,000"};
        EXPECT_EQ(win.text, texts[n]);
    }
}

// A carpet over (reel 2, row 1) and (reel 3, row 1): every line through either cell reads a wild
// there, while the scatter under it still counts as shown.
TEST(VideoSlotVelloranTest, CarpetCellsAreWildForLinesAndAScatterUnderOneStillCounts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    // Rows 1..3: line 2 runs along row 1, line 1 along row 2, line 3 along row 3.
    const VelloranProbe::Window w = {{{Horse, S, Monkey, Horse, Treasure},
                                      {Camel, Bonus, Bonus, Palace, Sword},
                                      {S, Bonus, S, Monkey, Camel}}};
    m->SetInFreeSpins(true); // carpets fly in free spins, at the multiplier of 1 here
    m->SetWindow(w);
    m->SetBetAndLines(1, 2);
    EXPECT_EQ(m->RunEvaluation(), 5 * 2) << "without the carpet only the three scatters pay";
    m->SetWildCell(1, 1);
    m->SetWildCell(2, 1);
    m->SetBetAndLines(1, Lines);
    m->RunEvaluation();
    // By hand: line 2 (row 1) Horse W W Horse Treasure: four Horses 80; line 4 (1,2,3,2,1) Horse
    // Bonus: nothing; line 6 (1,1,2,3,3) Horse W Bonus: two Horses, nothing; line 10 (1,1,2,1,1)
    // Horse W Bonus: nothing; line 12 (2,1,1,1,2) Camel W W Horse: three Camels 10; line 14
    // (1,2,2,2,1) Horse Bonus: nothing; line 8 (2,1,2,3,2) Camel W Bonus: nothing. Three scatters
    // in view (one under the carpet): 5 x 15.
    std::vector<std::pair<int, int64_t>> lines;
    int64_t scatter = 0;
    for (const WinRecord& win : m->GetWins()) {
        if (win.kind == WinKindScatterAnywhere) {
            scatter = win.amount;
            EXPECT_EQ(win.count, 3);
        } else {
            lines.emplace_back(win.line, win.amount);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::pair<int, int64_t>>{{1, 80}, {11, 10}}));
    EXPECT_EQ(scatter, 75);
    // The cells themselves still show their symbols.
    EXPECT_EQ(m->GetWindow(), w);
    // Outside free spins (the spin that started a round, shown again at its end) no carpet counts.
    m->SetInFreeSpins(false);
    EXPECT_EQ(m->RunEvaluation(), 75);
}

// In free spins the multiplier multiplies every line and scatter win, and the record and its text
// carry the multiplied amount; outside free spins it is left aside.
TEST(VideoSlotVelloranTest, TheFreeSpinMultiplierMultipliesLinesAndScattersOnlyInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetMultiplier(4);
    for (bool free : {false, true}) {
        SCOPED_TRACE(free);
        m->SetInFreeSpins(free);
        m->SetBetAndLines(1, Lines);
        m->RunLine({Camel, Camel, Camel, Camel, Camel}, 2); // five Camels: 125
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, free ? 500 : 125);
        EXPECT_EQ(m->GetWins()[0].text, free ? "Line 3 Paid:500" : "Line 3 Paid:125");
        m->SetBetAndLines(20, Lines);
        m->RunLine({Camel, Camel, Camel, Camel, Camel}, 2);
        EXPECT_EQ(m->GetWins()[0].text, free ? "Line 3 Paid:10,000" : "Line 3 Paid:2,500");
        const VelloranProbe::Window w = {{{S, Bonus, Bonus, Bonus, Bonus},
                                          {Bonus, Bonus, S, Bonus, Bonus},
                                          {Bonus, Bonus, Bonus, Bonus, S}}};
        m->SetWindow(w);
        m->SetBetAndLines(1, Lines);
        EXPECT_EQ(m->RunEvaluation(), (free ? 4 : 1) * 75) << "three scatters, 5 total bets";
    }
}

// Worked by hand from the strips and the 15 lines (the stop in row 1; 1 credit a line):
//   Real [60 x5]: rows Scatter x5 / Sultan x5 / Palace x5: line 1 five Sultans 400, line 3 five
//     Palaces 400, lines 7 (3,3,2,1,1) and 11 (3,3,2,3,3) Palace Palace Sultan: two Palaces 2 each;
//     five scatters 100 x 15.
//   Real [17, 17, 17, 54, 38]: rows Scatter x5 / Horse Horse Horse Horse Treasure / Sword Sword Sword
//     Camel Palace: line 1 four Horses 80, line 3 three Swords 5, lines 7 and 11 Sword Sword Horse:
//     two Swords 2 each; five scatters 1500.
//   Dream [15, 58, 30, 49, 59]: rows W Horse Sword Monkey Princess / Sword Princess W Sultan Scatter
//     / Scatter Scatter Sword Treasure Sultan: line 6 (1,1,2,3,3) W Horse W Treasure: three Horses
//     15; line 10 (1,1,2,1,1) W Horse W Monkey: 15; line 14 (1,2,2,2,1) W Princess W Sultan: three
//     Princesses 40; three scatters 75.
//   Dream [60, 15, 30, 59, 35]: rows Scatter W Sword Princess W / Sultan Sword W Scatter Sword /
//     Palace Scatter Sword Sultan Palace: line 8 (2,1,2,3,2) Sultan W W Sultan Sword: four Sultans
//     200; line 12 (2,1,1,1,2) Sultan W Sword: two Sultans 5; three scatters 75.
TEST(VideoSlotVelloranTest, FixedStopsPayTheirHandWorkedWins) {
    using Case = FixedStopsCase<VelloranProbe::Window>;
    const std::vector<Case> cases = {
        {RealWorld,
         {60, 60, 60, 60, 60},
         {{{S, S, S, S, S}, {Sultan, Sultan, Sultan, Sultan, Sultan}, {Palace, Palace, Palace, Palace, Palace}}},
         {{0, Sultan, 5, 400}, {2, Palace, 5, 400}, {6, Palace, 2, 2}, {10, Palace, 2, 2}},
         1500,
         2304},
        {RealWorld,
         {17, 17, 17, 54, 38},
         {{{S, S, S, S, S}, {Horse, Horse, Horse, Horse, Treasure}, {Sword, Sword, Sword, Camel, Palace}}},
         {{0, Horse, 4, 80}, {2, Sword, 3, 5}, {6, Sword, 2, 2}, {10, Sword, 2, 2}},
         1500,
         1589},
        {DreamWorld,
         {15, 58, 30, 49, 59},
         {{{W, Horse, Sword, Monkey, Princess}, {Sword, Princess, W, Sultan, S}, {S, S, Sword, Treasure, Sultan}}},
         {{5, Horse, 3, 15}, {9, Horse, 3, 15}, {13, Princess, 3, 40}},
         75,
         145},
        {DreamWorld,
         {60, 15, 30, 59, 35},
         {{{S, W, Sword, Princess, W}, {Sultan, Sword, W, S, Sword}, {Palace, S, Sword, Sultan, Palace}}},
         {{7, Sultan, 4, 200}, {11, Sultan, 2, 5}},
         75,
         280},
    };
    ExpectFixedStopsPay<VelloranProbe>(Lines, cases, true);
}

// Outcome 2 (key 1) shows three Bonus symbols; outcomes 3 and 4 follow the table with a random stop
// (the draw's low six bits) where it has none; outcome 4 has its stops only during free spins.
TEST(VideoSlotVelloranTest, DeveloperOutcomesFollowTheStopTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VelloranProbe>();
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {22, 0, 22, 0, -1}};
    for (bool free : {false, true}) {
        m->SetInFreeSpins(free);
        for (int outcome = 2; outcome <= 4; ++outcome)
            for (int r = 0; r < 5; ++r) {
                m->SetForcedOutcome(outcome);
                SeedRandom(91);
                const int stop = m->VideoSlotVelloran::GetForcedStop(r);
                SeedRandom(91);
                const int drawn = static_cast<int>(RandomUInt32() & 63u);
                const int expected = (outcome == 4 && !free) ? -1 : fixed[outcome - 2][r];
                EXPECT_EQ(stop, expected >= 0 ? expected : drawn) << free << " " << outcome << " " << r;
            }
    }
    m->SetInFreeSpins(false);
    SeedRandom(77);
    std::vector<int> drawn;
    m->SetForcedOutcome(5);
    for (int r = 0; r < 5; ++r)
        drawn.push_back(m->VideoSlotVelloran::GetForcedStop(r));
    SeedRandom(77);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(drawn[static_cast<size_t>(r)], static_cast<int>(RandomUInt32() & 63u));
    // Outcome 2's window, read with its stops in row 1: the Bonus at stop 3 of reels 1, 2, 3 and 5
    // lies just below it.
    m->ShowStops({0, 0, 0, 4, 0});
    const VelloranProbe::Window w = m->GetWindow();
    EXPECT_EQ(w[0], (std::array<int, 5>{Horse, Horse, Horse, Camel, Horse}));
    EXPECT_EQ(w[1], (std::array<int, 5>{Palace, Palace, Palace, Treasure, Palace}));
    EXPECT_EQ(w[2], (std::array<int, 5>{Treasure, Treasure, Treasure, Sword, Treasure}));
}

// 3, 4 and 5 Bonus symbols anywhere in view set 6, 9 and 12 free spins (set, not added; the Bonus
// symbols need not be adjacent or on a line); two do nothing; free spins never retrigger.
TEST(VideoSlotVelloranTest, ThreeFourOrFiveBonusSetSixNineOrTwelveSpinsWithoutRetrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetBetAndLines(1, 1);
    struct Case {
        VelloranProbe::Window window;
        bool trigger;
        int spins;
    };
    const Case cases[] = {
        {{{{Bonus, Camel, Horse, Camel, Horse}, {Camel, Horse, Bonus, Horse, Camel}, {Horse, Camel, Horse, Camel, Bonus}}},
         true,
         6},
        {{{{Bonus, Bonus, Horse, Camel, Horse}, {Camel, Horse, Camel, Bonus, Camel}, {Horse, Camel, Horse, Camel, Bonus}}},
         true,
         9},
        {{{{Bonus, Bonus, Bonus, Bonus, Bonus}, {Camel, Horse, Camel, Horse, Camel}, {Horse, Camel, Horse, Camel, Horse}}},
         true,
         12},
        {{{{Bonus, W, W, W, Horse}, {Camel, Horse, Camel, Horse, Camel}, {Horse, Camel, Horse, Camel, Bonus}}}, false, 2},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->SetFreeSpinsLeft(2);
        EXPECT_EQ(m->FreeSpinsTrigger(), c.trigger);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.spins);
    }
    m->SetWindow(cases[2].window);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
}

// One of thirteen texts by one draw: the first has 7 of the 13.
TEST(VideoSlotVelloranTest, TheSpinMessageIsOneDrawOfThirteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    const char* texts[7] = {"Good Luck", "On A Velloran Ride",      "A Whole New World", "Bring me some Wilds Carpet!",
                            "3 Wishes",  "I wish for more wishes!", "The Lamp"};
    for (uint32_t seed : {1u, 2u, 3u, 40u, 41u, 42u}) {
        SeedRandom(seed);
        const uint32_t k = RandomUInt32() % 13u;
        SeedRandom(seed);
        EXPECT_EQ(m->GetSpinMessage(), k < 7 ? texts[k] : "Good Luck") << seed;
    }
}

TEST(VideoSlotVelloranTest, ExactPaybackAgreesWithAPartialWalk) {
    ExpectExactPaybackAgreesWithAPartialWalk<VelloranProbe>(1, Lines);
}
