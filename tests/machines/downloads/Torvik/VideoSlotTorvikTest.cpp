// VideoSlotTorvik without a window: its roles, strips and names, line and scatter pays against the
// pay table worked by hand, a window of fixed stops per money world, the quiz trigger (a run from
// reel 1 on a played line), the added spins in free spins, the spin messages and the developer stops.
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

#include "engine/VarnixRandom.h"
#include "machines/shared/ExactPayback.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "machines/downloads/Torvik/TorvikProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr int Apple = 0, Atom = 1, Beaker = 2, B = 3, Book = 4, Compass = 5, Earth = 6, Math = 7, Micro = 8, Prism = 9,
              S = 10, W = 11;

} // namespace

TEST(VideoSlotTorvikTest, LayoutRolesAndName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    EXPECT_EQ(m->GetGameId(), 212);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTorvik");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(212), 312);
    EXPECT_EQ(VideoSlotTorvik::StatsRecordSize, 312);
    EXPECT_TRUE(m->IsWild(W));
    EXPECT_FALSE(m->IsWild(B));
    EXPECT_TRUE(m->IsScatter(S));
    EXPECT_TRUE(m->IsBonusGameSymbol(B));
    EXPECT_TRUE(m->IsFreeSpinSymbol(B));
    EXPECT_FALSE(m->IsInGameBonusSymbol(B));
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), Beaker);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), B);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetSpinsWon(), 2);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    const std::string sounds = "../../Slots/Downloads/Downloads09/Torvik/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), sounds + "TorvikIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), sounds + "TorvikLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), sounds + "TorvikReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), sounds + "TorvikStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), sounds + "TorvikWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), sounds + "Bonus/TorvikSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), sounds + "TorvikBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
}

// The bonus symbol stands on reels 1 to 3 only, at stop 3 of each; the wild on reels 1 and 5 only.
TEST(VideoSlotTorvikTest, TheStripsOfBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<TorvikProbe>();
        for (int r = 0; r < 5; ++r) {
            int bonus = 0, wild = 0;
            for (int i = 0; i < 64; ++i) {
                bonus += m->GetReelStrip(r, i) == B;
                wild += m->GetReelStrip(r, i) == W;
            }
            EXPECT_EQ(bonus > 0, r < 3) << r;
            EXPECT_EQ(wild > 0, r == 0 || r == 4) << r;
            if (r < 3) {
                EXPECT_EQ(m->GetReelStrip(r, 3), B) << r;
            }
        }
    }
    // A few stops of each table.
    HeadlessMachineDriver real(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* r = real.Start<TorvikProbe>();
    EXPECT_EQ(r->GetReelStrip(0, 15), W);
    EXPECT_EQ(r->GetReelStrip(0, 63), Apple);
    EXPECT_EQ(r->GetReelStrip(3, 26), S);
    EXPECT_EQ(r->GetReelStrip(4, 4), W);
    EXPECT_EQ(r->GetReelStrip(4, 63), Book);
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<TorvikProbe>();
    EXPECT_EQ(d->GetReelStrip(0, 14), W);
    EXPECT_EQ(d->GetReelStrip(1, 0), Apple);
    EXPECT_EQ(d->GetReelStrip(4, 7), W);
    EXPECT_EQ(d->GetReelStrip(4, 40), Compass);
}

// The free-spin strips are the main strips with these stops changed, and the main strips come back.
TEST(VideoSlotTorvikTest, FreeSpinStripsChangeOnlyTheirStops) {
    struct Change {
        int reel, stop, from, to;
    };
    const std::vector<Change> real = {{0, 25, Math, Atom}, {1, 40, Math, Atom}, {3, 26, S, Micro}};
    const std::vector<Change> dream = {
        {0, 29, Earth, Math}, {0, 51, Prism, Compass}, {1, 5, Apple, Atom}, {2, 37, Apple, Compass}};
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        const std::vector<Change>& changes = world == RealWorld ? real : dream;
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<TorvikProbe>();
        int main[5][64];
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                main[r][i] = m->GetReelStrip(r, i);
        for (const Change& c : changes)
            EXPECT_EQ(main[c.reel][c.stop], c.from);
        m->LoadFreeSpinStrips();
        int changed = 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                if (m->GetReelStrip(r, i) != main[r][i]) ++changed;
        EXPECT_EQ(changed, static_cast<int>(changes.size()));
        for (const Change& c : changes)
            EXPECT_EQ(m->GetReelStrip(c.reel, c.stop), c.to);
        m->LoadMainStrips();
        for (const Change& c : changes)
            EXPECT_EQ(m->GetReelStrip(c.reel, c.stop), c.from);
    }
}

class TorvikLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(TorvikLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<TorvikProbe>(), GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, TorvikLineTest,
                         ::testing::Values(
                             // Beaker, Compass and Math pay for one on reel 1.
                             LinePayCase{"BeakerAppleRunOfOne", {Beaker, Apple, Atom, Book, Earth}, 2, Beaker, 1},
                             LinePayCase{"CompassAlone", {Compass, Atom, Atom, Atom, Atom}, 2, Compass, 1},
                             LinePayCase{"TwoMaths", {Math, Math, Apple, Apple, Apple}, 10, Math, 2},
                             LinePayCase{"AppleAtomPaysNothing", {Apple, Atom, Apple, Apple, Apple}, 0, -1, 0},
                             // The wild stands in and the run symbol becomes the first other symbol.
                             LinePayCase{"WildThreeBooksIsFourBooks", {W, Book, Book, Book, Apple}, 80, Book, 4},
                             LinePayCase{"WildWildThreeAtoms", {W, W, Atom, Atom, Atom}, 250, Atom, 5},
                             LinePayCase{"BeakerWildBeaker", {Beaker, W, Beaker, Apple, Apple}, 100, Beaker, 3},
                             LinePayCase{"FiveBeakers", {Beaker, Beaker, Beaker, Beaker, Beaker}, 2500, Beaker, 5},
                             LinePayCase{"WildBeaker", {W, Beaker, Apple, Apple, Apple}, 20, Beaker, 2},
                             // A wild never stands in for the scatter or the bonus symbol, and pays nothing itself.
                             LinePayCase{"WildThenScatter", {W, S, S, S, S}, 0, -1, 0},
                             LinePayCase{"WildThenBonus", {W, B, B, Book, Book}, 0, -1, 0},
                             LinePayCase{"ThreeBonusesPayNoLine", {B, B, B, Apple, Apple}, 0, -1, 0},
                             LinePayCase{"ScatterFirst", {S, W, W, W, W}, 0, -1, 0},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 0, -1, 0},
                             LinePayCase{"FourPrisms", {Prism, Prism, W, Prism, Apple}, 25, Prism, 4}),
                         CaseNameOf<LinePayCase>);

TEST(VideoSlotTorvikTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<TorvikProbe>(5, 25, {Atom, Atom, Atom, Atom, Atom},
                                                                "Line 7 Paid:1,250");
}

// Scatters anywhere: 3, 4 and 5 or more pay 3, 25 and 100 times the total bet; 2 pay nothing.
TEST(VideoSlotTorvikTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    FiveReelVideoChecks::ExpectScattersPay<TorvikProbe>(
        *m, S,
        {
            {2, {{{S, Apple, Atom, Apple, S}, {Atom, Book, Apple, Book, Atom}, {Apple, Atom, Book, Atom, Apple}}}, 0},
            {3, {{{S, Apple, Atom, Apple, S}, {Atom, Book, S, Book, Atom}, {Apple, Atom, Book, Atom, Apple}}}, 150},
            {4, {{{S, Apple, Atom, S, S}, {Atom, Book, S, Book, Atom}, {Apple, Atom, Book, Atom, Apple}}}, 1250},
            {5, {{{S, S, Atom, S, S}, {Atom, Book, S, Book, Atom}, {Apple, Atom, Book, Atom, Apple}}}, 5000},
            {6, {{{S, S, Atom, S, S}, {Atom, Book, S, Book, S}, {Apple, Atom, Book, Atom, Apple}}}, 5000},
        });
}

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 25 lines and 1 credit a line.
//   Real World, stops 15, 7, 36, 60, 60:
//     row 1: Wild    Earth   Prism   Scatter Scatter
//     row 2: Prism   Micro   Micro   Beaker  Beaker
//     row 3: Scatter Compass Beaker  Math    Math
//     line 14 (1,2,2,2,1) Wild Micro Micro Beaker: three Microscopes 25;
//     line 16 (1,3,1,3,1) and line 22 (1,3,3,3,1) Wild Compass ...: two Compasses 10 each;
//     three scatters 3 x 25 = 75. Together 120.
//   Dream World, stops 33, 52, 52, 58, 56:
//     row 1: Wild    Book    Book    Atom    Book
//     row 2: Bonus   Earth   Earth   Compass Beaker
//     row 3: Earth   Scatter Scatter Scatter Atom
//     line 2 (row 1) Wild Book Book Atom: three Books 25; line 14 (1,2,2,2,1) Wild Earth Earth
//     Compass: three Earths 10; line 15 (3,2,2,2,3) Earth Earth Earth Compass: 10; three scatters 75.
//     Together 120.
TEST(VideoSlotTorvikTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::ExpectFixedStopsPay<TorvikProbe>(
        25,
        {
            {RealWorld,
             {15, 7, 36, 60, 60},
             {{{W, Earth, Prism, S, S}, {Prism, Micro, Micro, Beaker, Beaker}, {S, Compass, Beaker, Math, Math}}},
             {{13, Micro, 3, 25}, {15, Compass, 2, 10}, {21, Compass, 2, 10}},
             75,
             120},
            {DreamWorld,
             {33, 52, 52, 58, 56},
             {{{W, Book, Book, Atom, Book}, {B, Earth, Earth, Compass, Beaker}, {Earth, S, S, S, Atom}}},
             {{1, Book, 3, 25}, {13, Earth, 3, 10}, {14, Earth, 3, 10}},
             75,
             120},
        },
        false);
}

