// The Vozovera machine's reels and lines: its shape and symbol roles, the line rule (worked out by hand
// from the pay table), a fixed window of each world paid line by line, the scatters, the developer
// outcomes' stops, the landing chimes, the win stinger's tiers and the base game's exact payback against
// a partial walk of the stops.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Vozovera/VozoveraProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotVozoveraTables;

using namespace FiveReelVideoChecks;
using namespace VozoveraTesting;

TEST(VideoSlotVozoveraTest, TheMachineIsTwentyLinesOfThreeRowsWithItsSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 118);
    EXPECT_EQ(m->GetMachineName(), "Vozovera");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    for (int s = 0; s < 11; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == S) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == S) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == S) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == S) << s;
    }
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetInGameBonusSymbol(), S);
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetInGameBonusSymbol(), G);
    EXPECT_TRUE(m->IsInGameBonusSymbol(G));
    EXPECT_FALSE(m->IsInGameBonusSymbol(S));
    m->SetInFreeSpins(false);
    // Real World reel 1, stop 15: Crow; the Dream World has a Wild there.
    EXPECT_EQ(m->GetReelStrip(0, 15), 2);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 15), W);
    m->LoadFreeSpinReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 3), G);
    EXPECT_EQ(m->GetReelStrip(4, 3), G);
}

TEST(VideoSlotVozoveraTest, OnlyTheFreeSpinStripsHoldTheGroupOfPumpkinsOncePerReel) {
    for (int r = 0; r < 5; ++r) {
        int inFree = 0;
        for (int s = 0; s < T::StripLength; ++s) {
            inFree += T::FreeSpinStrips[r][s] == G;
            EXPECT_NE(T::Strips[0][r][s], G);
            EXPECT_NE(T::Strips[1][r][s], G);
        }
        EXPECT_EQ(inFree, 1) << r;
    }
}

// --- one line ------------------------------------------------------------------------------------------

class VozoveraLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(VozoveraLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VozoveraLineTest,
    ::testing::Values(
        // Two Wilds, then the Ghost takes over: four Ghosts, 75, beat the two Wilds, 10.
        LinePayCase{"WildWildGhostGhostWitch", {W, W, 3, 3, 7}, 75, 3, 4},
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 5000, W, 5},
        // The Scatter ends the run: the two Wilds pay 10.
        LinePayCase{"WildWildScatter", {W, W, S, 3, 3}, 10, W, 2},
        // Four Wilds, 1000, beat five Crows, 100.
        LinePayCase{"FourWildsCrow", {W, W, W, W, 2}, 1000, W, 4},
        // Three Bags, 15, beat two Wilds, 10.
        LinePayCase{"WildWildBag", {W, W, 0, 1, 1}, 15, 0, 3},
        // Three Witches, 5, lose to two Wilds, 10.
        LinePayCase{"WildWildWitch", {W, W, 7, 1, 1}, 10, W, 2},
        LinePayCase{"TwoSpookyHouses", {6, 6, 0, 1, 2}, 5, 6, 2},
        LinePayCase{"FiveSpookyHousesThroughAWild", {6, W, 6, 6, 6}, 800, 6, 5},
        LinePayCase{"TwoGhostsPayNothing", {3, 3, 0, 1, 2}, 0, -1, 0},
        // Scatters and the Group of Pumpkins pay nothing on a line.
        LinePayCase{"FiveScatters", {S, S, S, S, S}, 0, -1, 0},
        LinePayCase{"ScatterWildWild", {S, W, W, 1, 1}, 0, -1, 0},
        LinePayCase{"WildPumpkinsPumpkins", {W, G, G, 1, 1}, 0, -1, 0}));

TEST(VideoSlotVozoveraTest, FreeSpinsDoubleLineWinsAndAWildHelpingASymbolRaisesTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->RunLine({W, W, W, W, W}, 4);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 5000);
    EXPECT_EQ(m->GetWins()[0].text, "Line 5 Paid:5,000");
    EXPECT_FALSE(m->WildWinFlag()) << "the Wilds' own win";
    m->SetInFreeSpins(true);
    m->RunLine({W, W, W, W, W}, 4);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 10000);
    m->RunLine({W, W, 3, 3, 7}, 0);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 150);
    EXPECT_TRUE(m->WildWinFlag());
}

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotVozoveraTest, FixedStopsOfEachWorldPayTheirLinesAndScattersWorkedOutByHand) {
    using Case = FixedStopsCase<VozoveraProbe::Window>;
    std::vector<Case> cases;
    // Real World stops 18, 27, 17, 54, 26:
    //   Wild   Scatter      SpookyHouse Blackcat  Crow
    //   Hand   SpookyHouse  Wild        Graveyard Scatter
    //   Ghost  Bag          Hand        Witch     SpookyHouse
    // Line 4 (1 2 3 2 1): Wild SpookyHouse Hand, two Houses, 5; line 14 (1 2 2 2 1): Wild SpookyHouse
    // Wild Graveyard, three Houses, 20; line 20 (1 2 1 2 1): Wild SpookyHouse SpookyHouse Graveyard, 20.
    // Line 2 stops at the Scatter after one Wild (nothing). Two Scatters: the total bet, 20. In all 65.
    cases.push_back(Case{RealWorld,
                         {18, 27, 17, 54, 26},
                         {std::array<int, 5>{W, S, 6, 1, 2}, std::array<int, 5>{5, 6, W, 4, S},
                          std::array<int, 5>{3, 0, 5, 7, 6}},
                         {{3, 6, 2, 5}, {13, 6, 3, 20}, {19, 6, 3, 20}},
                         20,
                         65});
    // Dream World stops 41, 26, 16, 21, 27:
    //   Hand         Crow         Ghost        Crow   Scatter
    //   Witch        Scatter      SpookyHouse  Hand   SpookyHouse
    //   SpookyHouse  SpookyHouse  Wild         Witch  Bag
    // Line 3 (row 3): House House Wild Witch, 20; line 7 (3 3 2 1 1): House House House Crow, 20;
    // line 11 (3 3 2 3 3): House House House Witch, 20. Two Scatters, 20. In all 80.
    cases.push_back(Case{DreamWorld,
                         {41, 26, 16, 21, 27},
                         {std::array<int, 5>{5, 2, 3, 2, S}, std::array<int, 5>{7, S, 6, 5, 6},
                          std::array<int, 5>{6, 6, W, 7, 0}},
                         {{2, 6, 3, 20}, {6, 6, 3, 20}, {10, 6, 3, 20}},
                         20,
                         80});
    ExpectFixedStopsPay<VozoveraProbe>(20, cases, false);
}

