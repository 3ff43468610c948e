// The Lantrove machine's reels and lines: its layout and symbol roles, the line rule (worked out by hand
// from the pay table), a fixed window of each world paid line by line, the two triggers, the developer
// outcomes' stops, the win sounds, the fifth reel's slow stop and the base game's exact payback against a
// partial walk of the stops.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>
#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

using namespace LantroveRemasteredTesting;

TEST(VideoSlotLantroveRemasteredTest, TheMachineIsTwentyLinesOfThreeRowsWithItsSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 34);
    EXPECT_EQ(m->GetMachineName(), "Lantrove");
    for (int s = 0; s < 11; ++s) {
        EXPECT_FALSE(m->IsWild(s)) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s)) << s;
        EXPECT_EQ(m->IsScatter(s), s == S) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == S) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetJackpotSymbol(), Tw);
    // The strips of the money world: Real World reel 1 stop 11 is Eyeglasses, the Dream World's Aces.
    EXPECT_EQ(m->GetReelStrip(0, 11), Ey);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 11), A);
}

// The Bonus symbol lies on reels 1 and 5 only, and no three stops in a row (wrapping) hold two Scatters.
TEST(VideoSlotLantroveRemasteredTest, TheStripsShowAtMostOneScatterAReelAndBonusOnlyOnTheOuterReels) {
    for (int world = 0; world < 2; ++world)
        for (int r = 0; r < 5; ++r) {
            int bonus = 0;
            for (int s = 0; s < 64; ++s) {
                bonus += T::Strips[world][r][s] == B;
                int scatters = 0;
                for (int k = 0; k < 3; ++k)
                    scatters += T::Strips[world][r][(s + k) % 64] == S;
                EXPECT_LE(scatters, 1) << world << " reel " << r << " stop " << s;
            }
            EXPECT_EQ(bonus > 0, r == 0 || r == 4) << world << " reel " << r;
        }
}

// --- one line ------------------------------------------------------------------------------------------

class LantroveRemasteredLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(LantroveRemasteredLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LantroveRemasteredLineTest,
    ::testing::Values(
        // Two of a kind pays for Aces, Guns, Shoes, Twins and Wings only.
        LinePayCase{"AcesTwo", {A, A, Ch, Ch, Ch}, 5, A, 2}, LinePayCase{"GunsTwo", {Gu, Gu, A, Gu, Gu}, 2, Gu, 2},
        LinePayCase{"ShoesTwo", {Sh, Sh, Wi, Wi, Wi}, 2, Sh, 2}, LinePayCase{"TwinsTwo", {Tw, Tw, A, A, A}, 10, Tw, 2},
        LinePayCase{"WingsTwo", {Wi, Wi, Go, Go, Go}, 5, Wi, 2},
        LinePayCase{"ChessPiecesTwo", {Ch, Ch, A, A, A}, 0, -1, 0},
        LinePayCase{"EarringsTwo", {Er, Er, Wi, Wi, Wi}, 0, -1, 0},
        LinePayCase{"EyeglassesTwo", {Ey, Ey, A, Wi, Wi}, 0, -1, 0},
        LinePayCase{"GobletsTwo", {Go, Go, Tw, Tw, Tw}, 0, -1, 0},
        // Runs from reel 1, nothing wild.
        LinePayCase{"TwinsFive", {Tw, Tw, Tw, Tw, Tw}, 2500, Tw, 5}, LinePayCase{"AcesFive", {A, A, A, A, A}, 400, A, 5},
        LinePayCase{"ChessPiecesFour", {Ch, Ch, Ch, Ch, A}, 100, Ch, 4},
        LinePayCase{"EarringsThree", {Er, Er, Er, A, Er}, 25, Er, 3},
        LinePayCase{"EyeglassesFive", {Ey, Ey, Ey, Ey, Ey}, 200, Ey, 5},
        LinePayCase{"GobletsFour", {Go, Go, Go, Go, Sh}, 50, Go, 4},
        LinePayCase{"ShoesFive", {Sh, Sh, Sh, Sh, Sh}, 100, Sh, 5},
        LinePayCase{"WingsThreeThenBonus", {Wi, Wi, Wi, B, Wi}, 50, Wi, 3},
        LinePayCase{"GunsBrokenByScatter", {Gu, S, Gu, Gu, Gu}, 0, -1, 0},
        // Runs of Scatters or Bonus symbols pay nothing, whatever their count.
        LinePayCase{"ScatterFive", {S, S, S, S, S}, 0, -1, 0}, LinePayCase{"ScatterThree", {S, S, S, A, A}, 0, -1, 0},
        LinePayCase{"BonusFive", {B, B, B, B, B}, 0, -1, 0}, LinePayCase{"BonusThenTwins", {B, Tw, Tw, Tw, Tw}, 0, -1, 0}));

