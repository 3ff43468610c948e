// VideoSlotZephrin without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, a window of fixed stops per money world, the bonus trigger by adjacent reels, the
// developer outcomes, the spin messages, the sounds of the reels and of the wins, and the stinger.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Zephrin/ZephrinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace ZephrinTesting;

namespace {

constexpr int Ast = 0, B = 1, Earth = 2, Galaxy = 3, Grey = 4, Logo = 5, Rec = 6, Saucer = 7, S = 8, Shuttle = 9,
              Voyager = 10, W = 11;
const std::string Sounds = "../../Slots/Downloads/Downloads10/Zephrin/Sounds/";

} // namespace

TEST(VideoSlotZephrinTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    EXPECT_EQ(m->GetGameId(), 225);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotZephrin");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(225), VideoSlotZephrin::StatsRecordSize);
    EXPECT_EQ(VideoSlotZephrin::StatsRecordSize, 112);
    EXPECT_TRUE(m->IsWild(W));
    EXPECT_TRUE(m->IsScatter(S));
    EXPECT_TRUE(m->IsBonusGameSymbol(B));
    for (int s = 0; s < 12; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), Grey);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotZephrin::BonusIdle);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "ZephrinIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "ZephrinLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "ZephrinReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "ZephrinStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "ZephrinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    EXPECT_EQ(m->GetWildWinSoundName(), "");
}

// A few stops of each world typed from the strip tables: the world's set is the one loaded, and a
// switch loads the other's.
TEST(VideoSlotZephrinTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<ZephrinProbe>();
    EXPECT_EQ(m->GetReelStrip(0, 0), Logo);
    EXPECT_EQ(m->GetReelStrip(2, 18), Voyager);
    EXPECT_EQ(m->GetReelStrip(4, 11), Saucer);
    EXPECT_EQ(m->GetReelStrip(3, 63), Rec);
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<ZephrinProbe>();
    EXPECT_EQ(d->GetReelStrip(0, 0), Voyager);
    EXPECT_EQ(d->GetReelStrip(0, 14), S);
    EXPECT_EQ(d->GetReelStrip(3, 33), Shuttle);
    EXPECT_EQ(d->GetReelStrip(4, 27), Ast);
}

class ZephrinLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(ZephrinLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<ZephrinProbe>(), GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, ZephrinLineTest,
                         ::testing::Values(
                             LinePayCase{"TwoGreys", {Grey, Grey, Ast, Earth, Galaxy}, 10, Grey, 2},
                             LinePayCase{"TwoAsteroidsPayNothing", {Ast, Ast, Earth, Earth, Earth}, 0, -1, 0},
                             LinePayCase{"TwoLogos", {Logo, Logo, Ast, Ast, Ast}, 2, Logo, 2},
                             LinePayCase{"TwoRecords", {Rec, Rec, Ast, Ast, Ast}, 5, Rec, 2},
                             LinePayCase{"ThreeSaucers", {Saucer, Saucer, Saucer, Ast, Saucer}, 50, Saucer, 3},
                             LinePayCase{"FourShuttles", {Shuttle, Shuttle, Shuttle, Shuttle, Grey}, 50, Shuttle, 4},
                             LinePayCase{"FiveEarths", {Earth, Earth, Earth, Earth, Earth}, 1000, Earth, 5},
                             LinePayCase{"FiveGreys", {Grey, Grey, Grey, Grey, Grey}, 5000, Grey, 5},
                             LinePayCase{"FiveVoyagers", {Voyager, Voyager, Voyager, Voyager, Voyager}, 500, Voyager, 5},
                             LinePayCase{"FourGalaxies", {Galaxy, Galaxy, Galaxy, Galaxy, Ast}, 30, Galaxy, 4},
                             // A scatter starts no line; Bonus symbols pay nothing on a line.
                             LinePayCase{"ScatterFirst", {S, S, S, S, S}, 0, -1, 0},
                             LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0},
                             // The wild (on no strip) stands in for line symbols and pays nothing itself.
                             LinePayCase{"WildThreeAsteroids", {W, Ast, Ast, Earth, Earth}, 10, Ast, 3},
                             LinePayCase{"WildThenScatter", {W, S, S, S, S}, 0, -1, 0},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 0, -1, 0}),
                         CaseNameOf<LinePayCase>);

