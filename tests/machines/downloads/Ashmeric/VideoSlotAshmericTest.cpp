// The Ashmeric machine's reels and lines: the strip sets, the line rule (worked out by hand from the
// pay table), fixed windows of each world paid line by line, the scatters, the two triggers, the
// developer outcomes' stops, the spin message and the base game's exact payback against a partial
// walk of the stops.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Ashmeric/AshmericProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotAshmericTables;

using namespace AshmericTesting;

namespace {

int CountOnStrip(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

} // namespace

TEST(VideoSlotAshmericTest, FeatureSymbolsStandOnTheirReelsOnlyInEverySet) {
    const int32_t(*sets[4])[T::StripLength] = {T::Strips[0], T::Strips[1], T::FreeSpinStrips[0], T::FreeSpinStrips[1]};
    for (int set = 0; set < 4; ++set)
        for (int reel = 0; reel < 5; ++reel) {
            SCOPED_TRACE(std::to_string(set) + " reel " + std::to_string(reel + 1));
            EXPECT_EQ(CountOnStrip(sets[set][reel], F), reel % 2 == 0 ? 5 : 0);
            const int bonus = reel % 2 == 1 ? (set == 1 && reel == 3 ? 3 : 2) : 0;
            EXPECT_EQ(CountOnStrip(sets[set][reel], E), bonus);
        }
    // A few of the differences between the sets, read from the tables.
    EXPECT_EQ(T::Strips[0][0][26], 4);
    EXPECT_EQ(T::Strips[1][0][26], W);
    EXPECT_EQ(T::Strips[1][2][42], 10);
    EXPECT_EQ(T::FreeSpinStrips[0][1][17], 3);
    EXPECT_EQ(T::FreeSpinStrips[0][3][31], 3);
    EXPECT_EQ(T::FreeSpinStrips[1][2][16], W);
    EXPECT_EQ(T::FreeSpinStrips[1][2][15], 10);
}

TEST(VideoSlotAshmericTest, TheMachineIsTwentyLinesOfThreeRowsAndEachWorldLoadsItsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotAshmeric");
    EXPECT_EQ(m->GetGameId(), 232);
    EXPECT_EQ(m->GetReelStrip(0, 26), 4);
    m->SetMoneyWorldFlag(DreamWorld);
    m->LoadReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 26), W);
    m->LoadFreeSpinReelStrips();
    EXPECT_EQ(m->GetReelStrip(1, 16), W);
    m->SetMoneyWorldFlag(RealWorld);
    m->LoadFreeSpinReelStrips();
    EXPECT_EQ(m->GetReelStrip(1, 16), 0);
    EXPECT_EQ(m->GetReelStrip(1, 17), 3);
}

// --- one line ------------------------------------------------------------------------------------------

class AshmericLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(AshmericLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 20);
    EXPECT_FALSE(m->WildWinFlag());
}

