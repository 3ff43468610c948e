// The Vorrandel machine's reels and lines: its layout and symbol roles, the line rule (worked out by hand
// from the pay table), a fixed window of each world paid line by line, the developer outcomes' stops, the
// sounds, the loading stages and the base game's exact payback against a partial walk of the stops.
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Vorrandel/VorrandelProbe.h"

#include <gtest/gtest.h>
#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

using namespace VorrandelTesting;

TEST(VideoSlotVorrandelTest, TheMachineIsTwentyLinesOfThreeRowsWithItsSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VorrandelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 37);
    EXPECT_EQ(m->GetMachineName(), "Vorrandel");
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == B8) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Hy) << s;
        EXPECT_FALSE(m->IsScatter(s)) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), B8);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Hy);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetInGameBonusActivatedText(), "Hyper Bonus Activated");
    EXPECT_EQ(m->GetFreeSpinRulesActive(), 1);
    EXPECT_EQ(m->GetHyperMultiplier(), 1);
    // The strips of the money world: reel 1 stop 9 is Gummyworms in the Real World, the Sucker in the
    // Dream World.
    EXPECT_EQ(m->GetReelStrip(0, 9), Gw);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 9), W);
}

// The Hyper trigger stands on reels 1 and 5 only (both worlds); the free-spin and Hyper strips hold no
// Hyper trigger; each Hyper strip holds seven Suckers.
TEST(VideoSlotVorrandelTest, TheStripsHoldTheHyperTriggerOnTheOuterReelsOnly) {
    for (int world = 0; world < 2; ++world)
        for (int r = 0; r < 5; ++r) {
            int hyper = 0;
            for (int s = 0; s < 64; ++s)
                hyper += T::Strips[world][r][s] == Hy;
            EXPECT_EQ(hyper > 0, r == 0 || r == 4) << world << " reel " << r;
        }
    for (int s = 0; s < 64; ++s)
        EXPECT_NE(T::FreeSpinStrip[s], Hy);
    for (int r = 0; r < 5; ++r) {
        int wilds = 0;
        for (int s = 0; s < 64; ++s) {
            wilds += T::HyperStrips[r][s] == W;
            EXPECT_NE(T::HyperStrips[r][s], Hy);
        }
        EXPECT_EQ(wilds, 7) << r;
    }
}

// --- one line ------------------------------------------------------------------------------------------

class VorrandelLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(VorrandelLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VorrandelProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VorrandelLineTest,
    ::testing::Values(
        // Three wilds (100) against Jellybeans x 4 (100): the symbol wins the tie.
        LinePayCase{"WildsTieJellybeans", {W, W, W, Je, Co}, 100, Je, 4},
        // Hearts x 2 (5) beats the single wild (2).
        LinePayCase{"HeartsBeatOneWild", {W, He, Co, Co, Co}, 5, He, 2},
        // The Hyper trigger stops the run: the single wild pays 2.
        LinePayCase{"WildThenHyper", {W, Hy, He, He, He}, 2, W, 1},
        LinePayCase{"TwoWildsThenHyper", {W, W, Hy, He, He}, 5, W, 2},
        // A bonus symbol and its plain symbol extend each other's run; the first one pays.
        LinePayCase{"GumballsWithBonus", {Gb, B8, B8, Gb, Gd}, 10, Gb, 4},
        LinePayCase{"BonusGumballsThree", {B8, Gb, Gb, Co, Co}, 5, B8, 3},
        LinePayCase{"GummywormsBonusFour", {B9, Gw, Gw, B9, Co}, 10, B9, 4},
        LinePayCase{"RibbonsFive", {B10, Ri, B10, Ri, B10}, 100, B10, 5},
        LinePayCase{"WildMakesBonusRun", {W, B8, Gb, B8, Gb}, 25, B8, 5},
        LinePayCase{"WildThenWormsAndBonus", {W, B9, Gw, Co, Co}, 5, B9, 3},
        LinePayCase{"GummywormsToWild", {Gw, Gw, B9, B9, W}, 50, Gw, 5},
        // Bonus symbols of different kinds do not join.
        LinePayCase{"GumballBonusThenWormBonus", {B8, B9, B9, B9, B9}, 0, -1, 0},
        LinePayCase{"GumballThenRibbonBonus", {Gb, Gb, B10, Gb, Gb}, 0, -1, 0},
        // The trigger first never pays, even before wilds.
        LinePayCase{"HyperFirst", {Hy, W, W, W, W}, 0, -1, 0},
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 5000, W, 5},
        // Four wilds (500) beat Candycorn x 5 (250).
        LinePayCase{"FourWildsBeatCandycorn", {W, W, W, W, Co}, 500, W, 4},
        LinePayCase{"GumdropsFromWilds", {W, W, Gd, Gd, Gd}, 1000, Gd, 5},
        LinePayCase{"CandycornAroundWilds", {Co, W, Co, W, Co}, 250, Co, 5},
        LinePayCase{"HeartsThree", {He, He, W, Gw, Gw}, 25, He, 3},
        LinePayCase{"MintThree", {Mi, Mi, Mi, Hy, Mi}, 15, Mi, 3},
        LinePayCase{"MintTwoPaysNothing", {Mi, Mi, Co, Co, Co}, 0, -1, 0},
        LinePayCase{"JellybeansTwo", {Je, Je, Co, Co, Co}, 5, Je, 2},
        LinePayCase{"GumdropsTwo", {Gd, Gd, Co, Co, Co}, 5, Gd, 2},
        LinePayCase{"SingleWild", {W, Co, Mi, Co, Mi}, 2, W, 1}));

