// VideoSlotTalvessin without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, the wild multiplier, a window of fixed stops per money world, the bonus trigger and
// the developer outcome, and the sounds of the reels and of the wins.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Talvessin/TalvessinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace TalvessinTesting;

namespace {

constexpr int B = 0, Brain = 1, Castle = 2, Frankie = 3, Igor = 4, Sci = 5, Mouse = 6, Fly = 7, Vdg = 8, W = 9, S = 10;

} // namespace

TEST(VideoSlotTalvessinTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    EXPECT_EQ(m->GetGameId(), 140);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTalvessin");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(140), VideoSlotTalvessin::StatsRecordSize);
    EXPECT_EQ(VideoSlotTalvessin::StatsRecordSize, 112);
    for (int s = 0; s < 11; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), Sci);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusIdle);
    EXPECT_GE(m->GetWildMultiplier(), 1);
    EXPECT_LE(m->GetWildMultiplier(), 3);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "TalvessinIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "TalvessinLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "TalvessinReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "TalvessinSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "TalvessinLargeJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "TalvessinStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "TalvessinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    EXPECT_EQ(m->GetWildWinSoundName(), "");
}

// A few stops of each world typed from the strip tables: the world's set is the one loaded.
TEST(VideoSlotTalvessinTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<TalvessinProbe>();
    EXPECT_EQ(m->GetReelStrip(0, 0), Sci);
    EXPECT_EQ(m->GetReelStrip(0, 18), W);
    EXPECT_EQ(m->GetReelStrip(1, 34), Sci);
    EXPECT_EQ(m->GetReelStrip(2, 44), W);
    EXPECT_EQ(m->GetReelStrip(4, 63), Vdg);
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<TalvessinProbe>();
    EXPECT_EQ(d->GetReelStrip(0, 11), W);
    EXPECT_EQ(d->GetReelStrip(1, 10), Frankie);
    EXPECT_EQ(d->GetReelStrip(3, 37), S);
    EXPECT_EQ(d->GetReelStrip(4, 57), B);
}

class TalvessinLineTest : public ::testing::TestWithParam<LinePayCase> {};

// At a wild multiplier of 1 (the multiplier's own cases follow).
TEST_P(TalvessinLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetWildMultiplier(1);
    ExpectLinePays(*m, GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, TalvessinLineTest,
                         ::testing::Values(
                             // Igor and the Scientist pay one alone on reel 1, whatever follows.
                             LinePayCase{"LoneIgor", {Igor, Brain, Igor, Igor, Igor}, 1, Igor, 1},
                             LinePayCase{"LoneScientist", {Sci, S, Sci, Sci, Sci}, 1, Sci, 1},
                             LinePayCase{"TwoBrains", {Brain, Brain, Castle, Mouse, Fly}, 2, Brain, 2},
                             LinePayCase{"TwoCastlesPayNothing", {Castle, Castle, Mouse, Mouse, Mouse}, 0, -1, 0},
                             LinePayCase{"ThreeCastles", {Castle, Castle, Castle, Mouse, Castle}, 5, Castle, 3},
                             LinePayCase{"FourFrankies", {Frankie, Frankie, Frankie, Frankie, Igor}, 100, Frankie, 4},
                             LinePayCase{"FiveIgors", {Igor, Igor, Igor, Igor, Igor}, 2500, Igor, 5},
                             LinePayCase{"FourScientists", {Sci, Sci, Sci, Sci, Brain}, 1000, Sci, 4},
                             LinePayCase{"ThreeMice", {Mouse, Mouse, Mouse, Fly, Fly}, 10, Mouse, 3},
                             LinePayCase{"FiveFlies", {Fly, Fly, Fly, Fly, Fly}, 400, Fly, 5},
                             LinePayCase{"FourVandegraffs", {Vdg, Vdg, Vdg, Vdg, Mouse}, 25, Vdg, 4},
                             // A scatter starts no line; Bonus symbols pay nothing on a line and take no wild.
                             LinePayCase{"ScatterFirst", {S, S, S, S, S}, 0, -1, 0},
                             LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0},
                             LinePayCase{"WildThenBonus", {W, B, B, Mouse, Mouse}, 0, -1, 0},
                             LinePayCase{"WildsAlonePayNothing", {W, W, W, W, W}, 0, -1, 0},
                             LinePayCase{"WildThenScatter", {W, S, W, Brain, Brain}, 0, -1, 0}),
                         CaseNameOf<LinePayCase>);