TEST(VideoSlotVozoveraTest, ScattersPayTheTotalBetTimesTheirRowAndThreeOpenThePopUp) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    using Window = VozoveraProbe::Window;
    Window two = Quiet;
    two[0][0] = S;
    two[2][4] = S;
    Window four = ThreeScatters;
    four[2][4] = S;
    Window five = four;
    five[1][3] = S;
    ExpectScattersPay<VozoveraProbe>(*m, S,
                                     {{0, Quiet, 0}, {2, two, 20}, {3, ThreeScatters, 40}, {4, four, 100},
                                      {5, five, 200}});
    m->SetWindow(two);
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "two Scatters open nothing";
    m->SetWindow(ThreeScatters);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetInGameBonusKind(), VideoSlotVozovera::KindChoicePopUp);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 3000);
    // In free spins three Scatters pay double and open no pop-up.
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->RunEvaluation(), 80);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotVozoveraTest, DeveloperOutcomesStopTheirTableAndOutcomeTwoLinesUpThreeScatters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    const int expected[3][5] = {{27, 14, 27, 4, 4}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->VideoSlotVozovera::GetForcedStop(r);
            if (expected[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, expected[outcome - 2][r]) << outcome << " " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    }
    m->ShowStops({27, 14, 27, 4, 4});
    EXPECT_EQ(m->GetWindow(), ThreeScatters);
    m->SetBetAndLines(1, 20);
    EXPECT_EQ(m->RunEvaluation(), 40);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotVozoveraTest, ScatterReelsChimeInTurnAndTheGroupOfPumpkinsSoundsInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    // Scatters on reels 1, 3 and 5: chimes 1 and 2; reel 5 needs two chimes before it, so it plays 3.
    VozoveraProbe::Window w = Quiet;
    w[0][0] = S;
    w[1][2] = S;
    w[2][4] = S;
    m->SetWindow(w);
    for (int r = 0; r < 5; ++r)
        m->PlayReelStopSound(r);
    EXPECT_EQ(m->GetMachineSoundsPlayed(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 3);
    // A lone Scatter on reel 5 plays nothing; on reel 4 it needs one before it.
    HeadlessMachineDriver second(HeadlessOptions::Undrawn());
    auto* n = second.Start<VozoveraProbe>();
    ASSERT_TRUE(second.Load());
    w = Quiet;
    w[1][3] = S;
    w[1][4] = S;
    n->SetWindow(w);
    for (int r = 0; r < 5; ++r)
        n->PlayReelStopSound(r);
    EXPECT_TRUE(n->GetMachineSoundsPlayed().empty());
    n->SetInFreeSpins(true);
    w = Quiet;
    w[2][1] = G;
    n->SetWindow(w);
    for (int r = 0; r < 5; ++r)
        n->PlayReelStopSound(r);
    EXPECT_EQ(n->GetMachineSoundsPlayed(), (std::vector<int>{6}));
}

TEST(VideoSlotVozoveraTest, TheWinStingerIsChosenByTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    struct Tier {
        int64_t win;
        const char* end;
        const char* loop;
        double ms;
    };
    for (const Tier& t : {Tier{2000, "VozoveraLargeJackStinger.ogg", "VozoveraLargeJackLoop.ogg", 300.0},
                          Tier{1999, "VozoveraSmallJackStinger.ogg", "VozoveraSmallJackLoop.ogg", 500.0},
                          Tier{500, "VozoveraSmallJackStinger.ogg", "VozoveraSmallJackLoop.ogg", 500.0},
                          Tier{499, "VozoveraStinger.ogg", "VozoveraCounterLoop.ogg", 375.0}}) {
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, std::string(VideoSlotVozovera::SoundFolder) + t.end) << t.win;
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, std::string(VideoSlotVozovera::SoundFolder) + t.loop);
        EXPECT_EQ(m->GetCreditCounter().loopLength, t.ms);
    }
}

TEST(VideoSlotVozoveraTest, ExactPaybackAgreesWithAPartialWalkOfTheStops) {
    ExpectExactPaybackAgreesWithAPartialWalk<VozoveraProbe>(1, 20);
}
