// VideoSlotCalloquinRemastered without a window: its roles and names, each world's strips, line and
// scatter pays against the pay table worked by hand, a window of fixed stops per money world, the
// switching stop 12 and the spy map drawn in their order, the trigger's cases, the developer outcomes
// and the sound names.
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/CalloquinRemastered/CalloquinProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CalloquinTesting;

TEST(VideoSlotCalloquinRemasteredTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    EXPECT_EQ(m->GetGameId(), 36);
    EXPECT_EQ(m->GetMachineName(), "Calloquin");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(36), VideoSlotCalloquinRemastered::StatsRecordSize);
    EXPECT_EQ(VideoSlotCalloquinRemastered::StatsRecordSize, 112);
    for (int s = 0; s < 11; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetInGameBonusSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetSpyRunState(), VideoSlotCalloquinRemastered::SpyRunStanding);
    EXPECT_FALSE(m->IsSpyFeatureActive());
    EXPECT_EQ(m->GetSoundName(0), Sounds + "CalloquinIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "CalloquinLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "CalloquinReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "CalloquinSmallJack.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "CalloquinLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "CalloquinStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "CalloquinWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), Sounds + "CalloquinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopLength, 450.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "CalloquinStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "CalloquinCounterLoop.ogg");
}

// Four stops differ between the worlds (Real / Dream): reel 1 stops 33 (Jack / Gun) and 40 (Ten / Gun),
// reel 2 stop 26 (Jack / Gun), reel 3 stop 16 (Queen / Gun); stop 12 of every reel is the Wild as loaded.
TEST(VideoSlotCalloquinRemasteredTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<CalloquinProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<CalloquinProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 33, J, Gun}, Stop{0, 40, Ten, Gun}, Stop{1, 26, J, Gun}, Stop{2, 16, Q, Gun},
                          Stop{0, 31, S, S}, Stop{3, 40, S, S}, Stop{4, 63, Cs, Cs}, Stop{4, 38, Cs, Cs}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    int differences = 0;
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->GetReelStrip(r, 12), W);
        EXPECT_EQ(d->GetReelStrip(r, 12), W);
        for (int i = 0; i < 64; ++i) {
            if (m->GetReelStrip(r, i) != d->GetReelStrip(r, i)) ++differences;
            EXPECT_NE(m->GetReelStrip(r, i), T::SymbolSpyGuy);
            EXPECT_NE(m->GetReelStrip(r, i), T::SymbolSpyGirl);
            if (i != 12) {
                EXPECT_NE(m->GetReelStrip(r, i), W) << "the only Wild is the switching stop";
            }
        }
    }
    EXPECT_EQ(differences, 4);
}

// --- lines ----------------------------------------------------------------------------------------------

class CalloquinLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(CalloquinLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<CalloquinProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CalloquinLineTest,
    ::testing::Values(LinePayCase{"five wilds", {W, W, W, W, W}, 2000, W, 5},
                      LinePayCase{"four wilds and a Ten pay as four wilds", {W, W, W, W, Ten}, 200, W, 4},
                      LinePayCase{"four wilds and a Gun pay five Guns", {W, W, W, W, Gun}, 2000, Gun, 5},
                      LinePayCase{"three wilds and a Jack pay four Jacks", {W, W, W, J, Q}, 50, J, 4},
                      LinePayCase{"three wilds before a scatter", {W, W, W, S, Q}, 30, W, 3},
                      LinePayCase{"two wilds then a King run of five", {W, W, K, K, K}, 250, K, 5},
                      LinePayCase{"Camera then four wilds", {Cam, W, W, W, W}, 750, Cam, 5},
                      LinePayCase{"two Cameras", {Cam, Cam, J, Q, Q}, 2, Cam, 2},
                      LinePayCase{"two Queens pay nothing", {Q, Q, J, K, K}, 0, -1, 0},
                      LinePayCase{"three Tens", {Ten, W, Ten, J, J}, 5, Ten, 3},
                      LinePayCase{"four Cases", {Cs, Cs, Cs, Cs, J}, 100, Cs, 4},
                      LinePayCase{"five Queens", {Q, Q, Q, Q, Q}, 200, Q, 5},
                      LinePayCase{"two wilds before a scatter", {W, W, S, K, K}, 2, W, 2},
                      LinePayCase{"a scatter first pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"one wild then two others", {W, J, K, K, K}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotCalloquinRemasteredTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<CalloquinProbe>(3, 20, {K, K, K, K, K}, "Line 7 Paid:750");
}

// The leading wilds winning alone leave the wild-win flag down; a symbol's run a wild helped raises it.
TEST(VideoSlotCalloquinRemasteredTest, OnlyARunTheWildHelpedRaisesTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        CalloquinProbe::Stops line;
        bool flag;
    };
    for (const Case& c : {Case{{W, W, W, W, Ten}, false}, Case{{W, W, W, W, W}, false}, Case{{K, K, K, J, J}, false},
                          Case{{K, W, K, J, J}, true}, Case{{W, W, K, K, K}, true}}) {
        m->ClearWildWinFlag();
        m->RunLine(c.line);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->WildWinFlag(), c.flag);
    }
}