TEST(VideoSlotTalvessinTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<TalvessinProbe>(5, 25, {Mouse, Mouse, Mouse, Mouse, Mouse},
                                                                   "Line 7 Paid:2,000");
}

namespace {

struct WildCase {
    const char* name;
    std::array<int, 5> symbols;
    int multiplier;
    int64_t perCredit; // by hand: the pay table times the multiplier when a wild takes part
    int symbol;
    int count;
    bool wildWin;
};

void PrintTo(const WildCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class TalvessinWildTest : public ::testing::TestWithParam<WildCase> {};

// The wild's win takes the spin's multiplier and raises the wild-win flag; a win without a wild takes
// neither.
TEST_P(TalvessinWildTest, AWinWithAWildTakesTheMultiplier) {
    const WildCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetWildMultiplier(c.multiplier);
    for (int bet : {1, 4}) {
        SCOPED_TRACE(bet);
        m->ClearWildWinFlag();
        m->SetBetAndLines(bet, 25);
        m->RunLine(c.symbols);
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            EXPECT_FALSE(m->WildWinFlag());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, c.perCredit * bet);
        EXPECT_EQ(m->GetWins()[0].symbols[0], c.symbol);
        EXPECT_EQ(m->GetWins()[0].count, c.count);
        EXPECT_EQ(m->WildWinFlag(), c.wildWin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Multipliers, TalvessinWildTest,
    ::testing::Values(WildCase{"WildFourBrainsAt3", {W, Brain, Brain, Brain, Brain}, 3, 2400, Brain, 5, true},
                      WildCase{"WildFourBrainsAt1", {W, Brain, Brain, Brain, Brain}, 1, 800, Brain, 5, true},
                      WildCase{"WildFourBrainsAt2", {W, Brain, Brain, Brain, Brain}, 2, 1600, Brain, 5, true},
                      // A wild in the middle: three Flies 10, doubled.
                      WildCase{"FlyWildFly", {Fly, Fly, W, Mouse, Mouse}, 2, 20, Fly, 3, true},
                      // Igor then a wild: two Igors 5, tripled.
                      WildCase{"IgorWild", {Igor, W, Castle, Castle, Castle}, 3, 15, Igor, 2, true},
                      // A wild after the run has ended takes no part.
                      WildCase{"WildAfterTheRun", {Mouse, Mouse, Mouse, Fly, W}, 3, 10, Mouse, 3, false},
                      // Three Mice with a wild on reel 5: four of a kind 50, tripled.
                      WildCase{"MiceAndAWildOnReel5", {Mouse, Mouse, Mouse, W, Fly}, 3, 150, Mouse, 4, true},
                      // Wilds on reels 1, 3 and 5 around Scientists: five of a kind 2500, doubled.
                      WildCase{"WildsAroundScientists", {W, Sci, W, Sci, W}, 2, 5000, Sci, 5, true},
                      WildCase{"WildAndCastleTwoPaysNothing", {W, Castle, Fly, Fly, Fly}, 3, 0, -1, 0, false}),
    CaseNameOf<WildCase>);

// Every spin start draws the multiplier again from the generator (RandomUInt32() % 3 + 1), also after a
// spin without a wild; seeded, the draws follow the generator's own sequence.
TEST(VideoSlotTalvessinTest, EverySpinStartDrawsTheMultiplierAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    SeedRandom(4242);
    std::vector<int> expected;
    for (int i = 0; i < 30; ++i)
        expected.push_back(static_cast<int>(RandomUInt32() % 3) + 1);
    SeedRandom(4242);
    std::vector<int> drawn;
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) {
        m->StartSpinHook();
        drawn.push_back(m->GetWildMultiplier());
        seen.insert(m->GetWildMultiplier());
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

// Through real spins: each spin's evaluation pays its wild wins at the multiplier that spin drew.
//   Real World stops 18, 7, 44, 48, 44 (1 credit on 25 lines), worked by hand:
//     row 1: Wild    Castle Wild  Castle     Wild
//     row 2: Mouse   Castle Brain Fly        Frankie
//     row 3: Castle  Fly    Bonus Vandegraff Bonus
//     line 2 (row 1): five Castles 100; line 5 (3,2,1,2,3): three Castles 5; line 16 (1,3,1,3,1): three
//     Flies 10; line 20 (1,2,1,2,1): three Castles 5; line 23 (3,1,1,1,3): four Castles 20. Every one
//     has a wild in it: 140 times the multiplier; two Bonus symbols start nothing.
TEST(VideoSlotTalvessinTest, ASpinsWildWinsArePaidAtTheMultiplierItDrew) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TalvessinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    std::set<int> multipliers;
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        const int64_t before = m->CreditMeter();
        m->LandNextSpinsOn({18, 7, 44, 48, 44});
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), before - 25 + 140 * m->GetWildMultiplier());
        multipliers.insert(m->GetWildMultiplier());
    }
    EXPECT_GE(multipliers.size(), 2u);
}

