// VideoSlotAbrethinRemastered without a window: its roles and names, line pays with and without the
// wild multipliers and scatter pays against the pay table worked by hand, a window of fixed stops per
// money world, the developer outcomes, the sounds of the reels and of the wins, and the counter.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/AbrethinRemastered/AbrethinProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace AbrethinTesting;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads08/Abrethin/Sounds/";

} // namespace

TEST(VideoSlotAbrethinRemasteredTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    EXPECT_EQ(m->GetGameId(), 38);
    EXPECT_EQ(m->GetMachineName(), "Abrethin");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(38), VideoSlotAbrethinRemastered::StatsRecordSize);
    EXPECT_EQ(VideoSlotAbrethinRemastered::StatsRecordSize, 88);
    for (int s = 0; s < 10; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), Dragon);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    // Reels 1 and 5 carry no multiplier.
    EXPECT_EQ(m->GetWildMultiplier(0), 0);
    EXPECT_EQ(m->GetWildMultiplier(4), 0);
    EXPECT_FALSE(m->IsWildPresentationActive());
}

// A new machine has drawn its multipliers as a spin start does: 1..3 on reels 2, 3 and 4.
TEST(VideoSlotAbrethinRemasteredTest, ANewMachineHoldsDrawnMultipliers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeedRandom(seed);
        VideoSlotAbrethinRemastered machine(&driver.Host());
        for (int reel = 1; reel <= 3; ++reel) {
            EXPECT_GE(machine.GetWildMultiplier(reel), 1);
            EXPECT_LE(machine.GetWildMultiplier(reel), 3);
        }
    }
}

// Stops typed from the strip tables: the Dream World adds a Wild at stop 20 of reel 2 and at stops 27 and
// 36 of reel 4; the Wild stands on reels 2, 3 and 4 only.
TEST(VideoSlotAbrethinRemasteredTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<AbrethinProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<AbrethinProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{1, 20, Dragon, W}, Stop{3, 27, Tiger, W}, Stop{3, 36, Wall, W}, Stop{1, 12, W, W},
                          Stop{2, 12, W, W}, Stop{2, 18, W, W}, Stop{3, 12, W, W}, Stop{0, 9, S, S}, Stop{4, 63, Woman, Woman},
                          Stop{4, 5, Dragon, Dragon}, Stop{0, 0, Tiger, Tiger}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    int differ = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop) {
            differ += m->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop);
            if (reel == 0 || reel == 4) {
                EXPECT_NE(m->GetReelStrip(reel, stop), W);
                EXPECT_NE(d->GetReelStrip(reel, stop), W);
            }
        }
    EXPECT_EQ(differ, 3);
}

class AbrethinLineTest : public ::testing::TestWithParam<LinePayCase> {};

