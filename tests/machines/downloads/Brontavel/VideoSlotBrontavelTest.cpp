// The Brontavel machine's base game: its tables, the line and scatter rules against a pay table
// worked by hand, the developer outcomes and the bonus trigger.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "support/HeadlessMachineDriver.h"
#include "support/TestCaseName.h"
#include "machines/downloads/Brontavel/BrontavelProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotBrontavelTables;

namespace {

// Symbols by their initials, for readable lines.
constexpr int Bin = 0, Bon = 1, Can = 2, Dia = 3, Ele = 4, Gir = 5, Guy = 6, Map = 7, Sca = 8, Sco = 9, Tem = 10,
              W = 11;

struct LineCase {
    std::string name;
    std::vector<int32_t> symbols;
    int64_t pay; // credits at a bet of 1 per line, worked from the pay table by hand
};

class BrontavelLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(BrontavelLineTest, PaysAsWorkedByHand) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BrontavelProbe>();
    const LineCase& c = GetParam();
    EXPECT_EQ(c.pay, m->EvaluateLineSymbols(c.symbols, 0, 1));
    EXPECT_EQ(3 * c.pay, m->EvaluateLineSymbols(c.symbols, 4, 3));
}

INSTANTIATE_TEST_SUITE_P(Lines, BrontavelLineTest,
                         ::testing::Values(
                             // Guy x 4 with a wild: 150 doubled = 300 beats the two leading wilds' 10.
                             LineCase{"WildWildGuyGuyCanteen", {W, W, Guy, Guy, Can}, 300},
                             // The run stops at the Bonus with two Guys, which pay nothing.
                             LineCase{"GuyWildBonusGuyGuy", {Guy, W, Bon, Guy, Guy}, 0},
                             LineCase{"FiveWilds", {W, W, W, W, W}, 2500},
                             // Three leading wilds pay 100; Map x 5 with wilds pays 150 x 2 = 300.
                             LineCase{"ThreeWildsThenMaps", {W, W, W, Map, Map}, 300},
                             // Three wilds and a Canteen: wild pay 100 beats Canteen x 4 doubled (20).
                             LineCase{"ThreeWildsThenCanteen", {W, W, W, Can, Bin}, 100},
                             LineCase{"GuysWithoutWild", {Guy, Guy, Guy, Bin, Bin}, 30},
                             LineCase{"BinocularsTwo", {Bin, Bin, Can, Can, Can}, 2},
                             LineCase{"ScatterRunPaysNothing", {Sca, Sca, Sca, Sca, Sca}, 0},
                             LineCase{"WildBeforeScatterPaysTheWild", {W, W, Sca, Sca, Sca}, 10},
                             LineCase{"BonusFirstPaysNothing", {Bon, W, W, W, W}, 0},
                             LineCase{"TempleWildTemple", {Tem, W, Tem, Ele, Tem}, 40},
                             LineCase{"DiamondTwoPaysNothing", {Dia, Dia, Gir, Sco, Sco}, 0}),
                         [](const ::testing::TestParamInfo<LineCase>& param) { return param.param.name; });

TEST(VideoSlotBrontavelTest, MachineFacts) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BrontavelProbe>();
    EXPECT_EQ(144, m->GetGameId());
    EXPECT_EQ("VideoSlotBrontavel", m->GetMachineName());
    EXPECT_EQ(25, m->GetMaxLines());
    EXPECT_EQ(5, m->GetMaxBetPerLine());
    EXPECT_EQ(3, m->GetPayChartPages());
    EXPECT_EQ(64, m->GetStripLength());
    EXPECT_TRUE(m->IsWild(W));
    EXPECT_TRUE(m->IsScatter(Sca));
    EXPECT_TRUE(m->IsBonusGameSymbol(Bon));
    EXPECT_FALSE(m->IsFreeSpinSymbol(Bon));
    EXPECT_FALSE(m->IsInGameBonusSymbol(Bon));
    EXPECT_EQ(-1, m->GetFreeSpinSymbol());
    EXPECT_EQ(-1, m->GetInGameBonusSymbol());
    EXPECT_EQ(W, m->GetJackpotSymbol());
    EXPECT_EQ(2500, m->GetPay(W, 5));
    EXPECT_EQ(1500, m->GetPay(Guy, 5));
}

TEST(VideoSlotBrontavelTest, BonusStandsOnlyOnReelsOneThreeFiveNeverTwiceInThreeStops) {
    for (int world = 0; world < 2; ++world) {
        const int expected[5] = {5, 0, 5, 0, 6};
        for (int reel = 0; reel < 5; ++reel) {
            int count = 0;
            for (int stop = 0; stop < 64; ++stop) {
                if (T::Strips[world][reel][stop] != Bon) continue;
                ++count;
                EXPECT_NE(Bon, T::Strips[world][reel][(stop + 1) % 64]);
                EXPECT_NE(Bon, T::Strips[world][reel][(stop + 2) % 64]);
            }
            EXPECT_EQ(expected[reel], count) << "world " << world << " reel " << reel;
        }
    }
}

