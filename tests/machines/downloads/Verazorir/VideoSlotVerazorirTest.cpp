// VideoSlotVerazorir without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, a window of fixed stops per money world, the line trigger of the bonus, the developer
// outcomes, the exact payback, the landing and win sounds, the gauge needle and the stinger's tiers.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "progress/StatsRecordLayouts.h"
#include "support/BoundedLogCheck.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Verazorir/VerazorirProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VerazorirTesting;

namespace {

constexpr int B = 0, CB = 1, Coffee = 2, Sign = 3, Patrol = 4, S = 5, Shifter = 6, Tires = 7, Cab = 8, W = 9;
const std::string Sounds = "../../Slots/Downloads/Downloads08/Verazorir/Sounds/";

} // namespace

TEST(VideoSlotVerazorirTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    EXPECT_EQ(m->GetGameId(), 126);
    EXPECT_EQ(m->GetMachineName(), "Verazorir");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(126), VideoSlotVerazorir::StatsRecordSize);
    EXPECT_EQ(VideoSlotVerazorir::StatsRecordSize, 112);
    for (int s = 0; s < 10; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotVerazorir::TruckIdle);
    EXPECT_EQ(m->GetNeedleDegrees(), -117.0f);
    EXPECT_EQ(m->GetSoundName(1), Sounds + "VerazorirLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "VerazorirReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "VerazorirSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "VerazorirLargeJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "VerazorirStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "VerazorirWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "VerazorirBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    // Rows 10 and up stay clear.
    for (int s = 10; s < 40; ++s)
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m->GetPay(s, n), 0);
}

// Stops typed from the strip tables, and the counts of Bonus, Scatter and WILD on each reel.
TEST(VideoSlotVerazorirTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<VerazorirProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<VerazorirProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 20, Coffee, Cab}, Stop{0, 24, CB, W}, Stop{1, 24, CB, W}, Stop{1, 31, CB, B},
                          Stop{2, 25, W, Coffee}, Stop{2, 35, Coffee, W}, Stop{3, 15, CB, Tires},
                          Stop{4, 35, Coffee, S}, Stop{0, 0, Tires, Tires}, Stop{4, 63, Sign, Sign}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    auto count = [](VerazorirProbe& p, int reel, int symbol) {
        int n = 0;
        for (int stop = 0; stop < 64; ++stop)
            n += p.GetReelStrip(reel, stop) == symbol;
        return n;
    };
    const int realCounts[3][5] = {{6, 5, 5, 6, 6}, {4, 3, 3, 3, 2}, {1, 1, 2, 2, 2}};
    const int dreamCounts[3][5] = {{6, 6, 5, 7, 7}, {4, 3, 3, 3, 3}, {2, 2, 3, 3, 2}};
    const int symbols[3] = {B, S, W};
    for (int k = 0; k < 3; ++k)
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(count(*m, reel, symbols[k]), realCounts[k][reel]) << symbols[k] << " reel " << reel;
            EXPECT_EQ(count(*d, reel, symbols[k]), dreamCounts[k][reel]) << symbols[k] << " reel " << reel;
        }
}

class VerazorirLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(VerazorirLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<VerazorirProbe>(), GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VerazorirLineTest,
    ::testing::Values(LinePayCase{"FiveWilds", {W, W, W, W, W}, 5000, W, 5},
                      // Five Shifters through two leading WILDs (2500) beat the two WILDs (10).
                      LinePayCase{"WildWildShifters", {W, W, Shifter, Shifter, Shifter}, 2500, Shifter, 5},
                      // The WILD does not join the Bonus symbol: its own one of a kind pays nothing.
                      LinePayCase{"WildThenBonus", {W, B, B, B, Tires}, 0, -1, 0},
                      LinePayCase{"WildThenScatter", {W, S, S, Tires, Tires}, 0, -1, 0},
                      LinePayCase{"TwoWildsThenScatter", {W, W, S, Tires, Tires}, 10, W, 2},
                      LinePayCase{"TwoCBs", {CB, CB, Tires, Sign, Patrol}, 2, CB, 2},
                      LinePayCase{"TwoCoffees", {Coffee, Coffee, Tires, Sign, Patrol}, 2, Coffee, 2},
                      LinePayCase{"TwoShifters", {Shifter, Shifter, Tires, Sign, Patrol}, 5, Shifter, 2},
                      LinePayCase{"TwoTruckerCabs", {Cab, Cab, Tires, Sign, Patrol}, 10, Cab, 2},
                      LinePayCase{"TwoWilds", {W, W, CB, Tires, Sign}, 10, W, 2},
                      // Three Tires through two WILDs (10) tie with the two WILDs (10): the tie goes to the Tires.
                      LinePayCase{"WildsTieWithTires", {W, W, Tires, Sign, Patrol}, 10, Tires, 3},
                      LinePayCase{"TwoTiresPayNothing", {Tires, Tires, Sign, Patrol, CB}, 0, -1, 0},
                      LinePayCase{"ThreeInterstateSigns", {Sign, Sign, Sign, Tires, Sign}, 10, Sign, 3},
                      LinePayCase{"FourPatrolLogosThroughAWild", {Patrol, W, Patrol, Patrol, CB}, 50, Patrol, 4},
                      LinePayCase{"FivePatrolLogos", {Patrol, Patrol, Patrol, Patrol, Patrol}, 400, Patrol, 5},
                      LinePayCase{"FiveInterstateSigns", {Sign, Sign, Sign, Sign, Sign}, 500, Sign, 5},
                      LinePayCase{"FiveTires", {Tires, Tires, Tires, Tires, Tires}, 250, Tires, 5},
                      // Five TruckerCabs through four WILDs (3000) beat the four WILDs (500).
                      LinePayCase{"FourWildsAndACab", {W, W, W, W, Cab}, 3000, Cab, 5},
                      // Four WILDs (500) beat five Coffees (100).
                      LinePayCase{"FourWildsAndACoffee", {W, W, W, W, Coffee}, 500, W, 4},
                      // Three WILDs (100) beat the four CBs they make (20).
                      LinePayCase{"ThreeWildsAndACB", {W, W, W, CB, Tires}, 100, W, 3},
                      LinePayCase{"ScatterFirst", {S, S, S, S, S}, 0, -1, 0},
                      LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0},
                      LinePayCase{"BonusWildBonus", {B, W, B, Tires, Tires}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

// The wild-win flag: set when a symbol's run pays through a WILD, not when the WILDs pay on their own
// row or no WILD is in the run.
TEST(VideoSlotVerazorirTest, ARunPaidThroughAWildSetsTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    m->SetBetAndLines(1, 25);
    struct FlagCase {
        VerazorirProbe::Stops symbols;
        bool flag;
    };
    for (const FlagCase& c : {FlagCase{{W, W, Shifter, Shifter, Shifter}, true},
                              FlagCase{{Sign, W, Sign, CB, CB}, true}, FlagCase{{W, W, W, W, W}, false},
                              FlagCase{{W, W, W, W, Coffee}, false}, FlagCase{{Sign, Sign, Sign, W, Tires}, true},
                              FlagCase{{Sign, Sign, Sign, CB, W}, false}, FlagCase{{W, Tires, CB, CB, CB}, false}}) {
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.flag)
            << c.symbols[0] << c.symbols[1] << c.symbols[2] << c.symbols[3] << c.symbols[4];
    }
}

TEST(VideoSlotVerazorirTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<VerazorirProbe>(5, 25, {Shifter, Shifter, Shifter, Shifter, Shifter},
                                                                   "Line 7 Paid:12,500");
}

// Scatters anywhere: 3, 4 and 5 pay 2, 10 and 100 times the total bet; two pay nothing, six as five.
TEST(VideoSlotVerazorirTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    FiveReelVideoChecks::ExpectScattersPay<VerazorirProbe>(
        *m, S,
        {
            {2, {{{S, Patrol, Sign, CB, S}, Quiet[1], Quiet[2]}}, 0},
            {3, {{{S, Patrol, Sign, CB, S}, {Coffee, Tires, S, Sign, CB}, Quiet[2]}}, 100},
            {4, {{{S, Patrol, S, CB, S}, {Coffee, Tires, S, Sign, CB}, Quiet[2]}}, 500},
            {5, {{{S, Patrol, S, CB, S}, {Coffee, S, S, Sign, CB}, Quiet[2]}}, 5000},
            {6, {{{S, S, S, CB, S}, {Coffee, S, S, Sign, CB}, Quiet[2]}}, 5000},
        });
}

// Windows of stops typed from the strips, each line's win and the scatters worked by hand.
TEST(VideoSlotVerazorirTest, FixedStopsPayAsWorkedByHand) {
    FiveReelVideoChecks::ExpectFixedStopsPay<VerazorirProbe>(
        25,
        {
            // Real World 19, 11, 20, 50, 34:
            //   W      Sign    Patrol  Shifter Tires
            //   Coffee Coffee  S       Sign    Coffee
            //   S      S       Shifter Tires   Sign
            // Two Coffees (2) on lines 1, 4 (W Coffee), 14 (W Coffee), 18, 19, 20 (W Coffee), 24 and 25;
            // three scatters: 2 x 25.
            {RealWorld,
             {19, 11, 20, 50, 34},
             {{{W, Sign, Patrol, Shifter, Tires}, {Coffee, Coffee, S, Sign, Coffee}, {S, S, Shifter, Tires, Sign}}},
             {{0, Coffee, 2, 2},
              {3, Coffee, 2, 2},
              {13, Coffee, 2, 2},
              {17, Coffee, 2, 2},
              {18, Coffee, 2, 2},
              {19, Coffee, 2, 2},
              {23, Coffee, 2, 2},
              {24, Coffee, 2, 2}},
             50,
             66},
            // Dream World 11, 11, 27, 21, 62:
            //   Sign   Sign    Sign    S       CB
            //   Coffee Coffee  W       Tires   Sign
            //   S      S       Shifter Patrol  Patrol
            // Line 1 three Coffees (5), line 2 three Signs (10), line 6 (Sign Sign W) 10, line 10 (Sign
            // Sign W) 10, lines 18 and 19 two Coffees (2), lines 24 and 25 three Coffees (5); three
            // scatters: 50.
            {DreamWorld,
             {11, 11, 27, 21, 62},
             {{{Sign, Sign, Sign, S, CB}, {Coffee, Coffee, W, Tires, Sign}, {S, S, Shifter, Patrol, Patrol}}},
             {{0, Coffee, 3, 5},
              {1, Sign, 3, 10},
              {5, Sign, 3, 10},
              {9, Sign, 3, 10},
              {17, Coffee, 2, 2},
              {18, Coffee, 2, 2},
              {23, Coffee, 3, 5},
              {24, Coffee, 3, 5}},
             50,
             99},
        },
        true);
}

// The trigger: a run of three or more Bonus symbols from reel 1 on a played line, wilds not counted.
TEST(VideoSlotVerazorirTest, ARunOfThreeBonusSymbolsOnAPlayedLineTriggers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    struct TriggerCase {
        const char* name;
        VerazorirProbe::Window window;
        int lines;
        int run; // 0: no trigger
    };
    VerazorirProbe::Window bbw = Quiet;
    bbw[1] = {B, B, W, Tires, CB};
    VerazorirProbe::Window topRow = Quiet;
    topRow[0] = {B, B, B, B, CB}; // line 2
    VerazorirProbe::Window split = Quiet;
    split[1] = {B, B, Tires, B, B};
    for (const TriggerCase& c :
         {TriggerCase{"three", BonusRunOnLineOne(3), 25, 3}, TriggerCase{"four", BonusRunOnLineOne(4), 25, 4},
          TriggerCase{"five", BonusRunOnLineOne(5), 1, 5}, TriggerCase{"two", BonusRunOnLineOne(2), 25, 0},
          TriggerCase{"Bonus Bonus WILD", bbw, 25, 0}, TriggerCase{"four on line 2 played", topRow, 2, 4},
          TriggerCase{"four on line 2 unplayed", topRow, 1, 0}, TriggerCase{"broken run", split, 25, 0}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SetBetAndLines(1, c.lines);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.run > 0);
        EXPECT_EQ(m->TriggerRunNow(), c.run);
    }
}

// Developer outcomes 2, 3 and 4 stop the reels on the table's stops; outcome 2 shows three Bonus
// symbols on line 3; any other outcome, and the table's blanks, a stop drawn as & 63.
TEST(VideoSlotVerazorirTest, DeveloperOutcomesStopOnTheirTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VerazorirProbe>();
    const int table[3][5] = {{6, 6, 6, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome)
        for (int reel = 0; reel < 5; ++reel) {
            m->SetForcedOutcome(outcome);
            SeedRandom(99);
            const uint32_t drawn = RandomUInt32() & 63u;
            SeedRandom(99);
            const int expected = table[outcome - 2][reel] >= 0 ? table[outcome - 2][reel] : static_cast<int>(drawn);
            EXPECT_EQ(m->TableStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    m->SetForcedOutcome(7);
    SeedRandom(5);
    const uint32_t drawn = RandomUInt32() & 63u;
    SeedRandom(5);
    EXPECT_EQ(m->TableStop(2), static_cast<int>(drawn));
    // Outcome 2's window: CB CB CB Tires Patrol / CB Coffee Coffee Patrol Sign / B B B CB Patrol.
    m->ShowStops({6, 6, 6, 4, 0});
    EXPECT_EQ(m->GetWindow(),
              (VerazorirProbe::Window{
                  {{CB, CB, CB, Tires, Patrol}, {CB, Coffee, Coffee, Patrol, Sign}, {B, B, B, CB, Patrol}}}));
    m->SetBetAndLines(1, 25);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->TriggerRunNow(), 3);
}

TEST(VideoSlotVerazorirTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<VerazorirProbe>(2, 25);
}

// The Bonus symbol's landing sounds: one per reel while a played line shows it from reel 1 on.
TEST(VideoSlotVerazorirTest, BonusLandingSoundsFollowARunOnAPlayedLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusRunOnLineOne(4));
    m->ClearOwnSounds();
    m->ResetLandingCount();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{0, 1, 2, 3}));
    // Not on a played line: nothing.
    m->SetBetAndLines(1, 1);
    VerazorirProbe::Window top = Quiet;
    top[0] = {B, B, B, Tires, CB};
    m->SetWindow(top);
    m->ClearOwnSounds();
    m->ResetLandingCount();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty());
}