// The probe's multipliers: x3 on reel 2, x1 on reel 3, x2 on reel 4.
TEST_P(AbrethinLineTest, PaysAsThePayTableAndTheMultipliersSay) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<AbrethinProbe>(), GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AbrethinLineTest,
    ::testing::Values(
        // Four Sushi through the wilds of reels 2 (x3) and 3 (x1): 50 x 4.
        LinePayCase{"SushiWildWildSushi", {Sushi, W, W, Sushi, Cal}, 200, Sushi, 4},
        // Two Dragons through reel 2's wild: 5 x 3.
        LinePayCase{"DragonWildGreatWall", {Dragon, W, Wall, Scroll, Cal}, 15, Dragon, 2},
        // Every multiplier: 400 x (3 + 1 + 2).
        LinePayCase{"TigerThroughThreeWilds", {Tiger, W, W, W, Tiger}, 2400, Tiger, 5},
        // Reel 4's wild alone: 25 x 2.
        LinePayCase{"CalligraphyThroughReelFour", {Cal, Cal, Cal, W, Scroll}, 50, Cal, 4},
        // A wild after the run has ended multiplies nothing.
        LinePayCase{"WildAfterTheRun", {Woman, Woman, Woman, Cal, W}, 20, Woman, 3},
        LinePayCase{"FiveDragonsNeverMultiplied", {Dragon, Dragon, Dragon, Dragon, Dragon}, 5000, Dragon, 5},
        LinePayCase{"TwoGreatWalls", {Wall, Wall, Cal, Cal, Cal}, 5, Wall, 2},
        LinePayCase{"TwoTigersPayNothing", {Tiger, Tiger, Cal, Cal, Cal}, 0, -1, 0},
        // Two Scrolls through a wild pay nothing, however multiplied.
        LinePayCase{"ScrollWildPaysNothing", {Scroll, W, Cal, Cal, Cal}, 0, -1, 0},
        LinePayCase{"ThreeScrollsThroughAWild", {Scroll, W, Scroll, Cal, Cal}, 30, Scroll, 3},
        LinePayCase{"WaveThenScatter", {Wave, W, S, Wave, Wave}, 0, -1, 0},
        LinePayCase{"ScatterFirst", {S, W, W, S, S}, 0, -1, 0},
        LinePayCase{"FiveWildsPayNothing", {W, W, W, W, W}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

// The multipliers come from the reels whose wilds the run used: two wilds at x2 and x3 pay x5.
TEST(VideoSlotAbrethinRemasteredTest, TheMultiplierIsTheSumOfTheUsedReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    m->SetBetAndLines(2, 25);
    struct Case {
        int32_t reel2, reel3, reel4;
        AbrethinProbe::Stops line;
        int64_t amount; // at 2 credits a line
    };
    for (const Case& c : {Case{2, 3, 1, {Woman, W, W, Cal, Cal}, 20 * 2 * 5},
                          Case{1, 1, 1, {Woman, W, W, W, Cal}, 100 * 2 * 3},
                          Case{3, 3, 3, {Dragon, W, W, W, W}, 5000 * 2 * 9},
                          Case{2, 1, 3, {Wall, Wall, W, Cal, Cal}, 50 * 2 * 1},
                          Case{2, 1, 3, {Wall, Wall, Wall, W, Cal}, 125 * 2 * 3},
                          Case{3, 3, 3, {Wave, Wave, Wave, Cal, W}, 15 * 2}}) {
        m->SetMultipliers(c.reel2, c.reel3, c.reel4);
        m->RunLine(c.line, 4);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, c.amount);
        EXPECT_EQ(m->GetWins()[0].text, "Line 5 Paid:" + FormatMoney(static_cast<int>(c.amount), MoneyFormatUnitsNoSymbol));
    }
}

// A win through wilds sets the engine's wild-win flag; a win without one does not.
TEST(VideoSlotAbrethinRemasteredTest, OnlyAWinThroughWildsSetsTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    m->SetBetAndLines(1, 25);
    m->ClearWildWinFlag();
    m->RunLine({Dragon, Dragon, Dragon, W, Cal});
    EXPECT_TRUE(m->WildWinFlag());
    m->ClearWildWinFlag();
    m->RunLine({Dragon, Dragon, Dragon, Cal, W});
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({Scroll, W, Cal, Cal, Cal});
    EXPECT_FALSE(m->WildWinFlag()) << "a run through a wild that pays nothing";
}

TEST(VideoSlotAbrethinRemasteredTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<AbrethinProbe>(5, 25, {Dragon, Dragon, Dragon, Dragon, Dragon},
                                                                  "Line 7 Paid:25,000");
}

// Scatters anywhere: 3, 4 and 5 pay 2, 10 and 50 times the total bet; two pay nothing, six as five.
TEST(VideoSlotAbrethinRemasteredTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    FiveReelVideoChecks::ExpectScattersPay<AbrethinProbe>(
        *m, S,
        {
            {2, {{{S, Tiger, Sushi, Wave, S}, Quiet[1], Quiet[2]}}, 0},
            {3, {{{S, Tiger, Sushi, Wave, S}, {Sushi, Wave, S, Cal, Tiger}, Quiet[2]}}, 100},
            {4, {{{S, Tiger, S, Wave, S}, {Sushi, Wave, S, Cal, Tiger}, Quiet[2]}}, 500},
            {5, {{{S, Tiger, S, Wave, S}, {Sushi, S, S, Cal, Tiger}, Quiet[2]}}, 2500},
            {6, {{{S, S, S, Wave, S}, {Sushi, S, S, Cal, Tiger}, Quiet[2]}}, 2500},
        });
}

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 25 lines and 1 credit a line, reels 2, 3 and 4 at x3, x1, x2.
//   Real World, stops 41, 12, 11, 46, 29:
//     row 1: GreatWall Wild        Woman Scroll      Dragon
//     row 2: Wave      Calligraphy Wild  Dragon      Calligraphy
//     row 3: Scatter   Scroll      Scatter Calligraphy Scatter
//     line 2 (row 1): GreatWall, Wild (x3), Woman: two GreatWalls 5 x 3 = 15; line 6 (1,1,2,3,3):
//     GreatWall, Wild (x3), Wild (x1), Calligraphy: three GreatWalls 50 x 4 = 200; line 8 (2,1,2,3,2):
//     Wave, Wild, Wild, Calligraphy: three Waves 15 x 4 = 60; line 10 (1,1,2,1,1): GreatWall, Wild,
//     Wild, Scroll: 200; three scatters 2 x 25 = 50. Together 525.
//   Dream World, stops 56, 18, 11, 43, 45 (reel 2's row 3 is the Dream World's own Wild at stop 20):
//     row 1: GreatWall Scatter Woman   Scatter Sushi
//     row 2: Sushi     Dragon  Wild    Scroll  Scroll
//     row 3: Scroll    Wild    Scatter Sushi   Dragon
//     line 7 (3,3,2,1,1): Scroll, Wild (x3), Wild (x1), Scatter: three Scrolls 10 x 4 = 40; line 9
//     (2,3,2,1,2): Sushi, Wild, Wild, Scatter: 15 x 4 = 60; line 11 (3,3,2,3,3): Scroll, Wild, Wild,
//     Sushi: 40; line 16 (1,3,1,3,1) and line 22 (1,3,3,3,1): GreatWall, Wild (x3), then Woman or a
//     Scatter: 5 x 3 = 15 each; three scatters 50. Together 220.
TEST(VideoSlotAbrethinRemasteredTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = true;
    FiveReelVideoChecks::ExpectFixedStopsPay<AbrethinProbe>(
        25,
        {
            {RealWorld,
             {41, 12, 11, 46, 29},
             {{{Wall, W, Woman, Scroll, Dragon}, {Wave, Cal, W, Dragon, Cal}, {S, Scroll, S, Cal, S}}},
             {{1, Wall, 2, 15}, {5, Wall, 3, 200}, {7, Wave, 3, 60}, {9, Wall, 3, 200}},
             50,
             525},
            {DreamWorld,
             {56, 18, 11, 43, 45},
             {{{Wall, S, Woman, S, Sushi}, {Sushi, Dragon, W, Scroll, Scroll}, {Scroll, W, S, Sushi, Dragon}}},
             {{6, Scroll, 3, 40}, {8, Sushi, 3, 60}, {10, Scroll, 3, 40}, {15, Wall, 2, 15}, {21, Wall, 2, 15}},
             50,
             220},
        },
        options);
}

// The developer outcomes: the table's stops, a random stop (one draw) elsewhere.
TEST(VideoSlotAbrethinRemasteredTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    const int table[3][5] = {{0, 17, 17, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 0; outcome <= 6; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int fixed = outcome >= 2 && outcome <= 4 ? table[outcome - 2][reel] : -1;
            SeedRandom(77);
            const int expected = fixed >= 0 ? fixed : static_cast<int>(RandomUInt32() & 63u);
            SeedRandom(77);
            EXPECT_EQ(m->TableStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    }
}

TEST(VideoSlotAbrethinRemasteredTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "ABNIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "ABNLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "ABNReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "ABNSmallJack.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "ABNLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetSoundName(-1), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "ABNStoryboard.ogg");
    for (int mult = 1; mult <= 3; ++mult)
        EXPECT_EQ(VideoSlotAbrethinRemastered::WildSoundFile(mult), "ABNWild" + std::to_string(mult) + ".ogg");
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "ABNCounterLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "ABNStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 429.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

// The win sound: the largest of the sounded wins (the first of equal ones); the Scroll has none.
TEST(VideoSlotAbrethinRemasteredTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    m->SetBetAndLines(1, 25);
    auto soundOf = [m](const AbrethinProbe::Window& window) {
        m->SetWindow(window);
        m->RunEvaluation();
        return m->GetWinSoundName();
    };
    // Three Women on line 1 pay 20.
    EXPECT_EQ(soundOf({{Quiet[0], {Woman, Woman, Woman, Cal, Tiger}, Quiet[2]}}), Sounds + "ABNWoman.ogg");
    // Three Calligraphies pay 10.
    EXPECT_EQ(soundOf({{Quiet[0], {Cal, Cal, Cal, Sushi, Tiger}, Quiet[2]}}), Sounds + "ABNCaligraphy.ogg");
    // Three scatters (50) beat the Women.
    EXPECT_EQ(soundOf({{{S, Tiger, S, Wave, S}, {Woman, Woman, Woman, Cal, Tiger}, Quiet[2]}}),
              Sounds + "ABNScatter.ogg");
    // Three Scrolls (10) alone: no sound.
    EXPECT_EQ(soundOf({{Quiet[0], {Scroll, Scroll, Scroll, Cal, Tiger}, Quiet[2]}}), "");
    EXPECT_EQ(soundOf(Quiet), "");
}

// The exact payback's tables agree to the credit with the walk of reels 1 and 2 whole and reels 3, 4 and 5
// on four stops each (the wilds of reels 3 and 4 in view, scatters on reel 5) through the machine's own
// evaluation, in both worlds, at the probe's multipliers.
TEST(VideoSlotAbrethinRemasteredTest, ExactPaybackAgreesWithAWalkOfKeptStops) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<AbrethinProbe>(
        2, 25, {{{11, 12, 17, 18}, {10, 12, 27, 36}, {0, 9, 13, 31}}});
}