TEST(VideoSlotVorrandelTest, AWildInASymbolWinSetsTheWildMarkAndTheWinTextNamesTheLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VorrandelProbe>();
    m->SetBetAndLines(5, 20);
    struct Case {
        VorrandelProbe::Stops symbols;
        bool mark;
    };
    for (const Case& c : {Case{{W, He, Co, Co, Co}, true}, Case{{He, He, Co, Co, Co}, false},
                          Case{{W, W, W, W, W}, false}, Case{{Co, W, Co, Mi, Mi}, true}}) {
        m->ClearWildWinFlag();
        m->RunLine(c.symbols, 11);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->WildWinFlag(), c.mark);
    }
    m->RunLine({W, W, W, W, W}, 11);
    EXPECT_EQ(m->GetWins()[0].text, "Line 12 Paid:25,000");
    EXPECT_TRUE(m->IsTopJackpotWin());
}

// --- fixed stops ----------------------------------------------------------------------------------------

// Real World stops 26 23 25 49 38:
//   Gummyworms GummywormBonus Ribbon Gumball Ribbon
//   Sucker Candycorn Gummyworms Mint Gumdrops
//   Gumball Ribbon Sucker Gummyworms Candycorn
// line 1 (row 2) W Co Gw: the single wild 2; line 6 (1,1,2,3,3) Gw B9 Gw Gw: Gummyworms x 4 = 10;
// line 8 (2,1,2,3,2) W B9 Gw Gw: the run becomes GummywormBonus x 4 = 10; line 9 (2,3,2,1,2) W Ri Gw:
// Ribbon x 2 pays nothing, the wild 2; line 10 (1,1,2,1,1) Gw B9 Gw Gb: 5; line 12 (2,1,1,1,2) W B9 Ri:
// 2; line 13 (2,3,3,3,2) W Ri W Gw: Ribbon x 3 = 5; line 18 (2,2,1,2,2) W Co Ri: 2; line 19
// (2,2,3,2,2) W Co W Mi: Candycorn x 3 = 5. 43 in all.
// Dream World stops 18 58 21 58 62:
//   Gummyworms Mint Hearts Mint Ribbon
//   Candycorn Gumball Gumball Jellybeans Jellybeans
//   Sucker Ribbon GummywormBonus Hearts Hearts
// lines 3, 5, 7, 11 and 17 start on the Sucker of reel 1 row 3 beside no match (2 each); line 15
// (3,2,2,2,3) W Gb Gb Je: Gumball x 3 = 5. 15 in all.
TEST(VideoSlotVorrandelTest, FixedStopsPayTheirWindowsLineByLineInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<VorrandelProbe::Window>;
    FiveReelVideoChecks::FixedStopsOptions options;
    options.scatterRecordLast = false;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<VorrandelProbe>(
        20,
        {Case{RealWorld,
              {26, 23, 25, 49, 38},
              {std::array<int, 5>{Gw, B9, Ri, Gb, Ri}, std::array<int, 5>{W, Co, Gw, Mi, Gd},
               std::array<int, 5>{Gb, Ri, W, Gw, Co}},
              {{0, W, 1, 2},
               {5, Gw, 4, 10},
               {7, B9, 4, 10},
               {8, W, 1, 2},
               {9, Gw, 3, 5},
               {11, W, 1, 2},
               {12, Ri, 3, 5},
               {17, W, 1, 2},
               {18, Co, 3, 5}},
              0,
              43},
         Case{DreamWorld,
              {18, 58, 21, 58, 62},
              {std::array<int, 5>{Gw, Mi, He, Mi, Ri}, std::array<int, 5>{Co, Gb, Gb, Je, Je},
               std::array<int, 5>{W, Ri, B9, He, He}},
              {{2, W, 1, 2}, {4, W, 1, 2}, {6, W, 1, 2}, {10, W, 1, 2}, {14, Gb, 3, 5}, {16, W, 1, 2}},
              0,
              15}},
        options);
}