INSTANTIATE_TEST_SUITE_P(Lines, AshmericLineTest,
                         ::testing::Values(
                             // Three wilds, 100, beat five Acorns, 75: a wild win of count 3.
                             LinePayCase{"ThreeWildsTwoAcorns", {W, W, W, A, A}, 100, W, 3},
                             // One wild pays nothing on its own: five Acorns, 75.
                             LinePayCase{"WildFourAcorns", {W, A, A, A, A}, 75, A, 5},
                             LinePayCase{"TwoRainbows", {7, 7, 6, 0, 0}, 5, 7, 2},
                             LinePayCase{"TwoAcorns", {A, A, 6, 7, 7}, 2, A, 2},
                             LinePayCase{"TwoGoblinsPayNothing", {5, 5, 6, 7, 7}, 0, -1, 0},
                             // The scatter ends the wilds' run: two wilds, 10.
                             LinePayCase{"WildWildScatter", {W, W, S, A, A}, 10, W, 2},
                             LinePayCase{"EquationWildPaysNothing", {E, W, W, A, A}, 0, -1, 0},
                             // The free-spin symbol ends the run and pays nothing: two wilds, 10.
                             LinePayCase{"WildWildFreeSpins", {W, W, F, F, F}, 10, W, 2},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 2000, W, 5},
                             // Four Toadstools, 125, beat two wilds, 10.
                             LinePayCase{"WildWildTwoToadstools", {W, W, 9, 9, 6}, 125, 9, 4},
                             // Three Gnomes, 5, lose to two wilds, 10.
                             LinePayCase{"WildWildGnome", {W, W, 4, 6, 6}, 10, W, 2},
                             // Three Leaves, 5; one wild pays nothing.
                             LinePayCase{"WildLeafLeaf", {W, 6, 6, 0, 0}, 5, 6, 3},
                             LinePayCase{"FiveRainbowsThroughWilds", {7, W, 7, W, 7}, 800, 7, 5},
                             LinePayCase{"ScattersOnALinePayNothing", {S, S, S, W, W}, 0, -1, 0}));

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotAshmericTest, AFixedRealWorldWindowPaysItsLinesWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    // Stops 13, 17, 41, 28, 15 of the Real World strips show
    //   Goblin  Wild  Gnome   Leaf   Wild
    //   Leaf    Wand  Goblin  Gnome  Acorn
    //   Wild    Wand  Acorn   Acorn  Leaf
    // Line 6 (1 1 2 3 3): Goblin Wild Goblin Acorn Leaf, three Goblins, 10; line 10 (1 1 2 1 1): Goblin Wild
    // Goblin Leaf Wild, three Goblins, 10; line 17 (3 1 3 1 3): Wild Wild Acorn Leaf Leaf, three Acorns
    // pay 5 and two wilds 10: a wild win of 10. At 2 a line: 60.
    m->ShowStops({13, 17, 41, 28, 15});
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{5, W, 4, 6, W}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{6, 10, 5, 4, 0}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{W, 10, 0, 0, 6}));
    m->SetBetAndLines(2, 20);
    EXPECT_EQ(m->RunEvaluation(), 60);
    ASSERT_EQ(m->GetWins().size(), 3u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 6 Paid:20");
    EXPECT_EQ(m->GetWins()[1].text, "Line 10 Paid:20");
    EXPECT_EQ(m->GetWins()[2].text, "Line 17 Paid:20");
    EXPECT_EQ(m->GetWins()[2].symbols.front(), W);
    EXPECT_EQ(m->GetWins()[2].count, 2);
    EXPECT_FALSE(m->WildWinFlag());
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
}

TEST(VideoSlotAshmericTest, AFixedDreamWorldWindowPaysItsDreamWildsWorkedOutByHand) {
    for (int world : {DreamWorld, RealWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<AshmericProbe>();
        ASSERT_TRUE(driver.Load());
        // Stops 30, 24, 21, 6, 3. Dream World: stop 30 of reel 1 and stop 24 of reel 2 are wilds:
        //   Wild/Acorn  Wild/Acorn  FreeSpin  Acorn  FreeSpin
        //   Butterfly   Butterfly   Gnome     Gnome  Goblin
        //   Acorn       Scatter     Rainbow   Leaf   Leaf
        // Dream: line 2 Wild Wild FreeSpin, 10; line 6 Wild Wild Gnome Leaf Leaf, 10 (three Gnomes 5);
        // line 10 Wild Wild Gnome Acorn FreeSpin, 10; line 17 Acorn Wild Rainbow, two Acorns 2. 32 in all.
        // Real: the same lines are two Acorns each, 2 apiece: 8.
        m->ShowStops({30, 24, 21, 6, 3});
        m->SetBetAndLines(1, 20);
        EXPECT_EQ(m->RunEvaluation(), world == DreamWorld ? 32 : 8);
        ASSERT_EQ(m->GetWins().size(), 4u);
        EXPECT_EQ(m->GetWins()[0].text, world == DreamWorld ? "Line 2 Paid:10" : "Line 2 Paid:2");
        EXPECT_EQ(m->GetWins()[3].text, "Line 17 Paid:2");
    }
}

TEST(VideoSlotAshmericTest, ThreeScattersAtTwentyLinesOfTwoPayOneHundredTwenty) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    // Stops 54, 40, 59, 58, 46: Scatter on reel 1 row 1, reel 3 row 2 and reel 4 row 3, no line win.
    m->ShowStops({54, 40, 59, 58, 46});
    m->SetBetAndLines(2, 20);
    EXPECT_EQ(m->RunEvaluation(), 120);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:120");
    EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
    EXPECT_EQ(m->GetWins()[0].count, 3);
    // Two pay nothing; four and five 20 and 100 total bets; six as five.
    struct Case {
        int scatters;
        int64_t paid;
    };
    for (const Case& c : {Case{2, 0}, Case{4, 800}, Case{5, 4000}, Case{6, 4000}}) {
        AshmericProbe::Window w{std::array<int, 5>{4, 6, 9, 5, 10}, std::array<int, 5>{6, 9, 4, 10, 5},
                                std::array<int, 5>{9, 4, 10, 6, 5}};
        for (int i = 0; i < c.scatters; ++i)
            w[static_cast<size_t>(i % 3)][static_cast<size_t>(i % 5 == i ? i : i - 5)] = S;
        m->SetWindow(w);
        EXPECT_EQ(m->RunEvaluation(), c.paid) << c.scatters;
    }
}