TEST(VideoSlotLantroveRemasteredTest, FiveTwinsAreTheTopJackpotAndTheWinTextNamesTheLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    m->SetBetAndLines(5, 20);
    m->RunLine({Tw, Tw, Tw, Tw, Tw}, 11);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 12 Paid:12,500");
    EXPECT_TRUE(m->IsTopJackpotWin());
    m->RunLine({A, A, A, A, A}, 0);
    EXPECT_FALSE(m->IsTopJackpotWin());
}

// --- fixed stops ----------------------------------------------------------------------------------------

// Real World stops 10 62 27 17 48:
//   Wings Shoes Twins Guns Earrings
//   Eyeglasses Wings Wings Aces Shoes
//   Earrings ChessPieces Guns Earrings Goblets
// line 4 (1,2,3,2,1) Wings Wings Guns: Wings x 2 = 5; line 14 (1,2,2,2,1) Wings Wings Wings Aces:
// Wings x 3 = 50; line 20 (1,2,1,2,1) Wings Wings Twins: 5. 60 in all.
// Dream World stops 19 14 37 23 55:
//   Twins Twins Earrings ChessPieces Goblets
//   Shoes Aces Twins Wings Aces
//   Eyeglasses Earrings Wings Guns Twins
// line 2 (row 1) Twins Twins Earrings: 10; line 6 (1,1,2,3,3) Twins Twins Twins Guns: 100; line 10
// (1,1,2,1,1) Twins Twins Twins ChessPieces: 100. 210 in all.
TEST(VideoSlotLantroveRemasteredTest, FixedStopsPayTheirWindowsLineByLineInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<LantroveRemasteredProbe::Window>;
    // The machine adds no scatter record, and neither window starts the bonus round or the dice.
    FiveReelVideoChecks::FixedStopsOptions options;
    options.scatterRecordLast = false;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<LantroveRemasteredProbe>(
        20,
        {Case{RealWorld,
              {10, 62, 27, 17, 48},
              {std::array<int, 5>{Wi, Sh, Tw, Gu, Er}, std::array<int, 5>{Ey, Wi, Wi, A, Sh},
               std::array<int, 5>{Er, Ch, Gu, Er, Go}},
              {{3, Wi, 2, 5}, {13, Wi, 3, 50}, {19, Wi, 2, 5}},
              0,
              60},
         Case{DreamWorld,
              {19, 14, 37, 23, 55},
              {std::array<int, 5>{Tw, Tw, Er, Ch, Go}, std::array<int, 5>{Sh, A, Tw, Wi, A},
               std::array<int, 5>{Ey, Er, Wi, Gu, Tw}},
              {{1, Tw, 2, 10}, {5, Tw, 3, 100}, {9, Tw, 3, 100}},
              0,
              210}},
        options);
}

// --- triggers and outcomes ---------------------------------------------------------------------------------

TEST(VideoSlotLantroveRemasteredTest, BonusOnReelsOneAndFiveInAnyRowsStartsTheBonusRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    struct Case {
        LantroveRemasteredProbe::Window window;
        bool bonus;
    };
    const std::vector<Case> cases{
        {{std::array<int, 5>{B, A, Ch, Er, Go}, std::array<int, 5>{Gu, Sh, Ch, Er, Ey},
          std::array<int, 5>{Wi, Go, Gu, Sh, B}},
         true},
        {{std::array<int, 5>{Ch, A, Ch, Er, B}, std::array<int, 5>{B, Sh, Ch, Er, Ey},
          std::array<int, 5>{Wi, Go, Gu, Sh, Go}},
         true},
        {{std::array<int, 5>{B, A, Ch, Er, Go}, std::array<int, 5>{Gu, Sh, Ch, Er, Ey},
          std::array<int, 5>{Wi, Go, Gu, Sh, A}},
         false},
        {{std::array<int, 5>{Ch, A, Ch, Er, B}, std::array<int, 5>{Gu, Sh, Ch, Er, Ey},
          std::array<int, 5>{Wi, Go, Gu, Sh, A}},
         false},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.bonus);
    }
}

