// The Wimbrel machine's reels and lines: the strip sets, the line rule (worked out by hand from the pay
// table), a fixed window of each world paid line by line, the two triggers and the one-pick-a-spin
// rule, the developer outcomes' stops, the spin message and the base game's exact payback against a
// partial walk of the stops.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Wimbrel/WimbrelProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotWimbrelTables;

using namespace WimbrelTesting;

namespace {

int Count(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

// A window that pays nothing on any line and holds no Bonus or virus symbol.
const std::array<int, 5> Row1{9, 10, 6, 2, 4};
const std::array<int, 5> Row2{2, 4, 9, 10, 6};
const std::array<int, 5> Row3{6, 9, 4, 6, 10};

} // namespace

TEST(VideoSlotWimbrelTest, StripsHoldTheVirusOnReelsOneAndFiveOnlyAndTheDreamWorldsExtraWilds) {
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Count(T::Strips[0][r], W), 1) << r;
        EXPECT_EQ(Count(T::Strips[1][r], W), (r == 1 || r == 2) ? 3 : 2) << r;
        EXPECT_EQ(Count(T::FreeSpinStrips[r], W), 0) << r;
        for (const auto* strip : {&T::Strips[0][r], &T::Strips[1][r], &T::FreeSpinStrips[r]})
            EXPECT_EQ(Count(*strip, V), (r == 0 || r == 4) ? 2 : 0) << r;
        // Stop 3 of reels 1 to 3 holds the Bonus symbol in every set; stop 11 of reels 1 and 5 the virus.
        if (r < 3) {
            EXPECT_EQ(T::Strips[0][r][3], B);
            EXPECT_EQ(T::Strips[1][r][3], B);
        }
    }
    EXPECT_EQ(T::Strips[0][0][11], V);
    EXPECT_EQ(T::Strips[1][4][11], V);
    // The fourteen stops where the worlds differ, and no other.
    int differing = 0;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < T::StripLength; ++s)
            differing += T::Strips[0][r][s] != T::Strips[1][r][s];
    EXPECT_EQ(differing, 14);
}

TEST(VideoSlotWimbrelTest, TheMachineIsTwentyFiveLinesOfThreeRowsAndSwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 219);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotWimbrel");
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_FALSE(m->IsScatter(s)) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == V) << s;
        EXPECT_FALSE(m->IsInGameBonusSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetReelStrip(1, 22), 10);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(1, 22), W);
    EXPECT_EQ(m->GetReelStrip(0, 16), W);
}

// --- one line ------------------------------------------------------------------------------------------

class WimbrelLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(WimbrelLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, WimbrelLineTest,
                         ::testing::Values(
                             // The Bonus symbol ends the run: the two wilds, 10.
                             LinePayCase{"WildWildBonus", {W, W, B, 0, 0}, 10, W, 2},
                             // Five Nurses, 600, beat three wilds, 75.
                             LinePayCase{"ThreeWildsTwoNurses", {W, W, W, 7, 7}, 600, 7, 5},
                             // Four wilds, 500, beat five Chills, 100.
                             LinePayCase{"FourWildsChills", {W, W, W, W, 2}, 500, W, 4},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 5000, W, 5},
                             // Three Operations, 50, beat two wilds, 10.
                             LinePayCase{"WildWildOperation", {W, W, 8, 0, 0}, 50, 8, 3},
                             // Three Fevers, 10, tie with two wilds, 10: the tie goes to the Fevers.
                             LinePayCase{"ATieGoesToTheSymbol", {W, W, 4, 0, 0}, 10, 4, 3},
                             LinePayCase{"TwoDoctors", {3, 3, 0, 2, 2}, 3, 3, 2},
                             LinePayCase{"ThreeNursesThroughAWild", {7, W, 7, 2, 2}, 40, 7, 3},
                             LinePayCase{"FiveOperations", {8, 8, 8, 8, 8}, 800, 8, 5},
                             LinePayCase{"TwoAmbulancesPayNothing", {0, 0, 2, 3, 4}, 0, -1, 0},
                             // A wild stands for no Bonus symbol, and Bonus and virus symbols pay nothing on a line.
                             LinePayCase{"BonusWildBonus", {B, W, B, 0, 2}, 0, -1, 0},
                             LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0},
                             LinePayCase{"VirusWildWild", {V, W, W, 2, 4}, 0, -1, 0}));

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotWimbrelTest, AFixedRealWorldWindowPaysItsLinesWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    // Stops 32, 59, 13, 47, 37 of the Real World strips show
    //   Fever     DoctorThink  Medicine  Ambulance  Sign
    //   Wild      Chills       Sign      Medicine   DoctorThink
    //   Sniffles  Operation    Operation Sniffles   Sign
    // Line 8 (2 1 2 3 2): Wild DoctorThink Sign, two Doctors, 3; line 9 (2 3 2 1 2): Wild Operation Sign,
    // two Operations, 5; line 12 (2 1 1 1 2): Wild DoctorThink Medicine, 3; line 13 (2 3 3 3 2): Wild
    // Operation Operation Sniffles, three Operations, 50 (a lone wild pays nothing). At 2 a line: 122.
    m->ShowStops({32, 59, 13, 47, 37});
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{4, 3, 6, 0, 9}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{11, 2, 9, 6, 3}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{10, 8, 8, 10, 9}));
    m->SetBetAndLines(2, 25);
    m->ClearWildWinFlag();
    EXPECT_EQ(m->RunEvaluation(), 122);
    ASSERT_EQ(m->GetWins().size(), 4u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 8 Paid:6");
    EXPECT_EQ(m->GetWins()[1].text, "Line 9 Paid:10");
    EXPECT_EQ(m->GetWins()[2].text, "Line 12 Paid:6");
    EXPECT_EQ(m->GetWins()[3].text, "Line 13 Paid:100");
    EXPECT_EQ(m->GetWins()[3].count, 3);
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
}

TEST(VideoSlotWimbrelTest, AFixedDreamWorldWindowPaysItsDreamWildWorkedOutByHand) {
    for (int world : {DreamWorld, RealWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<WimbrelProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(m->GetMoneyWorld(), world);
        // Stops 32, 27, 37, 30, 41 show
        //   Fever     X        Sign      Fever   Sniffles
        //   Wild      Chills   DoctorThink Chills Medicine
        //   Sniffles  Sniffles Sign      Fever   Chills
        // where X is reel 2 stop 27: the Dream World's wild, the Real World's Fever. In the Dream World
        // line 8 (2 1 2 3 2) reads Wild Wild DoctorThink: three Doctors, 50, beat two wilds, 10; line 12
        // (2 1 1 1 2) Wild Wild Sign Fever: three Signs, 20: 70. In the Real World nothing pays.
        m->ShowStops({32, 27, 37, 30, 41});
        ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{4, world == DreamWorld ? 11 : 4, 9, 4, 10}));
        ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{11, 2, 3, 2, 6}));
        ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{10, 10, 9, 4, 2}));
        m->SetBetAndLines(1, 25);
        EXPECT_EQ(m->RunEvaluation(), world == DreamWorld ? 70 : 0) << world;
        if (world == DreamWorld) {
            ASSERT_EQ(m->GetWins().size(), 2u);
            EXPECT_EQ(m->GetWins()[0].text, "Line 8 Paid:50");
            EXPECT_EQ(m->GetWins()[1].text, "Line 12 Paid:20");
        } else {
            EXPECT_TRUE(m->GetWins().empty());
        }
    }
}

TEST(VideoSlotWimbrelTest, TheWalksWildCellsPayAsWildsOnTheLinesAndNotInAGivenStopsEvaluation) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow({Row1, std::array<int, 5>{7, 7, 9, 10, 6}, Row3});
    m->SetBetAndLines(1, 1);
    EXPECT_EQ(m->RunEvaluation(), 2); // two Nurses
    // Reel 3 row 2 turned wild by the walk: three Nurses, 40.
    m->SetWildCell(2, 2, true);
    EXPECT_EQ(m->RunEvaluation(), 40);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].count, 3);
    // Given stops are the base game's: the wild cell plays no part, and it stays.
    const int stops[5] = {32, 59, 13, 47, 37};
    EXPECT_EQ(m->EvaluateStops(stops, 2, 25), 122);
    EXPECT_TRUE(m->IsCellWild(2, 2));
}

