// The Ostavin machine's reels and lines: the two strip sets, the line rule and the scatters (worked
// out by hand from the pay table), a fixed window of each world paid line by line, the two
// triggers and the developer outcomes' stops.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Ostavin/OstavinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace T = VideoSlotOstavinTables;

namespace {

constexpr int W = T::SymbolWild;
constexpr int S = T::SymbolScatter;
constexpr int B = T::SymbolBonus;
constexpr int G = T::SymbolInGame;

int Count(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

} // namespace

TEST(VideoSlotOstavinTest, BonusSymbolsStandOnReelsTwoToFourAndTheInGameSymbolOnceOnReelThree) {
    for (int w = 0; w < T::WorldCount; ++w)
        for (int r = 0; r < T::ReelCount; ++r) {
            SCOPED_TRACE(std::to_string(w) + " " + std::to_string(r));
            EXPECT_EQ(Count(T::Strips[w][r], B) > 0, r >= 1 && r <= 3);
            EXPECT_EQ(Count(T::Strips[w][r], G), r == 2 ? 1 : 0);
        }
    EXPECT_EQ(T::Strips[0][2][7], G);
    EXPECT_EQ(T::Strips[1][2][7], G);
    // The respin strip holds no scatter and no feature symbol, and two wilds.
    EXPECT_EQ(Count(T::RespinStrip, S), 0);
    EXPECT_EQ(Count(T::RespinStrip, B), 0);
    EXPECT_EQ(Count(T::RespinStrip, G), 0);
    EXPECT_EQ(Count(T::RespinStrip, W), 2);
}

TEST(VideoSlotOstavinTest, TheMachineIsTwentyFiveLinesOfThreeRowsAndSwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 257);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotOstavin");
    // Real World reel 1 stop 8 is a Bat, Dream World's a wild.
    EXPECT_EQ(m->GetReelStrip(0, 8), T::SymbolBat);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 8), W);
    EXPECT_EQ(m->GetReelStrip(3, 54), B);
}

// --- one line ------------------------------------------------------------------------------------------

class OstavinLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(OstavinLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, OstavinLineTest,
                         ::testing::Values(
                             // Three wilds and two Castles: five Castles (100) beat the three wilds (50).
                             LinePayCase{"WildWildWildCastleCastle", {W, W, W, 0, 0}, 100, 0, 5},
                             // Three wilds then a Castle and a Bat: four Castles (20) lose to the three wilds (50).
                             LinePayCase{"WildWildWildCastleBat", {W, W, W, 0, 7}, 50, W, 3},
                             // Four wilds (1000) beat five Bats (50).
                             LinePayCase{"FourWildsBat", {W, W, W, W, 7}, 1000, W, 4},
                             // The scatter ends the wild run: two wilds pay 5.
                             LinePayCase{"WildWildScatter", {W, W, S, 0, 1}, 5, W, 2},
                             LinePayCase{"ASingleWildPaysNothing", {W, S, 0, 1, 2}, 0, -1, 0},
                             LinePayCase{"ScatterThenWildPaysNothing", {S, W, W, 0, 1}, 0, -1, 0},
                             // The bonus symbol ends the wild run too.
                             LinePayCase{"WildWildBonus", {W, W, B, 0, 1}, 5, W, 2},
                             // Three wilds (50) tie with five Bats (50): the tie goes to the Bats.
                             LinePayCase{"ATieGoesToTheSymbol", {W, W, W, 7, 7}, 50, 7, 5},
                             LinePayCase{"TwoHypnotize", {8, 8, 0, 1, 2}, 5, 8, 2},
                             LinePayCase{"TwoCastlesPayNothing", {0, 0, 1, 2, 3}, 0, -1, 0},
                             LinePayCase{"ArdelleThroughAWild", {3, W, 3, 3, 1}, 100, 3, 4},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 3000, W, 5},
                             // The in-game bonus symbol takes part like a plain symbol whose pays are 0.
                             LinePayCase{"InGameSymbolsPayNothing", {G, G, G, W, W}, 0, -1, 0},
                             LinePayCase{"WildsBeforeTheInGameSymbol", {W, W, G, G, 0}, 5, W, 2}));

// --- scatters ------------------------------------------------------------------------------------------