// --- triggers ------------------------------------------------------------------------------------------

TEST(VideoSlotAshmericTest, ThreeFreeSpinSymbolsGiveFiveSpinsAndAddFiveInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    const AshmericProbe::Window three{std::array<int, 5>{F, 4, 6, 9, 5}, std::array<int, 5>{6, 9, F, 10, 5},
                                      std::array<int, 5>{9, 4, 10, 6, F}};
    m->SetWindow(three);
    m->SetFreeSpinsLeft(0);
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 5);
    EXPECT_TRUE(m->IsFreeSpinsStarted());
    m->ClearWinList();
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(2);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added: 5");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    // Two are not enough.
    AshmericProbe::Window two = three;
    two[2][4] = 6;
    m->SetWindow(two);
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
}

TEST(VideoSlotAshmericTest, TwoEquationSymbolsStartTheBonusAlsoInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    AshmericProbe::Window w{std::array<int, 5>{4, E, 6, 9, 5}, std::array<int, 5>{6, 9, 4, 10, 5},
                            std::array<int, 5>{9, 4, 10, E, 6}};
    m->SetWindow(w);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->SetInFreeSpins(true);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    w[2][3] = 6;
    m->SetWindow(w);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

// --- developer outcomes and messages --------------------------------------------------------------------

TEST(VideoSlotAshmericTest, TheDeveloperOutcomesTakeTheirStopsFromTheTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    const int expected[3][5] = {{0, -1, 0, -1, 0}, {-1, 0, -1, 0, -1}, {0, 2, 0, 2, 0}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->VideoSlotAshmeric::GetForcedStop(r);
            if (expected[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, expected[outcome - 2][r]) << outcome << " " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    }
    // What the table shows on the Real World strips with its stops in row 1: stop 0 of reels 1, 3 and 5
    // is Wand Butterfly Leaf (no free-spin symbol); stop 2 of reels 2 and 4 is Leaf Equation Goblin.
    // So outcome 4 opens the bonus, and outcomes 2 and 3 fix no feature.
    m->ShowStops({0, 2, 0, 2, 0});
    EXPECT_EQ(m->GetWindow()[0], (std::array<int, 5>{10, 6, 10, 6, 10}));
    EXPECT_EQ(m->GetWindow()[1], (std::array<int, 5>{3, E, 3, E, 3}));
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    m->ShowStops({1, 0, 1, 0, 1});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotAshmericTest, TheSpinMessageIsOneOfThirteenEntries) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    int ashmeric = 0, goblins = 0;
    for (int i = 0; i < 13000; ++i) {
        const std::string text = m->GetSpinMessage();
        ASSERT_TRUE(text == "Good Luck" || text == "Ashmeric!" || text == "Goblins") << text;
        ashmeric += text == "Ashmeric!";
        goblins += text == "Goblins";
    }
    EXPECT_GT(ashmeric, 850);
    EXPECT_LT(ashmeric, 1150);
    EXPECT_GT(goblins, 850);
    EXPECT_LT(goblins, 1150);
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotAshmericTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, scatters and feature symbols among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<AshmericProbe>(
        1, 20, {{{13, 15, 52, 29}, {15, 26, 40, 0}, {13, 49, 14, 26}}});
}