// --- triggers ------------------------------------------------------------------------------------------

TEST(VideoSlotWimbrelTest, ThreeBonusSymbolsAnywhereStartThePickOnceASpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    // Two start nothing.
    m->SetWindow({std::array<int, 5>{B, 10, 6, 2, 4}, Row2, std::array<int, 5>{6, 9, 4, 6, B}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Three on any reels and rows do.
    m->SetWindow(
        {std::array<int, 5>{B, 10, 6, 2, 4}, std::array<int, 5>{2, 4, 9, B, 6}, std::array<int, 5>{6, 9, 4, 6, B}});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    // A wild stands in for none.
    m->SetWindow(
        {std::array<int, 5>{B, 10, 6, 2, 4}, std::array<int, 5>{2, W, 9, W, 6}, std::array<int, 5>{6, 9, 4, 6, B}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Once the pick of this spin has run a second trigger is refused until the next spin starts.
    m->SetWindow(
        {std::array<int, 5>{B, 10, 6, 2, 4}, std::array<int, 5>{2, 4, 9, B, 6}, std::array<int, 5>{6, 9, 4, 6, B}});
    m->SetBonusPlayed(true);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsBonusPlayed());
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotWimbrelTest, TheVirusOnReelsOneAndFiveGivesThreeFreeSpinsAndAddsThreeInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    // Reel 1 alone, reel 5 alone: nothing.
    m->SetWindow({std::array<int, 5>{V, 10, 6, 2, 4}, Row2, Row3});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    m->SetWindow({Row1, Row2, std::array<int, 5>{6, 9, 4, 6, V}});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    // Both, in any rows: 3.
    m->SetWindow({std::array<int, 5>{V, 10, 6, 2, 4}, Row2, std::array<int, 5>{6, 9, 4, 6, V}});
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    // In free spins the stop adds 3 with its record and starts nothing.
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(1);
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added:3");
    EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
    EXPECT_EQ(m->GetWins()[0].count, 2);
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    EXPECT_EQ(m->GetWins()[0].symbols, std::vector<int32_t>{V});
    // When the same free spin starts a pick only its walk adds.
    m->SetWindow({std::array<int, 5>{V, B, B, B, 4}, Row2, std::array<int, 5>{6, 9, 4, 6, V}});
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
    EXPECT_TRUE(m->GetWins().empty());
    // The walk follows every free spin and no base-game spin.
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

// --- developer outcomes and messages --------------------------------------------------------------------

TEST(VideoSlotWimbrelTest, TheDeveloperOutcomesTakeTheirStopsFromTheTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    const int expected[3][5] = {{3, 3, 3, 4, 0}, {11, 2, 4, -1, 11}, {11, 3, 3, 3, 11}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            if (expected[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, expected[outcome - 2][r]) << outcome << " " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    }
    // The windows they give: the pick, the free spins, both.
    m->ShowStops({3, 3, 3, 4, 0});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->ShowStops({11, 2, 4, 9, 11});
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    m->ShowStops({11, 3, 3, 3, 11});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
}

TEST(VideoSlotWimbrelTest, DeveloperKeyOneStartsThePickThroughTheEngine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetPickState(), VideoSlotWimbrel::PickChoosePill);
    EXPECT_GE(m->GetFeatureStopSoundCount(), 3);
}

TEST(VideoSlotWimbrelTest, TheSpinMessageIsSayAhhhOnceInThirteenDraws) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    int ahhh = 0;
    for (int i = 0; i < 13000; ++i) {
        const std::string text = m->GetSpinMessage();
        ASSERT_TRUE(text == "Say Ahhh" || text == "Good Luck") << text;
        ahhh += text == "Say Ahhh";
    }
    EXPECT_GT(ahhh, 850);
    EXPECT_LT(ahhh, 1150);
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotWimbrelTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds and Bonus symbols among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<WimbrelProbe>(
        1, 25, {{{33, 3, 14, 40}, {33, 3, 27, 40}, {33, 22, 11, 0}}});
}