struct TorvikTriggerCase {
    const char* name;
    TorvikProbe::Window window;
    int lines;
    bool triggers;
};

class TorvikTriggerTest : public ::testing::TestWithParam<TorvikTriggerCase> {};

TEST_P(TorvikTriggerTest, ThreeBonusSymbolsOnAPlayedLineStartTheQuiz) {
    const TorvikTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    m->SetBetAndLines(1, c.lines);
    m->SetWindow(c.window);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
    EXPECT_TRUE(m->GetWins().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, TorvikTriggerTest,
    ::testing::Values(
        TorvikTriggerCase{"MiddleRow",
                          {{{Apple, Atom, Book, Apple, Atom}, {B, B, B, Atom, Book}, {Atom, Book, Apple, Book, Apple}}},
                          25,
                          true},
        TorvikTriggerCase{"TopRowOnLineTwo",
                          {{{B, B, B, Apple, Atom}, {Atom, Apple, Book, Atom, Book}, {Apple, Book, Atom, Book, Apple}}},
                          25,
                          true},
        TorvikTriggerCase{"TopRowWithOneLine",
                          {{{B, B, B, Apple, Atom}, {Atom, Apple, Book, Atom, Book}, {Apple, Book, Atom, Book, Apple}}},
                          1,
                          false},
        // Rows 1, 2, 3 (the V of line 4) with four lines played: on no common played line.
        TorvikTriggerCase{"DiagonalWithThreeLines",
                          {{{B, Apple, Atom, Apple, Atom}, {Atom, B, Book, Atom, Book}, {Apple, Book, B, Book, Apple}}},
                          3,
                          false},
        TorvikTriggerCase{"DiagonalWithFourLines",
                          {{{B, Apple, Atom, Apple, Atom}, {Atom, B, Book, Atom, Book}, {Apple, Book, B, Book, Apple}}},
                          4,
                          true},
        TorvikTriggerCase{
            "TwoAreNotEnough",
            {{{Apple, Atom, Book, Apple, Atom}, {B, B, Apple, Atom, Book}, {Atom, Book, Apple, Book, Apple}}},
            25,
            false},
        // A wild never completes the run.
        TorvikTriggerCase{"WildDoesNotCount",
                          {{{Apple, Atom, Book, Apple, Atom}, {W, B, B, Atom, Book}, {Atom, Book, Apple, Book, Apple}}},
                          25,
                          false}),
    CaseNameOf<TorvikTriggerCase>);

// In free spins a bonus line adds the spins the quiz gave and starts no quiz; after the last free
// spin (the finishing flag set, free spins over) nothing starts.
TEST(VideoSlotTorvikTest, ABonusLineInFreeSpinsAddsSpinsWon) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    m->SetBetAndLines(1, 25);
    const TorvikProbe::Window three = {
        {{Apple, Atom, Book, Apple, Atom}, {B, B, B, Atom, Book}, {Atom, Book, Apple, Book, Apple}}};
    m->SetWindow(three);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(5);
    m->SetSpinsWon(8);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 13);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& added = m->GetWins()[0];
    EXPECT_EQ(added.text, "Spins Added:8");
    EXPECT_EQ(added.amount, 0);
    EXPECT_EQ(added.kind, WinKindPayline);
    EXPECT_EQ(added.line, 0);
    EXPECT_EQ(added.count, 3);
    ASSERT_FALSE(added.symbols.empty());
    EXPECT_EQ(added.symbols[0], B);
    // Two bonus symbols add nothing.
    m->ClearWinList();
    m->SetWindow({{{Apple, Atom, Book, Apple, Atom}, {B, B, Apple, Atom, Book}, {Atom, Book, Apple, Book, Apple}}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 13);
    EXPECT_TRUE(m->GetWins().empty());
    // The last free spin paid: the engine asks again on the restored reels, and nothing starts.
    m->SetWindow(three);
    m->OnFreeSpinsFinishing();
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_TRUE(m->GetWins().empty());
    m->OnSpinStarted();
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotTorvikTest, TheFeatureRecordCarriesTheFreeSpinTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow({{{B, B, B, Apple, Atom}, {Atom, Apple, Book, Atom, Book}, {Apple, Book, Atom, Book, Apple}}});
    WinRecord trigger = m->MakeFeatureWin(B);
    EXPECT_EQ(trigger.text, "Free Spins Paid:0");
    EXPECT_EQ(trigger.line, 1);
    EXPECT_EQ(trigger.count, 3);
    EXPECT_EQ(trigger.kind, WinKindPayline);
    m->SetFreeSpinTotal(12345);
    const WinRecord end = m->MakeFeatureWin(B);
    EXPECT_EQ(end.amount, 12345);
    EXPECT_EQ(end.text, "Free Spins Paid:12,345");
}

