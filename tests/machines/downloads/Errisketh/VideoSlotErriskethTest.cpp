// VideoSlotErrisketh without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, a window of fixed stops per money world, the two triggers, the developer outcomes,
// the spin messages, the sounds of the reels and of the wins, the stinger and the exact payback.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ErriskethTesting;

TEST(VideoSlotErriskethTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    EXPECT_EQ(m->GetGameId(), 228);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotErrisketh");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(228), VideoSlotErrisketh::StatsRecordSize);
    EXPECT_EQ(VideoSlotErrisketh::StatsRecordSize, 112);
    for (int s = 0; s < 16; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Er);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s >= N1 && s <= N4);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), Er);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), N1);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetFeatureState(), E::FeatureIdle);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "ErriskethIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "ErriskethLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "ErriskethStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "ErriskethWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Er), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(N1), "");
}

// Each reel stop names its own reel's sound.
TEST(VideoSlotErriskethTest, TheReelStopSoundIsTheStoppingReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    m->SetWindow(Quiet);
    for (int reel = 0; reel < 5; ++reel) {
        m->StopReel(reel);
        EXPECT_EQ(m->GetSoundName(2), Sounds + "ErriskethReelStop" + std::to_string(reel + 1) + ".ogg");
    }
}

// Stops typed from the strip tables: each world loads its own set; the nerds and Errisketh each keep to
// their one reel, three wilds a reel in the Dream World.
TEST(VideoSlotErriskethTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<ErriskethProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<ErriskethProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 20, Books, W}, Stop{0, 42, Apple, W}, Stop{1, 29, Sign, W}, Stop{1, 42, Apple, W},
                          Stop{2, 8, Lockers, Books}, Stop{2, 11, Books, W}, Stop{2, 23, Bus, W}, Stop{2, 27, Lunch, W},
                          Stop{2, 31, Lockers, S}, Stop{3, 4, Apple, W}, Stop{3, 28, Lockers, W}, Stop{4, 23, Bus, W},
                          Stop{4, 45, Lockers, W}, Stop{0, 3, Er, Er}, Stop{0, 15, W, W}, Stop{4, 63, Apple, Apple}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    for (auto* machine : {m, d}) {
        int wilds[5] = {};
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = machine->GetReelStrip(r, i);
                if (s == W) ++wilds[r];
                if (s >= N1 && s <= N4) {
                    EXPECT_EQ(r, s - N1 + 1) << "a nerd keeps to its reel";
                }
                if (s == Er) {
                    EXPECT_TRUE(r == 0 && i == 3);
                }
            }
        const bool isDream = machine == d;
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(wilds[r], isDream ? 3 : (r == 2 ? 0 : 1)) << "reel " << r;
    }
}

// --- lines ----------------------------------------------------------------------------------------------

class ErriskethLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(ErriskethLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<ErriskethProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ErriskethLineTest,
    ::testing::Values(LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5},
                      LinePayCase{"two wilds then two Apples and a Bell pay four Apples", {W, W, Apple, Apple, Bell}, 50,
                                  Apple, 4},
                      LinePayCase{"two wilds then Books and a Bell tie to the Books", {W, W, Books, Bell, Sign}, 10,
                                  Books, 3},
                      LinePayCase{"three wilds beat four Buses", {W, W, W, Bus, Sign}, 200, W, 3},
                      LinePayCase{"two wilds before a scatter", {W, W, S, Apple, Apple}, 10, W, 2},
                      LinePayCase{"two wilds before Errisketh", {W, W, Er, Apple, Apple}, 10, W, 2},
                      LinePayCase{"Errisketh first pays nothing", {Er, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a nerd first pays nothing", {N1, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a nerd after a wild takes the line and pays nothing", {W, N2, W, W, W}, 0, -1, 0},
                      LinePayCase{"a scatter first pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"two Lockers", {Lockers, Lockers, Apple, Bell, Bus}, 1, Lockers, 2},
                      LinePayCase{"two Lunches", {Lunch, W, Apple, Bell, Bus}, 2, Lunch, 2},
                      LinePayCase{"two Apples pay nothing", {Apple, Apple, Bell, Bus, Sign}, 0, -1, 0},
                      LinePayCase{"four Principals", {Principal, Principal, W, Principal, Apple}, 150, Principal, 4},
                      LinePayCase{"five Bells", {Bell, Bell, Bell, Bell, Bell}, 400, Bell, 5},
                      LinePayCase{"four wilds and a Bus: the wild four", {W, W, W, W, Bus}, 1000, W, 4}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotErriskethTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<ErriskethProbe>(4, 20, {Bell, Bell, Bell, Bell, Bell},
                                                                   "Line 7 Paid:1,600");
}

// --- scatters --------------------------------------------------------------------------------------------

// Scatters anywhere at 1 credit on 20 lines: two pay nothing, three 3 total bets, four 20, five 100.
TEST(VideoSlotErriskethTest, ScattersPayAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    m->SetBetAndLines(1, 20);
    using Case = FiveReelVideoChecks::ScatterCase<ErriskethProbe::Window>;
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        {Case{2, {{{S, Bell, Books, Bus, Dodge}, {Sign, Principal, Apple, S, Books}, {Bus, Dodge, Sign, Principal, Apple}}}, 0},
         Case{3, {{{S, Bell, Books, Bus, Dodge}, {Sign, Principal, S, S, Books}, {Bus, Dodge, Sign, Principal, Apple}}}, 60},
         Case{4, {{{S, S, Books, Bus, Dodge}, {Sign, Principal, S, S, Books}, {Bus, Dodge, Sign, Principal, Apple}}}, 400},
         Case{5, {{{S, S, Books, Bus, S}, {Sign, Principal, S, S, Books}, {Bus, Dodge, Sign, Principal, Apple}}}, 2000}});
}

// --- fixed stops -----------------------------------------------------------------------------------------

// Real World stops 13, 54, 54, 54, 41 show
//   row 1: Apple Scatter Scatter Scatter Sign
//   row 2: Books Lockers Lockers Sign Lockers
//   row 3: Wild Apple Apple Apple Lunch
// Line 3 (3,3,3,3,3) Wild Apple Apple Apple: four Apples, 50; line 5 (3,2,1,2,3) Wild Lockers Scatter:
// two Lockers, 1; line 15 (3,2,2,2,3) Wild Lockers Lockers Sign: three Lockers, 2; three scatters 3 x 20
// = 60. Total 113 a credit.
// Dream World stops 15, 42, 54, 52, 32 show
//   row 1: Wild Wild Scatter Apple Lunch
//   row 2: Lunch Lockers Lockers Lockers Wild
//   row 3: Scatter Principal Apple Scatter Bell
// Line 2 (1,1,1,1,1) Wild Wild Scatter: two wilds, 10; line 4 (1,2,3,2,1) Wild Lockers Apple: two
// Lockers, 1; line 6 (1,1,2,3,3) Wild Wild Lockers Scatter: three Lockers pay 2, two wilds 10; line 8
// (2,1,2,3,2) Lunch Wild Lockers: two Lunches, 2; line 10 (1,1,2,1,1) Wild Wild Lockers Apple: two wilds,
// 10; line 12 (2,1,1,1,2) Lunch Wild Scatter: two Lunches, 2; line 14 (1,2,2,2,1) Wild Lockers Lockers
// Lockers Lunch: four Lockers, 15; line 20 (1,2,1,2,1) Wild Lockers Scatter: two Lockers, 1; three
// scatters 60. Total 111 a credit.
TEST(VideoSlotErriskethTest, FixedStopsPayTheirHandWorkedWinsInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<ErriskethProbe::Window>;
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<ErriskethProbe>(
        20,
        {Case{RealWorld,
              {13, 54, 54, 54, 41},
              {{{Apple, S, S, S, Sign}, {Books, Lockers, Lockers, Sign, Lockers}, {W, Apple, Apple, Apple, Lunch}}},
              {{2, Apple, 4, 50}, {4, Lockers, 2, 1}, {14, Lockers, 3, 2}},
              60,
              113},
         Case{DreamWorld,
              {15, 42, 54, 52, 32},
              {{{W, W, S, Apple, Lunch}, {Lunch, Lockers, Lockers, Lockers, W}, {S, Principal, Apple, S, Bell}}},
              {{1, W, 2, 10},
               {3, Lockers, 2, 1},
               {5, W, 2, 10},
               {7, Lunch, 2, 2},
               {9, W, 2, 10},
               {11, Lunch, 2, 2},
               {13, Lockers, 4, 15},
               {19, Lockers, 2, 1}},
              60,
              111}},
        options);
}

// --- the triggers and the developer outcomes ----------------------------------------------------------------

TEST(VideoSlotErriskethTest, TheTriggersNeverHoldTogether) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    struct Case {
        const char* name;
        bool errisketh;
        int nerds;
        bool rampage, lockers;
    };
    for (const Case& c : {Case{"Errisketh alone", true, 0, false, false}, Case{"Errisketh and a nerd", true, 1, true, false},
                          Case{"Errisketh and four nerds", true, 4, true, false}, Case{"two nerds", false, 2, false, false},
                          Case{"three nerds", false, 3, false, true}, Case{"four nerds", false, 4, false, true}}) {
        SCOPED_TRACE(c.name);
        ErriskethProbe::Window w = Quiet;
        if (c.errisketh) w[1][0] = Er;
        for (int k = 0; k < c.nerds; ++k)
            w[static_cast<size_t>(k % 3)][static_cast<size_t>(k + 1)] = N1 + k;
        m->SetWindow(w);
        EXPECT_EQ(m->TriggersRampage(), c.rampage);
        EXPECT_EQ(m->TriggersBonus(), c.lockers);
    }
    // A wild does not stand in for a nerd.
    ErriskethProbe::Window w = Quiet;
    w[0][1] = N1;
    w[0][2] = N2;
    w[0][3] = W;
    m->SetWindow(w);
    EXPECT_FALSE(m->TriggersBonus());
}