TEST(VideoSlotOstavinTest, ScattersPayAnywhereInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    // Reels 1 and 2 share no symbol, so no line pays; scatters replace cells.
    const std::map<int, int64_t> perTotalBet{{1, 0}, {2, 0}, {3, 3}, {4, 25}, {5, 100}};
    const std::map<int, std::string> texts{
        {3, "Scatter Paid:150"}, {4, "Scatter Paid:1,250"}, {5, "Scatter Paid:5,000"}};
    const std::array<std::pair<int, int>, 5> cells{{{0, 0}, {2, 2}, {0, 4}, {1, 1}, {2, 3}}};
    for (const auto& [count, pays] : perTotalBet) {
        SCOPED_TRACE(count);
        OstavinProbe::Window window{{{0, 3, 6, 0, 3}, {1, 4, 7, 1, 4}, {2, 5, 0, 2, 5}}};
        for (int i = 0; i < count; ++i)
            window[static_cast<size_t>(cells[static_cast<size_t>(i)].first)]
                  [static_cast<size_t>(cells[static_cast<size_t>(i)].second)] = S;
        m->SetWindow(window);
        m->SetBetAndLines(2, 25);
        EXPECT_EQ(m->RunEvaluation(), pays * 50);
        if (pays > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
            EXPECT_EQ(m->GetWins()[0].count, count);
            EXPECT_EQ(m->GetWins()[0].text, texts.at(count));
        }
    }
    // Three scatters on reels 1, 3 and 5 at bet 1 on 25 lines pay 75.
    m->SetWindow({{{S, 3, 6, 0, 3}, {1, 4, 7, 1, 4}, {2, 5, S, 2, S}}});
    m->SetBetAndLines(1, 25);
    EXPECT_EQ(m->RunEvaluation(), 75);
}

// --- a fixed window of each world ------------------------------------------------------------------------

// Real World, row-1 stops 18, 60, 19, 29, 42 (reel 1 first); the window:
//   Ardelle   Pellork   Hypnotize Castle    Quillory
//   Hypnotize Wolf      Wild      Bat       Scatter
//   Wild      Quillory  Wolf      Scatter   Wolf
// Lines at one credit (the rest pay nothing):
//   line 7  (3,3,2,1,1): Wild Quillory Wild Castle Quillory   -> 3 Quillory = 10
//   line 11 (3,3,2,3,3): Wild Quillory Wild Scatter Wolf     -> 3 Quillory = 10
//   line 15 (3,2,2,2,3): Wild Wolf Wild Bat Wolf             -> 3 Wolf = 10
//   line 21 (3,2,3,2,3): Wild Wolf Wolf Bat Wolf             -> 3 Wolf = 10
// Two scatters pay nothing: 40 at bet 1, 120 at bet 3.
// Dream World, stops 19, 13, 27, 30, 28:
//   Hypnotize Scatter   Hypnotize Bat       Halvorin
//   Wild      Pellork   Wild      Scatter   Quillory
//   Wolf      Ardelle   Castle    Pellork   Bat
//   line 1  (2,2,2,2,2): Wild Pellork Wild Scatter Quillory  -> 3 Pellork = 15
//   line 9  (2,3,2,1,2): Wild Ardelle Wild Bat Quillory      -> 3 Ardelle = 20
//   line 24 (2,2,2,1,1): Wild Pellork Wild Bat Halvorin      -> 3 Pellork = 15
//   line 25 (2,2,2,3,3): Wild Pellork Wild Pellork Bat       -> 4 Pellork = 50
// Two scatters pay nothing: 100 at bet 1.
struct OstavinFixedCase {
    const char* name;
    int world;
    std::array<int, 5> stops;
    std::map<int, int64_t> lines; // 1-based line -> credits at one credit a line
};

