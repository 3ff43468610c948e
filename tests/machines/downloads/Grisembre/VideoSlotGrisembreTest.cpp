// VideoSlotGrisembre without a window: its roles and names, strips typed from the tables, line and
// scatter pays against the pay table worked by hand, a window of fixed stops per money world, the
// developer outcomes, the spin messages, the reel-stop and win sounds, the stinger and the exact payback.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Grisembre/GrisembreProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GrisembreTesting;

TEST(VideoSlotGrisembreTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    EXPECT_EQ(m->GetGameId(), 230);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotGrisembre");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 128);
    EXPECT_EQ(GetStatsRecordSize(230), VideoSlotGrisembre::StatsRecordSize);
    EXPECT_EQ(VideoSlotGrisembre::StatsRecordSize, 112);
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == B);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == B);
        EXPECT_EQ(m->IsExtraFeatureSymbol(s), s == M);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), B);
    EXPECT_EQ(m->GetInGameBonusSymbol(), B);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), M);
    EXPECT_EQ(m->GetExtraFeatureTriggerTime(), 0);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotGrisembre::FeatureIdle);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "GrisembreIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "GrisembreLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "GrisembreReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "GrisembreStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "GrisembreSpinMusic.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "GrisembreWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "GrisembreBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(M), "");
}

// Stops typed from the strip tables: each world loads its own main set, and its own free-spin set.
TEST(VideoSlotGrisembreTest, EachWorldLoadsItsOwnMainAndFreeSpinStrips) {
    struct Stop {
        int reel, stop, real, dream;
    };
    const std::vector<Stop> mainStops = {{0, 3, K, K},  {0, 67, M, M},  {0, 97, W, W},  {2, 11, J, W},
                                         {4, 28, A, B}, {1, 28, SF, W}, {1, 24, J, W},  {4, 52, A, B},
                                         {1, 3, M, M},  {2, 3, M, M},   {3, 3, M, M},   {4, 3, M, M}};
    const std::vector<Stop> freeStops = {{0, 70, W, W}, {2, 22, Q, SF}, {2, 24, J, M},  {1, 27, J, W},
                                         {2, 11, W, W}, {4, 42, W, W},  {2, 40, SF, W}, {2, 5, K, K}};
    HeadlessMachineDriver real(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = real.Start<GrisembreProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<GrisembreProbe>();
    for (const Stop& s : mainStops) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    m->LoadFreeSpinReelStrips();
    d->LoadFreeSpinReelStrips();
    for (const Stop& s : freeStops) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "free reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "free reel " << s.reel << " stop " << s.stop;
    }
    // The Bonus only on reels 1, 3 and 5; never two of a kind in one reel's window (checked on every
    // stop of every set of both worlds).
    for (auto* machine : {m, d})
        for (bool freeSet : {false, true}) {
            if (freeSet)
                machine->LoadFreeSpinReelStrips();
            else
                machine->LoadReelStrips();
            for (int r = 0; r < 5; ++r)
                for (int i = 0; i < 128; ++i) {
                    const int s = machine->GetReelStrip(r, i);
                    if (r == 1 || r == 3) {
                        EXPECT_NE(s, B);
                    }
                    if (s == B || s == S || s == M || s == W) {
                        EXPECT_NE(machine->GetReelStrip(r, (i + 1) % 128), s) << r << " " << i;
                        EXPECT_NE(machine->GetReelStrip(r, (i + 2) % 128), s) << r << " " << i;
                    }
                }
        }
}

// --- lines ----------------------------------------------------------------------------------------------

class GrisembreLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(GrisembreLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<GrisembreProbe>(), GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GrisembreLineTest,
    ::testing::Values(LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5},
                      LinePayCase{"three wilds beat four Aces", {W, W, W, A, Q}, 100, W, 3},
                      LinePayCase{"two wilds end at a scatter", {W, W, S, A, A}, 10, W, 2},
                      LinePayCase{"a scatter first pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a Bonus first pays nothing", {B, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a mirror first pays nothing", {M, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"two wilds take the Bonus and pay on their own", {W, W, B, B, A}, 10, W, 2},
                      LinePayCase{"two DiscoBalls", {DB, DB, A, K, Q}, 2, DB, 2},
                      LinePayCase{"two HandMirrors", {HM, W, A, K, Q}, 2, HM, 2},
                      LinePayCase{"two Aces pay nothing", {A, A, K, Q, J}, 0, -1, 0},
                      LinePayCase{"three Kings", {K, K, W, Q, J}, 10, K, 3},
                      LinePayCase{"four CDs", {CD, W, CD, CD, J}, 60, CD, 4},
                      LinePayCase{"five SpoonForks", {SF, SF, SF, SF, SF}, 250, SF, 5},
                      LinePayCase{"four wilds and a DiscoBall: the DiscoBall five", {W, W, W, W, DB}, 500, DB, 5},
                      LinePayCase{"four wilds and a Jack: the wild four", {W, W, W, W, J}, 500, W, 4}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotGrisembreTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<GrisembreProbe>(4, 25, {DB, DB, DB, DB, DB}, "Line 7 Paid:2,000");
}

// --- scatters --------------------------------------------------------------------------------------------

// Scatters anywhere at 1 credit on 25 lines: two pay nothing, three 3 total bets, four 15, five 80.
TEST(VideoSlotGrisembreTest, ScattersPayAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    m->SetBetAndLines(1, 25);
    using Case = FiveReelVideoChecks::ScatterCase<GrisembreProbe::Window>;
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        {Case{2, {{{S, CD, J, K, Q}, {K, Q, A, CD, J}, {J, A, CD, S, K}}}, 0},
         Case{3, {{{S, CD, J, K, Q}, {K, Q, S, CD, J}, {J, A, CD, S, K}}}, 75},
         Case{4, {{{S, CD, S, K, Q}, {K, Q, A, CD, S}, {J, A, CD, S, K}}}, 375},
         Case{5, {{{S, S, J, K, Q}, {K, Q, S, S, J}, {J, A, CD, Q, S}}}, 2000}});
}

// --- fixed stops -----------------------------------------------------------------------------------------

// Real World stops 51, 108, 60, 80, 60 show
//   row 1: DiscoBall DiscoBall Scatter Jack Scatter
//   row 2: Ace King DiscoBall Scatter DiscoBall
//   row 3: Queen Jack SpoonFork CD SpoonFork
// Line 2 (1,1,1,1,1) DiscoBall DiscoBall Scatter: two DiscoBalls, 2; line 6 (1,1,2,3,3) DiscoBall
// DiscoBall DiscoBall CD: three, 25; line 10 (1,1,2,1,1) DiscoBall DiscoBall DiscoBall Jack: 25; three
// scatters 3 x 25 = 75. Total 127 a credit.
// Dream World stops 25, 120, 60, 59, 123 show
//   row 1: Wild Ace Scatter SpoonFork HandMirror
//   row 2: Queen Wild DiscoBall Scatter Scatter
//   row 3: King CD SpoonFork CD DiscoBall
// Line 4 (1,2,3,2,1) Wild Wild SpoonFork Scatter: three SpoonForks 20 against two Wilds 10, 20; line 14
// (1,2,2,2,1) Wild Wild DiscoBall Scatter: three DiscoBalls, 25; line 20 (1,2,1,2,1) Wild Wild Scatter:
// two Wilds, 10; three scatters 75. Total 130 a credit.
TEST(VideoSlotGrisembreTest, FixedStopsPayTheirHandWorkedWinsInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<GrisembreProbe::Window>;
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<GrisembreProbe>(
        25,
        {Case{RealWorld,
              {51, 108, 60, 80, 60},
              {{{DB, DB, S, J, S}, {A, K, DB, S, DB}, {Q, J, SF, CD, SF}}},
              {{1, DB, 2, 2}, {5, DB, 3, 25}, {9, DB, 3, 25}},
              75,
              127},
         Case{DreamWorld,
              {25, 120, 60, 59, 123},
              {{{W, A, S, SF, HM}, {Q, W, DB, S, S}, {K, CD, SF, CD, DB}}},
              {{3, SF, 3, 20}, {13, DB, 3, 25}, {19, W, 2, 10}},
              75,
              130}},
        options);
}

// --- the developer outcomes --------------------------------------------------------------------------------

// Outcome 2 stops the reels at 0, 0, 0, 4, 0 (shown from row 1: no mirror in view); outcome 3 stops reel
// 1 at 4; anything else draws RandomUInt32() & 127.
TEST(VideoSlotGrisembreTest, DeveloperOutcomesStopTheirTablesStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GrisembreProbe>();
    m->SetForcedOutcome(2);
    EXPECT_EQ((GrisembreProbe::Stops{m->TableStop(0), m->TableStop(1), m->TableStop(2), m->TableStop(3),
                                     m->TableStop(4)}),
              (GrisembreProbe::Stops{0, 0, 0, 4, 0}));
    m->ShowStops({0, 0, 0, 4, 0});
    EXPECT_EQ(m->GetWindow(), (GrisembreProbe::Window{{{CD, CD, CD, A, CD}, {A, Q, SF, HM, DB}, {J, CD, K, J, CD}}}));
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->TableStop(0), 4);
    SeedRandom(5);
    const uint32_t a = RandomUInt32() & 127, b = RandomUInt32() & 127;
    SeedRandom(5);
    EXPECT_EQ(m->TableStop(1), static_cast<int>(a));
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->TableStop(0), static_cast<int>(b));
}