// The win sound: the largest sounded win's symbol; every sounded win clears the wild-win flag.
TEST(VideoSlotVerazorirTest, TheWinSoundFollowsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    m->SetBetAndLines(1, 25);
    struct SoundCase {
        const char* name;
        VerazorirProbe::Window window;
        std::string sound; // "" none; "CB" one of seven
        bool flagAfter;
    };
    VerazorirProbe::Window shifterWild = Quiet;
    shifterWild[1] = {W, Shifter, Shifter, Tires, CB}; // Shifter x3 through a WILD: 50
    VerazorirProbe::Window coffees = Quiet;
    coffees[1] = {Coffee, W, Coffee, Coffee, Tires}; // four Coffees through a WILD: 20, no sound
    VerazorirProbe::Window cbs = Quiet;
    cbs[1] = {CB, CB, CB, Tires, Sign};
    VerazorirProbe::Window wilds = Quiet;
    wilds[1] = {W, W, W, Tires, Sign};
    VerazorirProbe::Window scatters = Quiet;
    scatters[0] = {S, Patrol, S, CB, S};
    for (const SoundCase& c : {SoundCase{"Shifter", shifterWild, Sounds + "VerazorirShifter.ogg", false},
                               SoundCase{"Coffee", coffees, "", true}, SoundCase{"CB", cbs, "CB", false},
                               SoundCase{"WILDs", wilds, Sounds + "VerazorirWild.ogg", false},
                               SoundCase{"scatters", scatters, Sounds + "VerazorirScatter.ogg", false},
                               SoundCase{"nothing", Quiet, "", false}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->RunEvaluation();
        const std::string name = m->GetWinSoundName();
        if (c.sound == "CB") {
            EXPECT_EQ(name.substr(0, Sounds.size() + 11), Sounds + "VerazorirCB");
            const int n = name[Sounds.size() + 11] - '0';
            EXPECT_TRUE(n >= 1 && n <= 7) << name;
        } else {
            EXPECT_EQ(name, c.sound);
        }
        EXPECT_EQ(m->WildWinFlag(), c.flagAfter);
    }
}

// The intro shakes the screen and swings the needle from -117 to 47 degrees in 250 ms, then back to -50
// in 500 ms, where it rests.
TEST(VideoSlotVerazorirTest, TheIntroSwingsTheGaugeNeedle) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetSoundName(0), Sounds + "VerazorirIntro.ogg");
    EXPECT_TRUE(m->IsNeedleSweeping());
    Platform::AdvanceTestClock(125);
    m->UpdateReelScreen();
    EXPECT_NEAR(m->GetNeedleDegrees(), -117.0f + 164.0f / 2, 1.0f) << "half way up";
    Platform::AdvanceTestClock(130);
    m->UpdateReelScreen();
    EXPECT_FLOAT_EQ(m->GetNeedleDegrees(), 47.0f);
    Platform::AdvanceTestClock(250);
    m->UpdateReelScreen();
    EXPECT_NEAR(m->GetNeedleDegrees(), 47.0f - 97.0f / 2, 1.0f) << "half way down";
    Platform::AdvanceTestClock(260);
    m->UpdateReelScreen();
    EXPECT_FLOAT_EQ(m->GetNeedleDegrees(), -50.0f);
    EXPECT_FALSE(m->IsNeedleSweeping());
}