// --- scatters --------------------------------------------------------------------------------------------

// Scatters anywhere at 1 credit on 20 lines: two pay nothing, three 2 total bets (40), four 10 (200),
// five 50 (1000), six as five.
TEST(VideoSlotCalloquinRemasteredTest, ScattersPayAnywhereAndSixPayAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    m->SetBetAndLines(1, 20);
    using Case = FiveReelVideoChecks::ScatterCase<CalloquinProbe::Window>;
    FiveReelVideoChecks::ExpectScattersPay(*m, S,
                                           {Case{2, {{{S, J, Q, Cs, J}, {Q, K, Ten, Ten, Q}, {J, Cs, K, S, K}}}, 0},
                                            Case{3, {{{S, J, Q, Cs, J}, {Q, K, S, Ten, Q}, {J, Cs, K, S, K}}}, 40},
                                            Case{4, {{{S, J, S, Cs, J}, {Q, K, Ten, Ten, S}, {J, Cs, K, S, K}}}, 200},
                                            Case{5, {{{S, S, Q, Cs, J}, {Q, K, S, S, Q}, {J, Cs, K, S, K}}}, 1000},
                                            Case{6, {{{S, S, Q, S, J}, {Q, K, S, S, Q}, {J, Cs, K, S, K}}}, 1000}});
}

// --- fixed stops -----------------------------------------------------------------------------------------

// Stop 12 as the table loads it (a Wild). Real World stops 31, 11, 12, 24, 42 show
//   row 1: Scatter Case Wild Case Gun
//   row 2: King Wild Ten King Scatter
//   row 3: Jack Scatter Ten Jack Ten
// Line 5 (3,2,1,2,3) Jack Wild Wild King: three Jacks, 10; line 18 (2,2,1,2,2) King Wild Wild King
// Scatter: four Kings, 75; three scatters 2 x 20 = 40. Total 125 a credit.
// Dream World stops 39, 12, 46, 53, 46 show
//   row 1: King Wild Ten Jack Ten
//   row 2: Gun Scatter Gun Queen Gun
//   row 3: Camera Ten Scatter Gun Scatter
// Line 8 (2,1,2,3,2) Gun Wild Gun Gun Gun: five Guns, 2000; line 12 (2,1,1,1,2) Gun Wild Ten: two Guns,
// 2; line 17 (3,1,3,1,3) Camera Wild Scatter: two Cameras, 2; three scatters 40. Total 2044 a credit.
TEST(VideoSlotCalloquinRemasteredTest, FixedStopsPayTheirHandWorkedWinsInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<CalloquinProbe::Window>;
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    // The spy map marks nothing: a mark in reel 5's window would start the run, whose steps the stops
    // would then price.
    options.prepare = [](SlotMachineBase& m) { static_cast<CalloquinProbe&>(m).MarkOnly({}); };
    FiveReelVideoChecks::ExpectFixedStopsPay<CalloquinProbe>(
        20,
        {Case{RealWorld,
              {31, 11, 12, 24, 42},
              {{{S, Cs, W, Cs, Gun}, {K, W, Ten, K, S}, {J, S, Ten, J, Ten}}},
              {{4, J, 3, 10}, {17, K, 4, 75}},
              40,
              125},
         Case{DreamWorld,
              {39, 12, 46, 53, 46},
              {{{K, W, Ten, J, Ten}, {Gun, S, Gun, Q, Gun}, {Cam, Ten, S, Gun, S}}},
              {{7, Gun, 5, 2000}, {11, Gun, 2, 2}, {16, Cam, 2, 2}},
              40,
              2044}},
        options);
}