// --- messages and sounds ---------------------------------------------------------------------------------------

TEST(VideoSlotGrisembreTest, TheSpinMessageIsOneOfThirteenOneDrawASpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    const char* const messages[3] = {"Good Luck", "Grisembre", "Everything is backwards"};
    SeedRandom(2024);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 40; ++i)
        draws.push_back(RandomUInt32() % 13);
    SeedRandom(2024);
    for (int i = 0; i < 40; ++i) {
        const uint32_t k = draws[static_cast<size_t>(i)];
        EXPECT_EQ(m->GetSpinMessage(), messages[k < 3 ? k : 0]);
    }
}

// Reel stops: a Bonus on reel 1 sounds the first trigger; on reel 3 with one on reel 1 the second; on reel
// 5 with reels 1 and 3 the third; a mirror otherwise sounds the next of the five mirror sounds.
TEST(VideoSlotGrisembreTest, ReelStopsSoundTheBonusRunAndTheMirrors) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    GrisembreProbe::Window w = Quiet;
    w[0][0] = B;
    w[1][2] = B;
    w[2][4] = B;
    w[1][1] = M;
    w[2][3] = M;
    m->SetWindow(w);
    m->ClearOwnSounds();
    m->SetFeatureStopSounds(0);
    for (int r = 0; r < 5; ++r)
        m->StopReelSound(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{G::SampleBonusTrigFirst, G::SampleFlipTrigFirst, G::SampleBonusTrigFirst + 1,
                                G::SampleFlipTrigFirst + 1, G::SampleBonusTrigFirst + 2}));
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 2);
    // Without a Bonus on reel 1 the later Bonus symbols are silent; a mirror on such a reel sounds.
    w[0][0] = A;
    w[1][2] = M;
    w[1][1] = A;
    w[2][3] = A;
    m->SetWindow(w);
    m->ClearOwnSounds();
    m->SetFeatureStopSounds(0);
    for (int r = 0; r < 5; ++r)
        m->StopReelSound(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{G::SampleFlipTrigFirst}));
}

// The win sound: the largest of the line and scatter wins (the earlier of equal ones), silent in free
// spins; a Wild's win clears the wild-win flag so its sound is not played twice.
TEST(VideoSlotGrisembreTest, TheWinSoundIsTheLargestWinsSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    auto win = [](int kind, int symbol, int amount) {
        WinRecord w;
        w.kind = kind;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    m->ClearWinList();
    m->AddWin(win(WinKindScatterAnywhere, S, 50));
    m->AddWin(win(WinKindPayline, HM, 50));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GrisembreScatter.ogg");
    m->ClearWinList();
    m->AddWin(win(WinKindPayline, K, 10));
    m->AddWin(win(WinKindPayline, DB, 25));
    m->AddWin(win(WinKindScatterAnywhere, B, 900));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GrisembreDiscoBall.ogg");
    m->ClearWinList();
    m->AddWin(win(WinKindPayline, W, 100));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GrisembreWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

// Small wins take the five counter loops, never one twice in a row; 25 and 100 total bets the small and
// large jackpot loops and stingers.
TEST(VideoSlotGrisembreTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    FiveReelVideoChecks::CounterStingerTiers tiers;
    tiers.sound = Sounds + "Grisembre";
    tiers.counterLoops = 5;
    tiers.counterMs = 666.0;
    tiers.smallMs = 500.0;
    tiers.largeMs = 480.0;
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<GrisembreProbe>(25, tiers);
}

TEST(VideoSlotGrisembreTest, TheCreditCounterLoopsItsFirstLoopWithTheStinger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopLength, 666.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "GrisembreStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "GrisembreCounterLoop1.ogg");
}

// --- payback ---------------------------------------------------------------------------------------------

// The exact payback's tables agree with the walk of the first eight stops of every reel, in both worlds.
TEST(VideoSlotGrisembreTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<GrisembreProbe>(1, 25);
}