void PrintTo(const OstavinFixedCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class OstavinFixedStopTest : public ::testing::TestWithParam<OstavinFixedCase> {};

TEST_P(OstavinFixedStopTest, PaysTheWindowLineByLine) {
    const OstavinFixedCase& c = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.moneyWorld = c.world;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetMoneyWorld(), c.world);
    m->ShowStops(c.stops);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
    for (int bet : {1, 3}) {
        SCOPED_TRACE(bet);
        m->SetBetAndLines(bet, 25);
        int64_t expected = 0;
        for (const auto& [line, pay] : c.lines)
            expected += pay * bet;
        EXPECT_EQ(m->RunEvaluation(), expected);
        std::map<int, int64_t> paid;
        for (const WinRecord& w : m->GetWins()) {
            ASSERT_EQ(w.kind, WinKindPayline);
            paid[w.line + 1] = w.amount / bet;
            EXPECT_EQ(w.text, "Line " + std::to_string(w.line + 1) + " Paid:" + std::to_string(w.amount));
        }
        EXPECT_EQ(paid, c.lines);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, OstavinFixedStopTest,
    ::testing::Values(
        OstavinFixedCase{"RealWorld", RealWorld, {18, 60, 19, 29, 42}, {{7, 10}, {11, 10}, {15, 10}, {21, 10}}},
        OstavinFixedCase{"DreamWorld", DreamWorld, {19, 13, 27, 30, 28}, {{1, 15}, {9, 20}, {24, 15}, {25, 50}}}));

// --- triggers -------------------------------------------------------------------------------------------

TEST(VideoSlotOstavinTest, ThreeBonusSymbolsAnywhereStartTheCoffinPickTwoDoNot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    // Off every line's run from reel 1: reel 1 holds none.
    m->SetWindow({{{0, B, 1, 2, 3}, {1, 2, 3, B, 4}, {2, 3, B, 4, 5}}});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->SetWindow({{{0, B, 1, 2, 3}, {1, 2, 3, 0, 4}, {2, 3, B, 4, 5}}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Wilds do not count as bonus symbols.
    m->SetWindow({{{0, B, 1, 2, 3}, {1, 2, 3, W, 4}, {2, 3, B, 4, 5}}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

// While the bite marks of the last bite bonus show, neither feature starts; the next spin clears them.
TEST(VideoSlotOstavinTest, NoFeatureStartsWhileTheBiteMarksShow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow({{{0, B, 1, 2, 3}, {1, 2, G, B, 4}, {2, 3, B, 4, 5}}});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_TRUE(m->CheckExtraFeatureTrigger());
    m->SetBiteMarksShown(true);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
    m->StartNextSpin();
    EXPECT_FALSE(m->AreBiteMarksShown());
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_TRUE(m->CheckExtraFeatureTrigger());
}

TEST(VideoSlotOstavinTest, TheInGameSymbolInAnyRowOfReelThreeStartsTheBiteBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    for (int row = 0; row < 3; ++row) {
        OstavinProbe::Window window{{{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}}};
        window[static_cast<size_t>(row)][2] = G;
        m->SetWindow(window);
        EXPECT_TRUE(m->CheckExtraFeatureTrigger()) << row;
    }
    // On another reel it starts nothing.
    m->SetWindow({{{G, 1, 2, 3, 4}, {1, G, 3, 4, 5}, {2, 3, 4, G, 6}}});
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
}

// --- developer outcomes ---------------------------------------------------------------------------------

TEST(VideoSlotOstavinTest, DeveloperOutcomesStopTheReelsOnTheTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    // -1: a random stop.
    const std::map<int, std::array<int, 5>> table{
        {2, {0, 0, 0, 4, 0}}, {3, {4, 2, 4, -1, 4}}, {4, {3, 0, 3, 0, -1}}, {5, {-1, -1, -1, -1, -1}}};
    for (const auto& [outcome, stops] : table) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(std::to_string(outcome) + " reel " + std::to_string(r));
            const int stop = m->GetForcedStop(r);
            if (stops[static_cast<size_t>(r)] >= 0)
                EXPECT_EQ(stop, stops[static_cast<size_t>(r)]);
            else {
                EXPECT_GE(stop, 0);
                EXPECT_LT(stop, 64);
            }
        }
    }
    // Outcome 3 shows strip indexes 4, 5 and 6 of reel 3: the in-game bonus symbol at 7 stands just
    // below the window.
    m->ShowStops({4, 2, 4, 0, 4});
    EXPECT_EQ(m->GetWindow()[2][2], T::Strips[0][2][6]);
    EXPECT_EQ(m->GetReel(2).cells[4].symbol, G);
}