// The counter: a plain loop and stinger below 25 total bets, the small tier from 25, the large from 100.
TEST(VideoSlotVerazorirTest, TheStingerFollowsTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "VerazorirCounterLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "VerazorirStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 417.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    m->SetBetAndLines(2, 25); // total bet 50
    struct Tier {
        int64_t win;
        std::string loop, end;
        double ms;
    };
    for (const Tier& t : {Tier{5000, "VerazorirLargeJackLoop.ogg", "VerazorirLargeJackStinger.ogg", 439.0},
                          Tier{4999, "VerazorirSmallJackLoop.ogg", "VerazorirSmallJackStinger.ogg", 405.0},
                          Tier{1250, "VerazorirSmallJackLoop.ogg", "VerazorirSmallJackStinger.ogg", 405.0},
                          Tier{1249, "VerazorirCounterLoop.ogg", "VerazorirStinger.ogg", 417.0}}) {
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + t.loop) << t.win;
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + t.end) << t.win;
        EXPECT_EQ(m->GetCreditCounter().loopLength, t.ms) << t.win;
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// However long the session, the logs of the voice clips and road movies the tests read keep only the
// latest ones.
TEST(VideoSlotVerazorirTest, ALongSessionKeepsTheVoiceAndMovieLogsBounded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectBoundedLog<std::string>([&](size_t) { m->PlayVoice("VerazorirIntro"); },
                                  [&]() -> const std::vector<std::string>& { return m->GetVoicesPlayed(); });
    EXPECT_EQ(m->GetVoicesPlayed().back().substr(0, 14), "VerazorirIntro");
    ExpectBoundedLog<int32_t>([&](size_t i) { m->PlayRoadMovieForTest(static_cast<int32_t>(i % V::RoadMovieCount)); },
                              [&]() -> const std::vector<int32_t>& { return m->GetMoviesPlayed(); });
    EXPECT_EQ(m->GetMoviesPlayed().back(),
              static_cast<int32_t>((3 * PlayedSoundLog<int32_t>::DefaultCapacity - 1) % V::RoadMovieCount));
}