// Scatters anywhere: 2 pay nothing; 3, 4 and 5 pay 3, 25 and 100 times the total bet.
TEST(VideoSlotTalvessinTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetWildMultiplier(1);
    m->SetBetAndLines(2, 25); // total bet 50
    FiveReelVideoChecks::ExpectScattersPay<TalvessinProbe>(
        *m, S,
        {
            {2, {{{S, Mouse, Fly, Vdg, S}, Quiet[1], Quiet[2]}}, 0},
            {3, {{{S, Mouse, Fly, Vdg, S}, {Mouse, Fly, S, Brain, Frankie}, Quiet[2]}}, 150},
            {4, {{{S, Mouse, Fly, Vdg, S}, {Mouse, S, S, Brain, Frankie}, Quiet[2]}}, 1250},
            {5, {{{S, Mouse, Fly, S, S}, {Mouse, S, S, Brain, Frankie}, Quiet[2]}}, 5000},
        });
}

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 25 lines and 1 credit a line.
//   Real World, stops 12, 12, 9, 9, 53:
//     row 1: Igor    Igor    Igor   Igor   Vandegraff
//     row 2: Scatter Scatter Brain  Brain  Scatter
//     row 3: Castle  Castle  Mouse  Igor   Igor
//     line 2 (row 1): four Igors 500; lines 6 (1,1,2,3,3) and 10 (1,1,2,1,1): two Igors 5 each; lines 4
//     (1,2,3,2,1), 14 (1,2,2,2,1), 16 (1,3,1,3,1), 20 (1,2,1,2,1) and 22 (1,3,3,3,1): Igor alone on
//     reel 1, 1 each; lines from row 2 start on the scatter, from row 3 two Castles pay nothing; three
//     scatters 3 x 25 = 75. Together 590.
//   Dream World, stops 3, 12, 54, 60, 17:
//     row 1: Igor  Igor    Scatter    Fly        Scatter
//     row 2: Mouse Scatter Igor       Scientist  Brain
//     row 3: Fly   Castle  Vandegraff Castle     Mouse
//     line 2 (row 1): two Igors 5; lines 6 (1,1,2,3,3) and 10 (1,1,2,1,1): three Igors 100 each; lines
//     4, 14, 16, 20 and 22: Igor alone 1 each; three scatters 75. Together 285.
TEST(VideoSlotTalvessinTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::ExpectFixedStopsPay<TalvessinProbe>(
        25,
        {
            {RealWorld,
             {12, 12, 9, 9, 53},
             {{{Igor, Igor, Igor, Igor, Vdg}, {S, S, Brain, Brain, S}, {Castle, Castle, Mouse, Igor, Igor}}},
             {{1, Igor, 4, 500},
              {3, Igor, 1, 1},
              {5, Igor, 2, 5},
              {9, Igor, 2, 5},
              {13, Igor, 1, 1},
              {15, Igor, 1, 1},
              {19, Igor, 1, 1},
              {21, Igor, 1, 1}},
             75,
             590},
            {DreamWorld,
             {3, 12, 54, 60, 17},
             {{{Igor, Igor, S, Fly, S}, {Mouse, S, Igor, Sci, Brain}, {Fly, Castle, Vdg, Castle, Mouse}}},
             {{1, Igor, 2, 5},
              {3, Igor, 1, 1},
              {5, Igor, 3, 100},
              {9, Igor, 3, 100},
              {13, Igor, 1, 1},
              {15, Igor, 1, 1},
              {19, Igor, 1, 1},
              {21, Igor, 1, 1}},
             75,
             285},
        },
        true);
}