// --- the switching stop and the spy map --------------------------------------------------------------------

// A spin's start: one draw for the map (redrawn, 64 draws, when it is 0 mod 6), then one draw a reel for
// stop 12 (a Wild below 33 in the Real World, 66 in the Dream World), in reel order.
TEST(VideoSlotCalloquinRemasteredTest, ASpinStartDrawsTheMapThenStopTwelveOfEachReel) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<CalloquinProbe>();
        const uint32_t odds = world == DreamWorld ? 66 : 33;
        int redraws = 0, wilds = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SeedRandom(seed);
            const uint32_t r = RandomUInt32();
            bool map[64] = {};
            if (r % 6 == 0) {
                ++redraws;
                for (bool& mark : map)
                    mark = (RandomUInt32() & 63) < (world == DreamWorld ? 2u : 3u);
            }
            int expected[5];
            for (int& e : expected)
                e = RandomUInt32() % 100 < odds ? W : Ten;
            bool before[64];
            for (int i = 0; i < 64; ++i)
                before[i] = VideoSlotCalloquinRemastered::IsSpyMapMarked(i);
            SeedRandom(seed);
            m->BeginSpin();
            for (int reel = 0; reel < 5; ++reel) {
                EXPECT_EQ(m->GetSwitchingStopSymbol(reel), expected[reel]);
                if (expected[reel] == W) ++wilds;
            }
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(VideoSlotCalloquinRemastered::IsSpyMapMarked(i), r % 6 == 0 ? map[i] : before[i]);
            EXPECT_FALSE(m->IsSpyRanThisSpin());
        }
        EXPECT_GT(redraws, 0);
        EXPECT_GT(wilds, 0);
    }
}

// The map is one for every Calloquin: a second machine's drawing replaces what the first one reads.
TEST(VideoSlotCalloquinRemasteredTest, TheSpyMapIsSharedByEveryMachine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    m->MarkOnly({5});
    HeadlessMachineDriver other(HeadlessOptions::Undrawn());
    other.Start<CalloquinProbe>()->MarkOnly({7, 9});
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(VideoSlotCalloquinRemastered::IsSpyMapMarked(i), i == 7 || i == 9);
}

// --- the trigger -------------------------------------------------------------------------------------------------

// Reel 5 at stop 42 shows positions 42, 43 and 44 in rows 1 to 3 (41 and 45 just outside); the window
// holds a Wild on reels 2 and 3 unless stop 12 turns to a Ten.
TEST(VideoSlotCalloquinRemasteredTest, AMarkInViewAndAWildTriggerOneOrTwoSpies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    struct Case {
        const char* name;
        std::vector<int> marks;
        bool wilds;
        bool triggers;
        int spies;
    };
    for (const Case& c :
         {Case{"one mark in row 2", {43}, true, true, 1}, Case{"a mark in row 1", {42}, true, true, 1},
          Case{"two marks", {42, 44}, true, true, 2}, Case{"three marks", {42, 43, 44}, true, true, 3},
          Case{"a mark just above the window", {41}, true, false, 0},
          Case{"a mark just below the window", {45}, true, false, 0},
          Case{"a mark without a wild", {43}, false, false, 0}, Case{"a wild without a mark", {}, true, false, 0}}) {
        SCOPED_TRACE(c.name);
        bool marks[64] = {};
        for (int p : c.marks)
            marks[p] = true;
        VideoSlotCalloquinRemastered::SetSpyMap(marks);
        for (int r = 0; r < 5; ++r)
            m->SetSwitchingStop(r, c.wilds ? W : Ten);
        m->ShowStops(RunStops);
        EXPECT_EQ(m->Triggers(), c.triggers);
        if (c.triggers) {
            EXPECT_EQ(m->GetSpyCount(), c.spies);
        }
        EXPECT_EQ(m->GetSpyMark(1), marks[42]);
        EXPECT_EQ(m->GetSpyMark(3), marks[44]);
    }
}

