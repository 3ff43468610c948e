// The Pivarne machine's reels and lines: the strip sets, the line rule (worked out by hand from the
// pay table), the free-spin multiplier, a fixed window of each world paid line by line, the two
// triggers and the bonus-done rule, the developer outcomes' stops and the base game's exact payback
// against a partial walk of the stops.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotPivarneTables;

using namespace PivarneTesting;

namespace {

int CountOn(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

} // namespace

TEST(VideoSlotPivarneTest, TheDreamWorldAddsThreeWildsAndTheFreeSpinStripsHoldNoBonus) {
    const std::array<std::array<int, 3>, 3> mainWilds{{{0, 22, 7}, {1, 6, 5}, {2, 37, 8}}};
    const std::array<std::array<int, 3>, 3> freeWilds{{{0, 38, 6}, {1, 26, 5}, {2, 8, 4}}};
    int differing = 0, freeDiffering = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int s = 0; s < T::StripLength; ++s) {
            differing += T::Strips[0][r][s] != T::Strips[1][r][s];
            freeDiffering += T::FreeSpinStrips[0][r][s] != T::FreeSpinStrips[1][r][s];
        }
    EXPECT_EQ(differing, 3);
    EXPECT_EQ(freeDiffering, 3);
    for (const auto& c : mainWilds) {
        EXPECT_EQ(T::Strips[0][c[0]][c[1]], c[2]);
        EXPECT_EQ(T::Strips[1][c[0]][c[1]], W);
    }
    for (const auto& c : freeWilds) {
        EXPECT_EQ(T::FreeSpinStrips[0][c[0]][c[1]], c[2]);
        EXPECT_EQ(T::FreeSpinStrips[1][c[0]][c[1]], W);
    }
    for (int world = 0; world < 2; ++world)
        for (int r = 0; r < T::ReelCount; ++r) {
            EXPECT_EQ(CountOn(T::FreeSpinStrips[world][r], B), 0) << r;
            // Bonus symbols lie on reels 1, 3 and 5 only.
            EXPECT_EQ(CountOn(T::Strips[world][r], B) > 0, r == 0 || r == 2 || r == 4) << r;
        }
}

TEST(VideoSlotPivarneTest, TheMachineIsTwentyFiveLinesOfThreeRowsWithItsSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 122);
    EXPECT_EQ(m->GetMachineName(), "Pivarne");
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == S) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == S) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == B) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetInGameBonusSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), B);
    EXPECT_EQ(m->GetReelStrip(0, 22), Ten);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 22), W);
}

// --- one line ------------------------------------------------------------------------------------------

class PivarneLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(PivarneLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PivarneLineTest,
    ::testing::Values(
        // Sax x 3 (75) beats the two wilds' 25.
        LinePayCase{"WildWildSaxTenTen", {W, W, Sax, Ten, Ten}, 75, Sax, 3},
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 5000, W, 5},
        // The Scatter ends the wilds' run: two wilds pay on their own.
        LinePayCase{"WildWildScatter", {W, W, S, Sax, Sax}, 25, W, 2},
        LinePayCase{"WildWildBonus", {W, W, B, Sax, Sax}, 25, W, 2},
        LinePayCase{"BonusWild", {B, W, W, W, W}, 0, -1, 0},
        LinePayCase{"ScatterScatterScatter", {S, S, S, Q, Q}, 0, -1, 0},
        // One wild pays nothing of its own: the Tundrels pay.
        LinePayCase{"WildTundrelTundrel", {W, Tun, Tun, K, Q}, 5, Tun, 3},
        LinePayCase{"ThreeWildsThenKing", {W, W, W, K, Q}, 100, W, 3},
        LinePayCase{"ThreeWildsThenKings", {W, W, W, K, K}, 150, K, 5},
        LinePayCase{"SaxFive", {Sax, Sax, Sax, Sax, Sax}, 1500, Sax, 5},
        LinePayCase{"HornWildHornHorn", {Horn, W, Horn, Horn, Q}, 100, Horn, 4},
        LinePayCase{"CoronetThree", {Cor, Cor, Cor, Q, Cor}, 30, Cor, 3},
        LinePayCase{"AceFour", {Ace, Ace, Ace, Ace, K}, 70, Ace, 4},
        LinePayCase{"QueenFive", {Q, Q, Q, Q, Q}, 100, Q, 5},
        LinePayCase{"JackThreeWildEnd", {J, J, J, K, W}, 5, J, 3},
        LinePayCase{"TenTwo", {Ten, Ten, K, K, K}, 0, -1, 0},
        LinePayCase{"TundrelFive", {Tun, W, Tun, W, Tun}, 50, Tun, 5}));

// The wild-win flag: set when a wild helped a symbol's win, not for the wilds' own win.
TEST(VideoSlotPivarneTest, TheWildWinFlagMarksASymbolWinAWildHelped) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        std::array<int, 5> symbols;
        bool flag;
    };
    for (const Case& c : {Case{{W, W, Sax, Ten, Ten}, true}, Case{{W, W, W, W, W}, false},
                          Case{{W, W, S, Sax, Sax}, false}, Case{{Sax, Sax, Sax, Q, W}, false},
                          Case{{Sax, W, Sax, Q, Q}, true}}) {
        m->SetBetAndLines(1, 25);
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.flag) << c.symbols[0] << c.symbols[1] << c.symbols[2];
    }
}