// The developer outcomes' stops as the table gives them, each the strip index shown in row 1, played
// through the keys with developer mode on (key 1 or 2, then B, which bets the maximum).
//   Outcome 2 stops reels 1 and 5 at 3: Twins, Earrings, ChessPieces down both in either world; the Bonus
//   lies one stop below the window on both, so no bonus round opens.
//   Outcome 3 stops reels 1, 2 and 3 at 13: Real World Scatter, Shoes, ChessPieces / Scatter,
//   Eyeglasses, Aces / ChessPieces, Eyeglasses, Aces; Dream World Scatter, Guns, Twins / Scatter, Twins,
//   Aces / Scatter, ChessPieces, Aces: three Scatters in row 1, the dice roll.
TEST(VideoSlotLantroveRemasteredTest, DeveloperOutcomesStopWhereTheTableSays) {
    using Column = std::array<int, 3>; // rows 1 to 3
    struct Case {
        int world;
        OIS::KeyCode key;
        int outcome;
        std::array<int, 5> stops;      // -1 random
        std::array<Column, 5> columns; // {-1, -1, -1}: a random reel
        bool dice;
    };
    const Column any{-1, -1, -1};
    const Column twinsEarringsChess{Tw, Er, Ch};
    const std::vector<Case> cases{
        {RealWorld, OIS::KC_1, 2, {3, -1, -1, -1, 3}, {twinsEarringsChess, any, any, any, twinsEarringsChess}, false},
        {DreamWorld, OIS::KC_1, 2, {3, -1, -1, -1, 3}, {twinsEarringsChess, any, any, any, twinsEarringsChess}, false},
        {RealWorld,
         OIS::KC_2,
         3,
         {13, 13, 13, -1, -1},
         {Column{S, Sh, Ch}, Column{S, Ey, A}, Column{Ch, Ey, A}, any, any},
         false},
        {DreamWorld,
         OIS::KC_2,
         3,
         {13, 13, 13, -1, -1},
         {Column{S, Gu, Tw}, Column{S, Tw, A}, Column{S, Ch, A}, any, any},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " outcome " + std::to_string(c.outcome));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(c.world));
        auto* m = driver.Start<LantroveRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetForcedOutcome(c.outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->VideoSlotLantroveRemastered::GetForcedStop(r);
            if (c.stops[r] >= 0) {
                EXPECT_EQ(stop, c.stops[r]) << "reel " << r;
            } else {
                EXPECT_GE(stop, 0);
                EXPECT_LT(stop, 64);
            }
        }
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.ReleaseKey(c.key));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        for (int i = 0; i < 100 && m->GetPhase() != PhaseSpinning; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        for (int i = 0; i < 3000 && m->GetPhase() == PhaseSpinning; ++i)
            driver.Frame();
        const bool bonusRound = m->GetPhase() == PhaseBonusGameTriggered;
        const LantroveRemasteredProbe::Window window = m->GetWindow();
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 3; ++row) {
                if (c.columns[r][row] >= 0) {
                    EXPECT_EQ(window[row][r], c.columns[r][row]) << "reel " << r << " row " << row;
                }
            }
        EXPECT_FALSE(bonusRound);
        if (c.dice) {
            bool rolled = false;
            for (const std::string& line : driver.LogLines())
                rolled = rolled || line.find("Dev Mode: Lantrove dice triggered: ") != std::string::npos;
            EXPECT_TRUE(rolled);
        }
    }
    // An outcome the table does not hold stops every reel at random.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    m->SetForcedOutcome(4);
    for (int r = 0; r < 5; ++r) {
        const int stop = m->VideoSlotLantroveRemastered::GetForcedStop(r);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
}

// --- sounds ------------------------------------------------------------------------------------------------