// --- developer outcomes ----------------------------------------------------------------------------------------

// Outcome 2 stops reel 1 at 17 (Real) or 10 (Dream), reels 2 to 4 at 0 and reel 5 on a marked stop;
// outcome 3 at 4, 2, 4, a random stop, 4; outcome 4 at 3, 0, 3, 0, a random stop.
TEST(VideoSlotCalloquinRemasteredTest, DeveloperOutcomesStopTheirTablesStops) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<CalloquinProbe>();
        m->SetForcedOutcome(2);
        EXPECT_EQ(m->TableStop(0), world == DreamWorld ? 10 : 17);
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(m->TableStop(r), 0);
        // Draws & 63 until one is marked (5 or 50): the first seed whose draws reach a mark.
        m->MarkOnly({5, 50});
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            int drawn = -1;
            for (int i = 0; i < 64 && drawn != 5 && drawn != 50; ++i)
                drawn = static_cast<int>(RandomUInt32() & 63);
            if (drawn != 5 && drawn != 50) continue;
            SeedRandom(seed);
            EXPECT_EQ(m->TableStop(4), drawn);
            break;
        }
        m->SetForcedOutcome(3);
        EXPECT_EQ(m->TableStop(0), 4);
        EXPECT_EQ(m->TableStop(1), 2);
        EXPECT_EQ(m->TableStop(2), 4);
        EXPECT_EQ(m->TableStop(4), 4);
        m->SetForcedOutcome(4);
        EXPECT_EQ(m->TableStop(0), 3);
        EXPECT_EQ(m->TableStop(3), 0);
        SeedRandom(5);
        const uint32_t expected = RandomUInt32() & 63;
        SeedRandom(5);
        EXPECT_EQ(m->TableStop(4), static_cast<int>(expected));
    }
}

// With no mark anywhere the marked stop takes 64 draws and keeps the last.
TEST(VideoSlotCalloquinRemasteredTest, TheMarkedStopGivesUpAfterSixtyFourDraws) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CalloquinProbe>();
    m->MarkOnly({});
    m->SetForcedOutcome(2);
    SeedRandom(31);
    uint32_t last = 0;
    for (int i = 0; i < 64; ++i)
        last = RandomUInt32() & 63;
    const uint32_t next = RandomUInt32();
    SeedRandom(31);
    EXPECT_EQ(m->TableStop(4), static_cast<int>(last));
    EXPECT_EQ(RandomUInt32(), next);
}

// --- sounds ----------------------------------------------------------------------------------------------------

// The largest win among the Wild's and the Camera-to-King lines and the scatters names the sound; Queen
// and Ten lines take no part; a Wild's sound clears the wild-win flag.
TEST(VideoSlotCalloquinRemasteredTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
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
    for (const Case& c : {Case{{lineWin(Q, 200), lineWin(J, 10)}, Sounds + "CalloquinJack.ogg"},
                          Case{{lineWin(Q, 200), lineWin(Ten, 100)}, ""},
                          Case{{scatterWin(40), lineWin(Gun, 40)}, Sounds + "CalloquinScatter.ogg"},
                          Case{{lineWin(Cam, 15), lineWin(Cs, 16)}, Sounds + "CalloquinCase.ogg"},
                          Case{{lineWin(K, 20)}, Sounds + "CalloquinKing.ogg"},
                          Case{{lineWin(Cam, 20)}, Sounds + "CalloquinCamera.ogg"},
                          Case{{lineWin(Gun, 30)}, Sounds + "CalloquinGun.ogg"}}) {
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWin(w);
        EXPECT_EQ(m->GetWinSoundName(), c.sound);
    }
    m->SetBetAndLines(1, 20);
    m->RunLine({K, W, K, J, J});
    m->AddWin(lineWin(W, 200));
    ASSERT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "CalloquinWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
}

// --- payback ---------------------------------------------------------------------------------------------

// The exact payback's tables agree with the walk of the first eight stops of every reel, in both worlds
// (stop 12 as loaded, a Wild).
TEST(VideoSlotCalloquinRemasteredTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<CalloquinProbe>(1, 20);
}