TEST(VideoSlotZephrinTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<ZephrinProbe>(5, 25, {Saucer, Saucer, Saucer, Saucer, Saucer},
                                                                 "Line 7 Paid:12,500");
}

// Scatters anywhere: 2, 3, 4 and 5 pay 2, 5, 20 and 100 times the total bet; seven pay as five.
TEST(VideoSlotZephrinTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    FiveReelVideoChecks::ExpectScattersPay<ZephrinProbe>(
        *m, S,
        {
            {1, {{{S, Earth, Galaxy, Saucer, Shuttle}, {Galaxy, Saucer, Shuttle, Ast, Earth}, Quiet[2]}}, 0},
            {2, {{{S, Earth, Galaxy, Saucer, S}, {Galaxy, Saucer, Shuttle, Ast, Earth}, Quiet[2]}}, 100},
            {3, {{{S, Earth, Galaxy, Saucer, S}, {Galaxy, Saucer, S, Ast, Earth}, Quiet[2]}}, 250},
            {4, {{{S, Earth, S, Saucer, S}, {Galaxy, Saucer, S, Ast, Earth}, Quiet[2]}}, 1000},
            {5, {{{S, Earth, S, Saucer, S}, {Galaxy, S, S, Ast, Earth}, Quiet[2]}}, 5000},
            {7, {{{S, S, S, Saucer, S}, {Galaxy, S, S, Ast, Earth}, {Shuttle, S, Earth, Galaxy, Saucer}}}, 5000},
        });
}

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 25 lines and 1 credit a line.
//   Real World, stops 30, 32, 36, 17, 30:
//     row 1: Record  Record  Record   Asteroid Record
//     row 2: Scatter Logo    Bonus    Logo     Scatter
//     row 3: Record  Saucer  Voyager  Record   Record
//     line 2 (row 1) and line 23 (3,1,1,1,3): three Records 10 each; lines 6 (1,1,2,3,3), 10
//     (1,1,2,1,1) and 17 (3,1,3,1,3): two Records 5 each; lines 1, 8, 9, 12, 13, 18, 19, 24 and 25
//     start on the scatter and pay nothing; two scatters 2 x 25 = 50. Together 85; one Bonus symbol.
//   Dream World, stops 61, 14, 59, 38, 9:
//     row 1: Grey    Scatter Saucer  Voyager Saucer
//     row 2: Earth   Grey    Scatter Logo    Galaxy
//     row 3: Record  Record  Grey    Earth   Grey
//     line 3 (row 3), 7 (3,3,2,1,1) and 11 (3,3,2,3,3): two Records 5 each; line 4 (1,2,3,2,1) Grey
//     Grey Grey Logo: three Greys 100; lines 14 (1,2,2,2,1) and 20 (1,2,1,2,1): two Greys 10 each;
//     two scatters 50. Together 185.
TEST(VideoSlotZephrinTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::ExpectFixedStopsPay<ZephrinProbe>(
        25,
        {
            {RealWorld,
             {30, 32, 36, 17, 30},
             {{{Rec, Rec, Rec, Ast, Rec}, {S, Logo, B, Logo, S}, {Rec, Saucer, Voyager, Rec, Rec}}},
             {{1, Rec, 3, 10}, {5, Rec, 2, 5}, {9, Rec, 2, 5}, {16, Rec, 2, 5}, {22, Rec, 3, 10}},
             50,
             85},
            {DreamWorld,
             {61, 14, 59, 38, 9},
             {{{Grey, S, Saucer, Voyager, Saucer}, {Earth, Grey, S, Logo, Galaxy}, {Rec, Rec, Grey, Earth, Grey}}},
             {{2, Rec, 2, 5}, {3, Grey, 3, 100}, {6, Rec, 2, 5}, {10, Rec, 2, 5}, {13, Grey, 2, 10}, {19, Grey, 2, 10}},
             50,
             185},
        },
        true);
}