// Outcome 2 (key 1) shows Bus, Bell and Books in rows 1 to 3 of reels 1 to 3; outcome 4 (key 3) shows
// Errisketh on reel 1 and nerd 2 on reel 3, which starts the rampage; any other reel or outcome a random
// stop.
TEST(VideoSlotErriskethTest, DeveloperOutcomesStopTheirTablesStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ErriskethProbe>();
    m->SetForcedOutcome(2);
    const std::array<int, 5> two = {0, 0, 0, 4, 0};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->TableStop(r), two[static_cast<size_t>(r)]);
    m->ShowStops(two);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(m->GetWindow()[0][static_cast<size_t>(r)], Bus);
        EXPECT_EQ(m->GetWindow()[1][static_cast<size_t>(r)], Bell);
        EXPECT_EQ(m->GetWindow()[2][static_cast<size_t>(r)], Books);
    }
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->TableStop(0), 4);
    EXPECT_EQ(m->TableStop(3), 0);
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->TableStop(0), 3);
    EXPECT_EQ(m->TableStop(2), 3);
    m->ShowStops({3, 0, 3, 0, 0});
    EXPECT_EQ(m->GetWindow()[0][0], Er);
    EXPECT_EQ(m->GetWindow()[0][2], N2);
    EXPECT_TRUE(m->TriggersRampage());
    SeedRandom(5);
    const uint32_t expected = RandomUInt32() & 63;
    SeedRandom(5);
    EXPECT_EQ(m->TableStop(4), static_cast<int>(expected)) << "reel 5 of outcome 4 is random";
    SeedRandom(6);
    const uint32_t other = RandomUInt32() & 63;
    SeedRandom(6);
    m->SetForcedOutcome(5);
    EXPECT_EQ(m->TableStop(0), static_cast<int>(other));
}

// --- messages and sounds ---------------------------------------------------------------------------------------

TEST(VideoSlotErriskethTest, TheSpinMessageIsOneOfThirteenOneDrawASpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    const char* const messages[13] = {"Good Luck", "Here comes Errisketh!", "Errisketh Wuz Here!",
                                      "How about a knuckle sandwich", "Gimme Your Slots Money!", "Good Luck",
                                      "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
                                      "Good Luck"};
    SeedRandom(2024);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 30; ++i)
        draws.push_back(RandomUInt32() % 13);
    SeedRandom(2024);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(m->GetSpinMessage(), messages[draws[static_cast<size_t>(i)]]);
}

// The largest sounded win decides (the earlier of equal ones); Books, Lunch and Principal wins are
// silent; a wild's win clears the engine's wild-win flag.
TEST(VideoSlotErriskethTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    auto lineWin = [](int symbol, int amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    auto scatterWin = [](int amount) {
        WinRecord w;
        w.kind = WinKindScatterAnywhere;
        w.line = -1;
        w.symbols = {S};
        w.amount = amount;
        return w;
    };
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound;
    };
    for (const Case& c : {Case{{scatterWin(60), lineWin(Bell, 60)}, "ErriskethScatter.ogg"},
                          Case{{lineWin(Books, 500), lineWin(Lunch, 400), lineWin(Principal, 300)}, ""},
                          Case{{lineWin(Principal, 300), lineWin(Sign, 10)}, "ErriskethSign.ogg"},
                          Case{{lineWin(Apple, 10), lineWin(Bus, 50), lineWin(Dodge, 40)}, "ErriskethBus.ogg"},
                          Case{{lineWin(Lockers, 15), lineWin(Dodge, 15)}, "ErriskethLockers.ogg"},
                          Case{{lineWin(W, 100), lineWin(Bell, 15)}, "ErriskethWild.ogg"}}) {
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWin(w);
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound);
    }
}