// Entry RandomUInt32() % 13: entry 1 is the slogan, the other twelve "Good Luck".
TEST(VideoSlotTorvikTest, TheSloganIsEntryOneOfThirteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    int slogans = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        const uint32_t draw = RandomUInt32();
        SeedRandom(seed);
        const std::string message = m->GetSpinMessage();
        EXPECT_EQ(message, draw % 13 == 1 ? "Take Your Torvik" : "Good Luck") << seed;
        slogans += message == "Take Your Torvik";
    }
    EXPECT_GT(slogans, 0);
}

// Developer outcome 2 stops reels 1 to 3 at 3 (the bonus symbol in row 1 on each); reels 4 and 5 and
// any other outcome take RandomUInt32() & 63.
TEST(VideoSlotTorvikTest, DeveloperOutcomeTwoStopsOnTheBonusSymbols) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    m->SetForcedOutcome(2);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->GetForcedStop(r), 3);
    for (int outcome : {2, 3}) {
        m->SetForcedOutcome(outcome);
        for (int r = outcome == 2 ? 3 : 0; r < 5; ++r) {
            SeedRandom(77u + static_cast<uint32_t>(r));
            const int expected = static_cast<int>(RandomUInt32() & 63u);
            SeedRandom(77u + static_cast<uint32_t>(r));
            EXPECT_EQ(m->GetForcedStop(r), expected);
        }
    }
}

// The win sound: the largest sounded win; Book, Compass, Math and Bonus lines have none; none in
// free spins; a wild win takes the wild-win flag with it.
TEST(VideoSlotTorvikTest, WinSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    const std::string sounds = "../../Slots/Downloads/Downloads09/Torvik/Sounds/";
    m->SetBetAndLines(1, 25);
    m->RunLine({Book, Book, Book, Book, Book});
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->RunLine({Math, Math, Math, Apple, Apple});
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->RunLine({Atom, Atom, Atom, Apple, Apple});
    EXPECT_EQ(m->GetWinSoundName(), sounds + "TorvikAtom.ogg");
    m->SetWindow({{{S, Apple, Atom, Apple, S}, {Atom, Book, S, Book, Atom}, {Apple, Atom, Book, Atom, Apple}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), sounds + "TorvikScatter.ogg");
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with
// the walk of those 8^5 combinations through the machine's own evaluation, in both worlds.
TEST(VideoSlotTorvikTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<TorvikProbe>(2, 25);
}

// Small wins on spin after spin: the counter loop is one of the five (the first draw one of the
// first four) and never the last one, at 408 ms with the stinger; the large-win tiers take their own
// loops and lengths and leave the last counter loop alone.
TEST(VideoSlotTorvikTest, TheCounterLoopNeverRepeats) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<TorvikProbe>(
        25, {"../../Slots/Downloads/Downloads09/Torvik/Sounds/Torvik", 5, 408.0, 451.0, 486.0});
}