// --- developer outcomes --------------------------------------------------------------------------------------

// The developer outcomes' stops as the table gives them (key 1, 2 or 3, then B, which bets the maximum).
//   Outcome 2: reels 1 and 5 at 3: Mint, Candycorn, GumballBonus on both.
//   Outcome 3: every reel at 8: Hyper Gummyworms Candycorn / Gumdrops Gummyworms Candycorn (reels 2..4)
//   / Hyper Gummyworms Candycorn: the Hyper trigger on reels 1 and 5 (Real World).
//   Outcome 4: reels 1..4 at 3, 0, 3, 0: Mint Candycorn GumballBonus / Hearts Gumball Mint (twice).
TEST(VideoSlotVorrandelTest, DeveloperOutcomesStopWhereTheTableSays) {
    using Column = std::array<int, 3>;
    struct Case {
        OIS::KeyCode key;
        int outcome;
        std::array<int, 5> stops;
        std::array<Column, 5> columns;
        bool hyper;
    };
    const Column any{-1, -1, -1};
    const Column mintCornBonus{Mi, Co, B8};
    const Column heartsGumballMint{He, Gb, Mi};
    const std::vector<Case> cases{
        {OIS::KC_1, 2, {3, -1, -1, -1, 3}, {mintCornBonus, any, any, any, mintCornBonus}, false},
        {OIS::KC_2,
         3,
         {8, 8, 8, 8, 8},
         {Column{Hy, Gw, Co}, Column{Gd, Gw, Co}, Column{Gd, Gw, Co}, Column{Gd, Gw, Co}, Column{Hy, Gw, Co}},
         true},
        {OIS::KC_3,
         4,
         {3, 0, 3, 0, -1},
         {mintCornBonus, heartsGumballMint, mintCornBonus, heartsGumballMint, any},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("outcome " + std::to_string(c.outcome));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<VorrandelProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetForcedOutcome(c.outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->VideoSlotVorrandel::GetForcedStop(r);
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
        const VorrandelProbe::Window window = m->GetWindow();
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 3; ++row) {
                if (c.columns[r][row] >= 0) {
                    EXPECT_EQ(window[row][r], c.columns[r][row]) << r << " " << row;
                }
            }
        EXPECT_EQ(m->GetPhase() == PhaseInGameBonusTriggered, c.hyper);
    }
    // An outcome the table does not hold stops every reel at random.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VorrandelProbe>();
    m->SetForcedOutcome(5);
    for (int r = 0; r < 5; ++r) {
        const int stop = m->VideoSlotVorrandel::GetForcedStop(r);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
}

// --- sounds ------------------------------------------------------------------------------------------------

TEST(VideoSlotVorrandelTest, TheLargestSoundedWinChoosesTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VorrandelProbe>();
    const std::string folder = "../../Slots/Downloads/Downloads08/Vorrandel/Sounds/";
    struct Case {
        const char* name;
        VorrandelProbe::Window window;
        std::string sound;
        bool wildFlagAfter;
    };
    const std::vector<Case> cases{
        // Hearts x 3 (25) beats Candycorn x 3 (5).
        {"hearts", {std::array<int, 5>{He, He, He, Gb, Ri}, std::array<int, 5>{Co, Co, Co, Ri, Gb},
                    std::array<int, 5>{Gb, Ri, Gw, Gb, Ri}}, "VRLHearts.ogg", false},
        // Gumballs are not sounded: Mint x 3 (15) sounds beside Gumball x 5 (25).
        {"gumballs", {std::array<int, 5>{Gb, Gb, Gb, Gb, Gb}, std::array<int, 5>{Mi, Mi, Mi, Ri, Co},
                      std::array<int, 5>{Co, Ri, Gw, Co, Ri}}, "VRLMint.ogg", false},
        {"ribbons only", {std::array<int, 5>{Ri, Ri, Ri, Co, Gb}, std::array<int, 5>{Co, Gb, Mi, Gb, Co},
                          std::array<int, 5>{Gb, Co, Gw, Ri, Gw}}, "", false},
        // Five wilds in row 1 (5000) sound the wild, and the wild-win sound is not played besides.
        {"wilds", {std::array<int, 5>{W, W, W, W, W}, std::array<int, 5>{Co, Gb, Mi, Ri, Gw},
                   std::array<int, 5>{Gb, Co, Ri, Gw, Mi}}, "VRLWild.ogg", false},
        // Jellybeans x 2 through a wild (5) against the single wilds (2): the wild-win flag stays set.
        {"jellybeans", {std::array<int, 5>{Je, W, Co, Gb, Ri}, std::array<int, 5>{Co, Gb, Mi, Ri, Gw},
                        std::array<int, 5>{Gb, Co, Ri, Gw, Mi}}, "VRLJellyBeans.ogg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetBetAndLines(1, 3); // lines 1 to 3: the three rows
        m->SetWindow(c.window);
        m->ClearWildWinFlag();
        m->RunEvaluation();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? std::string() : folder + c.sound);
        EXPECT_EQ(m->WildWinFlag(), c.wildFlagAfter);
    }
    EXPECT_EQ(m->GetSoundName(0), folder + "VRLIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "VRLLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), folder + "VRLReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), folder + "VRLSmallJack.ogg");
    EXPECT_EQ(m->GetSoundName(4), folder + "VRLLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "VRLStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "VRLWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), folder + "Bonus/FreeSpinBonus/VRLFreeSpinBonusMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B8), folder + "VRLFreeSpinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Hy), folder + "VRLHyperspinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B9), "");
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "VRLCounterLoop.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 500.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "VRLStinger.ogg");
}