// In free spins at multiplier 3 a 150-credit line (King x 5 at 1 a line) is recorded as 450.
TEST(VideoSlotPivarneTest, TheFreeSpinMultiplierMultipliesTheLineWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetInFreeSpins(true);
    m->SetMultiplier(3);
    m->RunLine({K, K, K, K, K}, 4);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 450);
    EXPECT_EQ(m->GetWins()[0].text, "Line 5 Paid:450");
    // Outside free spins the multiplier plays no part.
    m->SetInFreeSpins(false);
    m->RunLine({K, K, K, K, K}, 4);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 150);
}

// --- fixed stops ----------------------------------------------------------------------------------------

// Real World stops 10 47 54 9 10:
//   Ten  Wild Tundrel Coronet Ten
//   Tundrel Queen Sax Ten Tundrel
//   Wild King Horn Tundrel Wild
// line 12 (2,1,1,1,2) Tundrel Wild Tundrel Coronet: Tundrel x 3 = 5; line 17 (3,1,3,1,3) Wild Wild Horn
// Coronet: Horn x 3 = 50 beats the wilds' 25; line 23 (3,1,1,1,3) Wild Wild Tundrel Coronet: the wilds'
// 25 beat Tundrel x 3. 80 in all.
// Dream World stops 46 10 28 47 49:
//   Tundrel Ten Coronet Wild King
//   Wild Tundrel Sax Queen Coronet
//   Ten Wild Ten King Tundrel
// line 3 Ten Wild Ten King: 5; line 9 (2,3,2,1,2) Wild Wild Sax Wild Coronet: Sax x 4 = 250; line 13
// (2,3,3,3,2) Wild Wild Ten King: the wilds' 25; line 17 (3,1,3,1,3) Ten Ten Ten Wild Tundrel: Ten x 4
// = 10. 290 in all.
TEST(VideoSlotPivarneTest, FixedStopsPayTheirWindowsLineByLineInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<PivarneProbe::Window>;
    // No scatter record follows the line wins, and neither window starts a feature.
    FiveReelVideoChecks::FixedStopsOptions options;
    options.scatterRecordLast = false;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<PivarneProbe>(
        25,
        {Case{RealWorld,
              {10, 47, 54, 9, 10},
              {std::array<int, 5>{Ten, W, Tun, Cor, Ten}, std::array<int, 5>{Tun, Q, Sax, Ten, Tun},
               std::array<int, 5>{W, K, Horn, Tun, W}},
              {{11, Tun, 3, 5}, {16, Horn, 3, 50}, {22, W, 2, 25}},
              0,
              80},
         Case{DreamWorld,
              {46, 10, 28, 47, 49},
              {std::array<int, 5>{Tun, Ten, Cor, W, K}, std::array<int, 5>{W, Tun, Sax, Q, Cor},
               std::array<int, 5>{Ten, W, Ten, K, Tun}},
              {{2, Ten, 3, 5}, {8, Sax, 4, 250}, {12, W, 2, 25}, {16, Ten, 4, 10}},
              0,
              290}},
        options);
}

// --- triggers and outcomes ---------------------------------------------------------------------------------

TEST(VideoSlotPivarneTest, BonusSymbolsOnReelsOneThreeAndFiveStartTheMemoryGameUnlessItWasJustPlayed) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    const PivarneProbe::Window bonus{std::array<int, 5>{B, Q, J, Ace, K}, std::array<int, 5>{J, K, B, Q, Cor},
                                     std::array<int, 5>{Q, Ace, K, J, B}};
    m->SetWindow(bonus);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    m->SetBonusDone(true);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // A spin outside free spins clears the flag; a free spin keeps it.
    m->SetInFreeSpins(true);
    m->OnSpinStarted();
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->SetInFreeSpins(false);
    m->OnSpinStarted();
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    PivarneProbe::Window twoOnly = bonus;
    twoOnly[2][4] = Cor;
    m->SetWindow(twoOnly);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Three Scatters anywhere start the pick, in free spins too.
    m->SetWindow(ThreeScatterWindow());
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    m->SetInFreeSpins(true);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    PivarneProbe::Window two = ThreeScatterWindow();
    two[2][4] = Cor;
    m->SetWindow(two);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

// The forced stops as the table gives them; outcome 2 shows the Bonus symbol on reels 1, 3 and 5.
TEST(VideoSlotPivarneTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        int outcome;
        std::array<int, 5> stops; // -1 random
    };
    for (const Case& c : {Case{2, {7, 0, 0, 4, 0}}, Case{3, {4, 2, 4, -1, 4}}, Case{4, {3, 0, 3, 0, -1}}}) {
        m->SetForcedOutcome(c.outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->VideoSlotPivarne::GetForcedStop(r);
            if (c.stops[r] >= 0)
                EXPECT_EQ(stop, c.stops[r]) << c.outcome << " reel " << r;
            else {
                EXPECT_GE(stop, 0);
                EXPECT_LT(stop, 64);
            }
        }
    }
    m->ShowStops({7, 0, 0, 4, 0});
    const PivarneProbe::Window outcome2{std::array<int, 5>{J, Ace, Ace, Ace, Ace},
                                        std::array<int, 5>{K, Horn, Horn, K, Horn},
                                        std::array<int, 5>{B, Sax, B, Q, B}};
    EXPECT_EQ(m->GetWindow(), outcome2);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotPivarneTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, Scatters and Bonus symbols among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<PivarneProbe>(
        1, 25, {{{10, 11, 19, 36}, {10, 17, 24, 30}, {10, 19, 20, 45}}});
}