// Developer outcome 2 (key 1, or B) stops reels 3, 4 and 5 at 8: a Bonus symbol on the top row of each,
// in both worlds, and the bonus starts; the other reels and outcomes take a random stop of the strip.
TEST(VideoSlotTalvessinTest, DeveloperOutcomeTwoShowsBonusSymbolsOnTheTopRowOfReelsThreeToFive) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<TalvessinProbe>();
        m->SetForcedOutcome(2);
        int stops[5];
        for (int r = 0; r < 5; ++r)
            stops[r] = m->TableStop(r);
        EXPECT_EQ(stops[2], 8);
        EXPECT_EQ(stops[3], 8);
        EXPECT_EQ(stops[4], 8);
        for (int r = 0; r < 2; ++r) {
            EXPECT_GE(stops[r], 0);
            EXPECT_LT(stops[r], 64);
        }
        m->ShowStops({stops[0], stops[1], 8, 8, 8});
        for (int r = 2; r < 5; ++r)
            EXPECT_EQ(m->GetWindow()[0][static_cast<size_t>(r)], B);
        EXPECT_TRUE(m->Triggers());
        m->SetForcedOutcome(3);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->TableStop(r);
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 64);
        }
    }
}

// Three Bonus symbols in view start the bonus, in any rows; two do not; wilds do not count.
TEST(VideoSlotTalvessinTest, ThreeBonusSymbolsInViewStartTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    TalvessinProbe::Window w = Quiet;
    w[2][2] = B;
    w[0][3] = B;
    m->SetWindow(w);
    EXPECT_FALSE(m->Triggers());
    w[0][4] = W;
    m->SetWindow(w);
    EXPECT_FALSE(m->Triggers());
    w[1][4] = B;
    m->SetWindow(w);
    EXPECT_TRUE(m->Triggers());
}

// The anticipation sounds play in order 1, 2, 3 as reels 3, 4 and 5 stop with a Bonus symbol each; a
// reel after one without stays silent.
TEST(VideoSlotTalvessinTest, BonusSymbolsLandingPlayTheAnticipationInOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    TalvessinProbe::Window w = Quiet;
    w[0][2] = B;
    w[1][3] = B;
    w[2][4] = B;
    m->SetWindow(w);
    m->ClearOwnSounds();
    m->ResetLandingCount();
    for (int r = 0; r < 5; ++r)
        m->StopReel(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{VideoSlotTalvessin::SampleBonusStopFirst, VideoSlotTalvessin::SampleBonusStopFirst + 1,
                                VideoSlotTalvessin::SampleBonusStopFirst + 2}));
    w[0][2] = Mouse;
    m->SetWindow(w);
    m->ClearOwnSounds();
    m->ResetLandingCount();
    for (int r = 0; r < 5; ++r)
        m->StopReel(r);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty());
}

// The win sound is the largest sounded win's (paylines of 1, 3, 5, 6, 7 and 8, the scatter); the
// Scientist's voice is one of three; a wild win starts the wild loop.
TEST(VideoSlotTalvessinTest, TheWinSoundFollowsTheLargestWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetWildMultiplier(1);
    m->SetBetAndLines(1, 25);
    m->RunLine({Mouse, Mouse, Mouse, Fly, Fly});
    EXPECT_EQ(m->WinSoundName(), Sounds + "TalvessinMouse.ogg");
    m->RunLine({Castle, Castle, Castle, Castle, Castle});
    EXPECT_EQ(m->WinSoundName(), "") << "the Castle has no voice";
    m->RunLine({Igor, Igor, Igor, Fly, Fly});
    EXPECT_EQ(m->WinSoundName(), "") << "nor has Igor";
    std::set<std::string> voices;
    for (int i = 0; i < 60; ++i) {
        m->RunLine({Sci, Sci, Sci, Fly, Fly});
        voices.insert(m->WinSoundName());
    }
    EXPECT_EQ(voices, (std::set<std::string>{Sounds + "TalvessinScientist1.ogg", Sounds + "TalvessinScientist2.ogg",
                                             Sounds + "TalvessinScientist3.ogg"}));
    m->SetWindow({{{S, Mouse, Fly, Vdg, S}, {Mouse, Fly, S, Brain, Frankie}, Quiet[2]}});
    m->RunEvaluation();
    EXPECT_EQ(m->WinSoundName(), Sounds + "TalvessinScatter.ogg");
    m->ClearOwnSounds();
    m->ClearWildWinFlag();
    m->RunLine({W, Brain, Brain, Fly, Fly});
    EXPECT_EQ(m->WinSoundName(), Sounds + "TalvessinBrain.ogg");
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{VideoSlotTalvessin::SampleWildLoop}));
    EXPECT_EQ(m->GetWildLoopState(), 1);
}