// The trigger cues as the reels land: Hyper on reel 1 sounds the first Hyper cue, Hyper on reels 1 and 5 the
// second as reel 5 lands; a bonus symbol on the reel landing sounds the free-spin cue of that reel while
// there are more bonus symbols so far than reels before it.
TEST(VideoSlotVorrandelTest, TheReelStopCuesFollowTheTriggerSymbolsAsTheReelsLand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VorrandelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    const std::string folder = "../../Slots/Downloads/Downloads08/Vorrandel/Sounds/";
    // Real World stops 8 on every reel: Hyper on reels 1 and 5, no bonus symbol.
    m->QueueStops({8, 8, 8, 8, 8});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() != PhaseSpinning; }));
    const std::vector<std::string> expected{folder + "VRLHyperSpinTrig1.ogg", folder + "VRLHyperSpinTrig2.ogg"};
    EXPECT_EQ(m->GetPlayedSounds(), expected);
}

// --- loading and art ----------------------------------------------------------------------------------------

TEST(VideoSlotVorrandelTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<VorrandelProbe>();
}

TEST(VideoSlotVorrandelTest, EveryImageTheMachineLoadsIsInItsManifest) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VorrandelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Vorrandel/VideoSlotVorrandel.assets");
    FiveReelVideoChecks::ExpectReelArtListed(*m, 13, paths);
    for (int i = 0; i < 15; ++i) {
        const std::string frame = "Downloads08/Vorrandel/Gfx/Symbols/HyperSpin/HyperSpin_Convert" +
                                  FormatTwoDigits(i) + ".png";
        EXPECT_EQ(paths.count(frame), 1u) << frame;
    }
    for (const char* name : {"FreeSpinOverlay.png", "MultiplierFont.png", "CurrentWilds/CurrentWilds_Base.png",
                             "CurrentWilds/Wild1.png", "CurrentWilds/Wild2.png", "CurrentWilds/Wild3.png",
                             "CurrentWilds/WatchWilds.png", "CurrentWilds/CurrentMult.png",
                             "Symbols/Swirl/Swirl02.png", "Symbols/Swirl/Swirl89.png",
                             "Symbols/Sucker/Sucker29.png", "Symbols/Gumball/BonusTrigger/GumballBonus59.png"})
        EXPECT_EQ(paths.count(std::string("Downloads08/Vorrandel/Gfx/") + name), 1u) << name;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Vorrandel/Gfx/VorrandelSlotObj.raw"), 1u);
    for (const char* sound : {"VRLIntro.ogg", "VRLFreeSpinTrig5.ogg", "VRLHyperSpinTrig2.ogg",
                              "Bonus/HyperSpinsBonus/VRLAddMult5.ogg", "Bonus/FreeSpinBonus/VRLAddFreeSpin.ogg",
                              "Bonus/HyperSpinsBonus/VRLHyperSpinTransition3.ogg", "VRLCounterLoop.ogg"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads08/Vorrandel/Sounds/") + sound), 1u) << sound;
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotVorrandelTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, bonus symbols and the Hyper trigger
    // among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<VorrandelProbe>(
        1, 20, {{{11, 12, 27, 37}, {19, 27, 28, 30}, {8, 20, 27, 28}}});
}