namespace {

struct ZephrinTriggerCase {
    const char* name;
    std::array<bool, 5> bonusOnReel; // a Bonus symbol in view on each reel
    int photos;                      // 0: no bonus
};

void PrintTo(const ZephrinTriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class ZephrinTriggerTest : public ::testing::TestWithParam<ZephrinTriggerCase> {};

// The Bonus symbols go on different rows reel by reel: any row counts.
TEST_P(ZephrinTriggerTest, AdjacentReelsHoldingTheBonusSymbolGiveThePhotos) {
    const ZephrinTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ZephrinProbe::Window window = Quiet;
    for (int r = 0; r < 5; ++r)
        if (c.bonusOnReel[static_cast<size_t>(r)]) window[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = B;
    m->SetWindow(window);
    EXPECT_EQ(m->Triggers(), c.photos > 0);
    if (c.photos > 0) {
        EXPECT_EQ(m->GetBonusRunLength(), c.photos);
    }
}

INSTANTIATE_TEST_SUITE_P(Triggers, ZephrinTriggerTest,
                         ::testing::Values(ZephrinTriggerCase{"Reels1245None", {true, true, false, true, true}, 0},
                                           ZephrinTriggerCase{"Reels1235Three", {true, true, true, false, true}, 3},
                                           ZephrinTriggerCase{"AllFiveFive", {true, true, true, true, true}, 5},
                                           ZephrinTriggerCase{"Reels2345Four", {false, true, true, true, true}, 4},
                                           ZephrinTriggerCase{"Reels1234Four", {true, true, true, true, false}, 4},
                                           ZephrinTriggerCase{"Reels345Three", {false, false, true, true, true}, 3},
                                           ZephrinTriggerCase{"Reels234Three", {false, true, true, true, false}, 3},
                                           ZephrinTriggerCase{"Reels12None", {true, true, false, false, false}, 0},
                                           ZephrinTriggerCase{"Reels135None", {true, false, true, false, true}, 0}),
                         CaseNameOf<ZephrinTriggerCase>);

// The bonus symbol's record lights the run of adjacent reels; the others are the engine's.
TEST(VideoSlotZephrinTest, TheBonusRecordIsAnAdjacentReelsRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    m->SetBonusTotal(1234);
    const WinRecord bonus = m->MakeFeatureWin(B);
    EXPECT_EQ(bonus.kind, WinKindScatterAdjacent);
    EXPECT_EQ(bonus.line, -1);
    EXPECT_EQ(bonus.count, 0);
    EXPECT_EQ(bonus.amount, 1234);
    EXPECT_EQ(bonus.symbols, std::vector<int32_t>{B});
    EXPECT_EQ(bonus.text, "Bonus Paid:1,234");
    EXPECT_TRUE(m->MakeFeatureWin(Ast).symbols.empty());
}

// The developer outcomes: the table's stops (in both worlds outcome 2 shows a Bonus symbol on reels
// 1, 2 and 3 in row 1), a random stop (the low six bits of one draw) elsewhere.
TEST(VideoSlotZephrinTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    const int table[3][5] = {{3, 3, 3, -1, -1}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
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
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver w(HeadlessOptions::Undrawn().InWorld(world));
        auto* z = w.Start<ZephrinProbe>();
        z->ShowStops({3, 3, 3, 5, 5});
        EXPECT_TRUE(z->Triggers());
        EXPECT_EQ(z->GetBonusRunLength(), 3);
    }
}

// One draw a spin picks one of thirteen messages; entries 8..12 are "Good Luck".
TEST(VideoSlotZephrinTest, TheSpinMessageIsOneDrawOfThirteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    const char* const texts[13] = {"Good Luck", "Zephrin",  "Deep Slots 9", "Super Nova Slots", "No Black Holes",
                                   "Lunar Luck", "UFO", "Close Encounters of the Jackpot kind", "Good Luck",
                                   "Good Luck", "Good Luck", "Good Luck", "Good Luck"};
    SeedRandom(31);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 300; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(31);
    std::set<std::string> seen;
    for (uint32_t draw : draws) {
        const std::string text = m->GetSpinMessage();
        EXPECT_EQ(text, texts[draw % 13]);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 8u);
}

// Landing sounds: a Bonus symbol sounds while a run of three can still pass through its reel; the
// sounds go 1 to 5 in a spin and start again at 1 with the next.
TEST(VideoSlotZephrinTest, BonusLandingsSoundInOrderWhileARunCanStillCome) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    auto land = [m](const std::array<bool, 5>& holds) {
        ZephrinProbe::Window window = Quiet;
        for (int r = 0; r < 5; ++r)
            if (holds[static_cast<size_t>(r)]) window[1][static_cast<size_t>(r)] = B;
        m->SetWindow(window);
        m->ClearOwnSounds();
        m->ResetLandingCount();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        return m->GetOwnSoundsPlayed();
    };
    using V = std::vector<int>;
    EXPECT_EQ(land({true, true, true, true, true}), (V{0, 1, 2, 3, 4}));
    EXPECT_EQ(land({true, true, true, true, true}), (V{0, 1, 2, 3, 4})) << "the next spin starts at 1";
    // Reel 4 needs reel 3; reel 5 needs reels 3 and 4.
    EXPECT_EQ(land({true, true, false, true, true}), (V{0, 1}));
    EXPECT_EQ(land({false, false, true, false, true}), (V{0}));
    EXPECT_EQ(land({false, true, false, false, false}), (V{0}));
    EXPECT_EQ(land({false, false, false, false, false}), V{});
}

// The win sound: the largest sounded win (the first of equal ones); Shuttles draw one of three takes.
TEST(VideoSlotZephrinTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    m->SetBetAndLines(1, 25);
    auto soundOf = [m](const ZephrinProbe::Window& window) {
        m->SetWindow(window);
        m->RunEvaluation();
        return m->GetWinSoundName();
    };
    // Four Saucers on line 24 (2,2,2,1,1) pay 100, more than two scatters (50).
    EXPECT_EQ(soundOf({{{Ast, Earth, Galaxy, Saucer, S}, {Saucer, Saucer, Saucer, Ast, Earth}, {S, Ast, Earth, Galaxy, Saucer}}}),
              Sounds + "ZephrinSaucer.ogg");
    // Three scatters (125) beat the four Saucers.
    EXPECT_EQ(soundOf({{{Ast, Earth, S, Saucer, S}, {Saucer, Saucer, Saucer, Ast, Earth}, {S, Ast, Earth, Galaxy, Saucer}}}),
              Sounds + "ZephrinScatter.ogg");
    // Two Records (5) have no sound: nothing.
    EXPECT_EQ(soundOf({{{Ast, Earth, Galaxy, Saucer, Shuttle}, {Rec, Rec, Ast, Ast, Earth}, Quiet[2]}}), "");
    EXPECT_EQ(soundOf(Quiet), "");
    SeedRandom(9);
    const uint32_t draw = RandomUInt32();
    SeedRandom(9);
    EXPECT_EQ(soundOf({{{Ast, Earth, Galaxy, Saucer, Shuttle}, {Shuttle, Shuttle, Shuttle, Ast, Earth}, Quiet[2]}}),
              Sounds + "ZephrinShuttle" + std::to_string(1 + draw % 3) + ".ogg");
}

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with
// the walk of those 8^5 combinations through the machine's own evaluation, in both worlds.
TEST(VideoSlotZephrinTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<ZephrinProbe>(2, 25);
}

// Small wins on spin after spin: the counter loop is one of three and never the last one, at 400 ms
// with the stinger; 25 and 100 total bets take the small and large loops at 413 and 392 ms.
TEST(VideoSlotZephrinTest, TheCounterLoopNeverRepeats) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<ZephrinProbe>(25, {Sounds + "Zephrin", 3, 400.0, 413.0, 392.0});
}

// The counter's own reset: the first loop and the stinger at 400 ms.
TEST(VideoSlotZephrinTest, TheCounterResetsToItsFirstLoop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "ZephrinCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "ZephrinStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 400.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}