TEST(VideoSlotLantroveRemasteredTest, TheLargestSymbolWinChoosesTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    const std::string folder = "../../Slots/Downloads/Downloads07/Lantrove/Sounds/";
    struct Case {
        const char* name;
        LantroveRemasteredProbe::Window window;
        std::string sound;
    };
    const std::vector<Case> cases{
        // Wings x 3 (50) beats Goblets x 3 (15).
        {"wings", {std::array<int, 5>{Wi, Wi, Wi, A, Ch}, std::array<int, 5>{Go, Go, Go, Ch, A},
                   std::array<int, 5>{Er, Ch, Ey, Sh, Gu}}, "WixomWings.ogg"},
        // Twins x 2 (10) beats Guns x 2 (2): no sound at all.
        {"twins", {std::array<int, 5>{Tw, Tw, Ch, A, Ch}, std::array<int, 5>{Gu, Gu, Ey, Ch, A},
                   std::array<int, 5>{Er, Ch, Ey, Sh, Gu}}, ""},
        // Aces are never sounded: Shoes x 2 (2) sounds beside Aces x 3 (75).
        {"aces", {std::array<int, 5>{A, A, A, Ch, Er}, std::array<int, 5>{Sh, Sh, Ey, Er, Ch},
                  std::array<int, 5>{Er, Ch, Ey, Sh, Gu}}, "WixomShoes.ogg"},
        {"aces only", {std::array<int, 5>{A, A, A, Ch, Er}, std::array<int, 5>{Go, Ch, Ey, Er, Ch},
                       std::array<int, 5>{Er, Go, Ey, Sh, Gu}}, ""},
        {"chess", {std::array<int, 5>{Ch, Ch, Ch, Ch, Er}, std::array<int, 5>{Go, A, Ey, Er, Ch},
                   std::array<int, 5>{Er, Go, Ey, Sh, Gu}}, "WixomChessPieces.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetBetAndLines(1, 3); // lines 1 to 3: the three rows
        m->SetWindow(c.window);
        m->RunEvaluation();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? std::string() : folder + c.sound);
    }
    EXPECT_EQ(m->GetSoundName(0), folder + "WixomIntro.ogg");
    EXPECT_EQ(m->GetSoundName(4), folder + "WixomLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "WixomStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), folder + "WixomBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "WixomCounterLoop.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 273.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "WixomStinger.ogg");
}

// With the Bonus on reel 1 the fifth reel stops 3000 ms after its turn came, to the crescendo, whether it
// shows the Bonus or not; without it the fifth reel follows the fourth at once.
TEST(VideoSlotLantroveRemasteredTest, ABonusOnReelOneHoldsTheFifthReelForThreeSeconds) {
    for (bool bonusOnReelOne : {true, false}) {
        SCOPED_TRACE(bonusOnReelOne);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<LantroveRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        // Reel 1 row 3 shows the Bonus at stop 4; reel 5 at stop 40 shows none.
        m->SetBetAndLines(1, 20);
        m->QueueStops({bonusOnReelOne ? 4 : 20, 20, 30, 40, 40});
        ASSERT_TRUE(driver.Spin());
        uint32_t fourthStopped = 0;
        uint32_t fifthStopped = 0;
        for (int i = 0; i < 3000 && fifthStopped == 0; ++i) {
            driver.Frame();
            if (fourthStopped == 0 && m->IsReelIdle(3)) fourthStopped = timeGetTime();
            if (m->IsReelIdle(4)) fifthStopped = timeGetTime();
        }
        ASSERT_GT(fourthStopped, 0u);
        ASSERT_GT(fifthStopped, 0u);
        if (bonusOnReelOne) {
            EXPECT_GE(fifthStopped - fourthStopped, 3000u);
            EXPECT_LT(fifthStopped - fourthStopped, 5000u);
        } else {
            EXPECT_LT(fifthStopped - fourthStopped, 3000u);
        }
        EXPECT_EQ(m->GetLastPlayedSound() == "../../Slots/Downloads/Downloads07/Lantrove/Sounds/WixomTrigCresc.ogg",
                  bonusOnReelOne);
    }
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotLantroveRemasteredTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (Scatters and Bonus symbols among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<LantroveRemasteredProbe>(
        1, 20, {{{0, 13, 24, 57}, {4, 13, 25, 43}, {5, 6, 29, 56}}});
}