// Three counter loops, never one twice in a row; 25 and 100 total bets the small and large jackpots.
TEST(VideoSlotErriskethTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    FiveReelVideoChecks::CounterStingerTiers tiers;
    tiers.sound = Sounds + "Errisketh";
    tiers.counterLoops = 3;
    tiers.counterMs = 428.0;
    tiers.smallMs = 500.0;
    tiers.largeMs = 352.0;
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<ErriskethProbe>(20, tiers);
}

TEST(VideoSlotErriskethTest, TheCreditCounterStartsOnTheFirstLoopWithTheStinger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopLength, 428.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "ErriskethStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "ErriskethCounterLoop1.ogg");
}

// --- the reel-stop voices ----------------------------------------------------------------------------------

// With Errisketh on reel 1 he speaks as reel 1 stops and each nerd speaks as its reel stops; without him
// the nerds' voices build up: reel 4 speaks only after one voice, reel 5 only after two.
TEST(VideoSlotErriskethTest, TheReelStopVoicesBuildUpTowardsTheLockers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    ErriskethProbe::Window w = Quiet;
    w[0][0] = Er;
    w[1][1] = N1;
    w[2][3] = N3;
    m->SetWindow(w);
    SeedRandom(11);
    const uint32_t er = RandomUInt32() % 13;
    const uint32_t n1 = RandomUInt32() % 5;
    const uint32_t n3 = RandomUInt32() % 4;
    SeedRandom(11);
    m->ClearOwnSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"ErriskethErriskethTrig" + std::to_string(er + 1) + ".ogg",
                                        "ErriskethNerd1InGameTrig" + std::to_string(n1 + 1) + ".ogg",
                                        "ErriskethNerd3InGameTrig" + std::to_string(n3 + 1) + ".ogg"}));

    // Without Errisketh: nerds 3 and 4 alone stay silent; after nerd 1 spoke, nerd 3 speaks, and then
    // nerd 4.
    w = Quiet;
    w[2][3] = N3;
    w[0][4] = N4;
    m->SetWindow(w);
    m->SetFeatureStopSounds(0);
    m->ClearOwnSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty());
    w[1][1] = N1;
    m->SetWindow(w);
    m->SetFeatureStopSounds(0);
    m->ClearOwnSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 3u);
    EXPECT_EQ(m->GetOwnSoundsPlayed()[0].substr(0, 23), "ErriskethNerd1BonusTrig");
    EXPECT_EQ(m->GetOwnSoundsPlayed()[1].substr(0, 23), "ErriskethNerd3BonusTrig");
    EXPECT_EQ(m->GetOwnSoundsPlayed()[2].substr(0, 23), "ErriskethNerd4BonusTrig");
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 3);
}

// A nerd's reel-stop voice is drawn again while it names one of that nerd's voices still playing; with
// all of them playing the nerd says nothing (the reel stop never waits).
TEST(VideoSlotErriskethTest, ANerdsVoiceNeverCutsOneOfItsOwn) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (int i = 1; i <= 5; ++i)
        options.soundFiles.push_back("Slots/Downloads/Downloads10/Errisketh/Sounds/ErriskethNerd1InGameTrig" +
                                     std::to_string(i) + ".ogg");
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<ErriskethProbe>();
    ErriskethProbe::Window w = Quiet;
    w[0][0] = Er;
    w[1][1] = N1;
    m->SetWindow(w);
    for (int voice : {0, 1, 2, 4})
        m->StartInGameVoice(0, voice);
    ASSERT_TRUE(m->IsInGameVoicePlaying(0, 4));
    ASSERT_FALSE(m->IsInGameVoicePlaying(0, 3));
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        m->StopInGameVoice(0, 3);
        SeedRandom(seed);
        m->ClearOwnSounds();
        m->StopReel(1);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"ErriskethNerd1InGameTrig4.ogg"})) << seed;
    }
    ASSERT_TRUE(m->IsInGameVoicePlaying(0, 3));
    m->ClearOwnSounds();
    SeedRandom(9);
    const uint32_t next = RandomUInt32();
    SeedRandom(9);
    m->StopReel(1);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty()) << "every voice of nerd 1 still plays";
    EXPECT_EQ(RandomUInt32(), next) << "and no draw is made";
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotErriskethTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<ErriskethProbe>(1, 20);
}