TEST(VideoSlotBrontavelTest, SixScattersPayAsFiveAndTwoPayNothing) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BrontavelProbe>();
    m->SetBetAndLines(2, 25);
    // Six scatters and no line win: 50 x the total bet of 50.
    m->SetWindow({{{Sca, Bin, Sca}, {Can, Sca, Dia}, {Sca, Ele, Sca}, {Gir, Sca, Map}, {Tem, Sco, Tem}}});
    EXPECT_EQ(2500, m->RunEvaluation());
    ASSERT_EQ(1u, m->GetWins().size());
    EXPECT_EQ("Scatter Paid:2,500", m->GetWins()[0].text);
    EXPECT_EQ(6, m->GetWins()[0].count);
    m->SetWindow({{{Sca, Bin, Bin}, {Can, Sca, Dia}, {Map, Ele, Tem}, {Gir, Sco, Map}, {Tem, Sco, Tem}}});
    EXPECT_EQ(0, m->RunEvaluation());
}

struct OutcomeCase {
    std::string name;
    int outcome;
    std::array<int, 5> fixed; // -1: random
    std::array<int, 5> shown; // the stops the test shows (a random reel given one)
    std::array<std::array<int, 3>, 5> window;
    int64_t win; // at 1 credit per line on 25 lines
    bool trigger;
};

class BrontavelOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(BrontavelOutcomeTest, StopsWindowWinsAndTrigger) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BrontavelProbe>();
    const OutcomeCase& c = GetParam();
    m->SetForcedOutcome(c.outcome);
    for (int reel = 0; reel < 5; ++reel) {
        const int stop = m->GetForcedStop(reel);
        if (c.fixed[static_cast<size_t>(reel)] >= 0) {
            EXPECT_EQ(c.fixed[static_cast<size_t>(reel)], stop) << "reel " << reel;
        }
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
    m->ShowStops(c.shown);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(c.window[static_cast<size_t>(reel)][static_cast<size_t>(row - 1)], m->Cell(reel, row));
    m->SetBetAndLines(1, 25);
    EXPECT_EQ(c.win, m->RunEvaluation());
    EXPECT_EQ(c.trigger, m->CheckBonusGameTrigger());
}

// Worked by hand from the Real World strips (rows 1..3 = the stop and the two after it), the 25
// lines and the pay table.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, BrontavelOutcomeTest,
    ::testing::Values(
        // Lines: 1 Tem W Tem = 20x2 = 40; 2 Guy x3 = 30; 3 Ele x3 = 12; 20 Guy W Guy = 30x2 = 60;
        // 21 Ele W Ele Ele Ele = 100x2 = 200; 24 Tem W Tem Tem = 50x2 = 100; 25 Tem W Tem = 40.
        OutcomeCase{"Two",
                    2,
                    {0, 0, 0, 4, 0},
                    {0, 0, 0, 4, 0},
                    {{{Guy, Tem, Ele}, {Guy, W, Ele}, {Guy, Tem, Ele}, {Tem, Ele, Can}, {Guy, Tem, Ele}}},
                    482,
                    false},
        // Reel 4 at 0: line 8 Ele x5 = 100; line 16 Map x3 = 12.
        OutcomeCase{"Three",
                    3,
                    {4, 2, 4, -1, 4},
                    {4, 2, 4, 0, 4},
                    {{{Map, Ele, Sco}, {Ele, Dia, Map}, {Map, Ele, Sco}, {Guy, Tem, Ele}, {Map, Ele, Sco}}},
                    112,
                    false},
        // Reel 5 at 3 shows the third Bonus: lines 1, 21, 24, 25 Map/Ele x3 with W = 24 each, line 3
        // Ele x5 = 100.
        OutcomeCase{"FourWithBonus",
                    4,
                    {3, 0, 3, 0, -1},
                    {3, 0, 3, 0, 3},
                    {{{Bon, Map, Ele}, {Guy, W, Ele}, {Bon, Map, Ele}, {Guy, Tem, Ele}, {Bon, Map, Ele}}},
                    196,
                    true},
        OutcomeCase{"FourWithoutBonus",
                    4,
                    {3, 0, 3, 0, -1},
                    {3, 0, 3, 0, 0},
                    {{{Bon, Map, Ele}, {Guy, W, Ele}, {Bon, Map, Ele}, {Guy, Tem, Ele}, {Guy, Tem, Ele}}},
                    196,
                    false}),
    [](const ::testing::TestParamInfo<OutcomeCase>& param) { return param.param.name; });

TEST(VideoSlotBrontavelTest, LineRecordsReadAsTheEngineWritesThem) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BrontavelProbe>();
    m->SetBetAndLines(5, 25);
    m->ShowStops({0, 0, 0, 4, 0});
    EXPECT_EQ(5 * 482, m->RunEvaluation());
    bool found = false;
    for (const WinRecord& win : m->GetWins())
        if (win.line == 20) {
            found = true;
            EXPECT_EQ("Line 21 Paid:1,000", win.text);
            EXPECT_EQ(5, win.count);
            EXPECT_EQ(Ele, win.symbols[0]);
        }
    EXPECT_TRUE(found);
}

} // namespace
