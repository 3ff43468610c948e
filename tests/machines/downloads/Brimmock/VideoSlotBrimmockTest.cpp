// The Brimmock machine's rules: the line rule with the doubling wild against a table of lines worked
// by hand from the pay table, the scatters anywhere (multiplied in the free game), fixed stops of each
// world against their wins worked by hand, the Bonus landing (10 spins; 3 more during free spins with
// their record), the shield's trigger, the developer's stop table, the landing sounds and the exact
// payback against a partial walk.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "BrimmockProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BrimmockTesting;

namespace {

class BrimmockLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(BrimmockLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<BrimmockProbe>(), GetParam(), {1, 5}, Lines);
}

INSTANTIATE_TEST_SUITE_P(Lines, BrimmockLineTest,
                         ::testing::Values(
                             // Three leading wilds (the doubling one among them) and five LamdaSigns: 150 x 2 = 300
                             // against the wilds' 200 x 2 = 400; the wilds win.
                             LinePayCase{"two wilds the doubling wild and two LamdaSigns", {W, W, X2, 5, 5}, 400, W, 3},
                             LinePayCase{"five wilds with the doubling wild", {W, W, X2, W, W}, 10000, W, 5},
                             LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5},
                             LinePayCase{"the scatter first ends the run at once", {S, W, X2, W, W}, 0, -1, 0},
                             LinePayCase{"the doubling wild inside a run doubles it", {5, 5, X2, 5, 5}, 300, 5, 5},
                             LinePayCase{"four Cuffs doubled", {2, 2, X2, 2, S}, 40, 2, 4},
                             LinePayCase{"three Vases doubled", {11, 11, X2, 5, 5}, 20, 11, 3},
                             LinePayCase{"four Helmets with a wild, not doubled", {4, W, 4, 4, 1}, 200, 4, 4},
                             // One leading wild pays nothing on its own (its row's 1 is 0): the Helmets' 1000 wins.
                             LinePayCase{"a wild and four Helmets", {W, 4, 4, 4, 4}, 1000, 4, 5},
                             LinePayCase{"two wilds and three Helmets", {W, W, 4, 4, 4}, 1000, 4, 5},
                             LinePayCase{"three wilds beat two Sandals", {W, W, W, 7, 2}, 200, W, 3},
                             LinePayCase{"two wilds and the scatter", {W, W, S, 2, 2}, 10, W, 2},
                             LinePayCase{"three Bonus pay nothing", {B, B, B, 0, 0}, 0, -1, 0},
                             LinePayCase{"shields pay nothing", {Sh, Sh, Sh, Sh, Sh}, 0, -1, 0},
                             LinePayCase{"four of the scatter pay nothing as a line", {S, S, S, S, 2}, 0, -1, 0},
                             LinePayCase{"two AresRams pay nothing", {0, 0, 3, 3, 3}, 0, -1, 0},
                             LinePayCase{"five Temples", {10, 10, 10, 10, 10}, 250, 10, 5},
                             LinePayCase{"three Daggers", {3, 3, 3, 0, 0}, 40, 3, 3},
                             LinePayCase{"four BrimmockBusts", {6, 6, 6, 6, 7}, 50, 6, 4}));

// The doubling marks the spin for the doubling wild's sound; a line symbol's win with a plain wild in
// its run sets the wild-win flag; the wilds' own row leaves that flag alone.
TEST(VideoSlotBrimmockTest, TheDoublingAndTheWildWinAreFlagged) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->SetBetAndLines(1, Lines);
    const struct {
        Stops symbols;
        bool doubled;
        bool wildWin;
    } cases[] = {
        {{W, W, X2, 5, 5}, true, false}, {{5, 5, X2, 5, 5}, true, true},  {{4, W, 4, 4, 1}, false, true},
        {{W, W, W, 7, 2}, false, false}, {{4, 4, 4, 1, 1}, false, false},
    };
    for (const auto& c : cases) {
        m->RunLine(c.symbols);
        EXPECT_EQ(m->IsWildDoubled(), c.doubled);
        EXPECT_EQ(m->WildWinFlag(), c.wildWin);
        m->ClearWildWinFlag();
        // A doubling belongs to its spin: the next spin starts without it.
        m->StartSpinSounds();
        EXPECT_FALSE(m->IsWildDoubled());
    }
    // The doubled wilds' win sounds the doubling wild instead of the plain wild, once.
    m->RunLine({W, W, X2, 5, 5});
    m->ClearOwnSounds();
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<std::string>{"BrimmockWild2X.ogg"});
    EXPECT_FALSE(m->IsWildDoubled());
    m->RunLine({W, W, W, 7, 2});
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotBrimmock::SoundFolder) + "BrimmockWild.ogg");
    m->RunLine({4, 4, X2, 4, 4});
    m->ClearOwnSounds();
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotBrimmock::SoundFolder) + "BrimmockHelmet.ogg");
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<std::string>{"BrimmockWild2X.ogg"});
}

TEST(VideoSlotBrimmockTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<BrimmockProbe>(2, Lines, {W, W, X2, W, W}, "Line 7 Paid:20,000");
}

// 3, 4 and 5 scatters anywhere pay 4, 29 and 90 total bets (25 lines at 2 credits: 200, 1,450, 4,500).
TEST(VideoSlotBrimmockTest, ScattersPayAnywhereTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->SetBetAndLines(2, Lines);
    using Case = FiveReelVideoChecks::ScatterCase<Window>;
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        {Case{2, Window{{{S, 2, 3, 4, 5}, {6, 7, S, 10, 11}, {0, 3, 5, 7, 2}}}, 0},
         Case{3, Window{{{S, 2, 3, 4, 5}, {6, 7, S, 10, 11}, {0, 3, 5, S, 2}}}, 200},
         Case{4, Window{{{S, 2, 3, 4, 5}, {6, S, S, 10, 11}, {0, 3, 5, S, 2}}}, 1450},
         Case{5, Window{{{S, 2, 3, 4, S}, {6, S, S, 10, 11}, {0, 3, 5, S, 2}}}, 4500}});
}

// In the free game every win is multiplied: at multiplier 4 the three scatters' 4 total bets pay 400
// (25 lines at 1 credit) and the text shows it; a line's 400 for the doubled wilds pays 1,600.
TEST(VideoSlotBrimmockTest, FreeGameWinsAreMultiplied) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->SetBetAndLines(1, Lines);
    m->StartFreeGameForTest(5);
    m->SetMultiplier(4);
    m->SetWindow(Window{{{S, 2, 3, 4, 5}, {6, 7, S, 10, 11}, {0, 3, 5, S, 2}}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 400);
    EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:400");
    m->RunLine({W, W, X2, 5, 5});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 1600);
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:1,600");
    // Out of the free game the multiplier plays no part.
    m->SetInFreeSpinsForTest(false);
    m->RunLine({W, W, X2, 5, 5});
    EXPECT_EQ(m->GetWins()[0].amount, 400);
}

// Each world's stops against their window and wins, worked by hand (row 1 of each reel given):
//   Real World 33, 11, 19, 47, 54: rows 7 2 X2 4 S / 6 5 5 7 5 / 5 S S 5 3. Line 5 (3,2,1,2,3) reads
//     5 5 X2 7 3: three LamdaSigns doubled, 24; line 15 (3,2,2,2,3) 5 5 5 7 3: three, 12; three
//     scatters, 4 x 25 = 100; every other line ends at its second symbol. 136 a credit.
//   Dream World 13, 51, 32, 35, 54: rows S 10 0 5 S / 0 6 X2 10 5 / 11 11 6 S 3. Line 7 (3,3,2,1,1)
//     reads 11 11 X2 5 S and line 11 (3,3,2,3,3) 11 11 X2 S 3: three Vases doubled, 20 each; three
//     scatters, 100. 140 a credit.
TEST(VideoSlotBrimmockTest, FixedStopsPayTheirHandWorkedWins) {
    using Case = FiveReelVideoChecks::FixedStopsCase<Window>;
    FiveReelVideoChecks::ExpectFixedStopsPay<BrimmockProbe>(
        Lines,
        {Case{RealWorld,
              {33, 11, 19, 47, 54},
              Window{{{7, 2, X2, 4, S}, {6, 5, 5, 7, 5}, {5, S, S, 5, 3}}},
              {{4, 5, 3, 24}, {14, 5, 3, 12}},
              100,
              136},
         Case{DreamWorld,
              {13, 51, 32, 35, 54},
              Window{{{S, 10, 0, 5, S}, {0, 6, X2, 10, 5}, {11, 11, 6, S, 3}}},
              {{6, 11, 3, 20}, {10, 11, 3, 20}},
              100,
              140}},
        true);
}

// Three Bonus anywhere give 10 free spins; two give nothing; wilds do not count for them.
TEST(VideoSlotBrimmockTest, ThreeBonusGiveTenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->ShowStops(Trigger);
    EXPECT_EQ(m->GetWindow(), (Window{{{B, 2, B, 2, B}, {6, 10, 6, 10, 10}, {2, 0, 2, 0, 7}}}));
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    m->SetFreeSpinsLeft(0);
    m->SetWindow(Window{{{B, 2, W, 2, B}, {6, 10, 6, 10, 10}, {2, 0, 2, 0, 7}}});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
}

// During free spins three Bonus add 3 spins with a "3 Spins Added" record (Bonus, count 3, nothing
// paid) and start no new trigger.
TEST(VideoSlotBrimmockTest, DuringFreeSpinsThreeBonusAddThreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->SetBetAndLines(1, Lines);
    m->StartFreeGameForTest(4);
    m->ClearWinList();
    m->SetWindow(Window{{{B, 2, B, 2, B}, {6, 10, 6, 10, 10}, {2, 0, 2, 0, 7}}});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& added = m->GetWins()[0];
    EXPECT_EQ(added.text, "3 Spins Added");
    EXPECT_EQ(added.kind, WinKindScatterAnywhere);
    EXPECT_EQ(added.line, -1);
    EXPECT_EQ(added.count, 3);
    EXPECT_EQ(added.amount, 0);
    EXPECT_EQ(added.symbols, std::vector<int32_t>{B});
}

// The shield starts the pick only during free spins; it never stands on the main strips.
TEST(VideoSlotBrimmockTest, TheShieldTriggersThePickOnlyInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    m->SetWindow(Window{{{Sh, 2, 3, 4, 5}, {6, 7, 0, 10, 11}, {0, 3, 5, 7, 2}}});
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    m->StartFreeGameForTest(3);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    m->ShowStops(Quiet);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver other(HeadlessOptions::Undrawn().InWorld(world));
        auto* w = other.Start<BrimmockProbe>();
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                EXPECT_NE(w->GetReelStrip(reel, stop), Sh);
        w->StartFreeGameForTest(1);
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(w->GetReelStrip(reel, 34), Sh) << reel;
    }
}

// Developer outcome 2 stops reels 1, 3 and 5 at 3, where every strip of them holds a Bonus; the other
// reels and every other outcome draw a stop.
TEST(VideoSlotBrimmockTest, TheDeveloperOutcomeTwoStopsOnTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->SetForcedOutcome(2);
    for (int reel : {0, 2, 4})
        EXPECT_EQ(m->TableStop(reel), 3);
    for (int world : {RealWorld, DreamWorld}) {
        m->SetMoneyWorldFlag(world);
        m->LoadReelStrips();
        for (int reel : {0, 2, 4})
            EXPECT_EQ(m->GetReelStrip(reel, 3), B);
    }
    m->StartFreeGameForTest(1);
    for (int reel : {0, 2, 4})
        EXPECT_EQ(m->GetReelStrip(reel, 3), B);
    for (int outcome : {0, 3, 9}) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int stop = m->TableStop(reel);
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 64);
        }
    }
}

// The Bonus landing sounds: reels 1, 3 and 5 play the first, second and third in turn; without one on
// reel 3 a Bonus on reel 5 plays nothing. In free spins a shield's landing plays the shield sounds.
TEST(VideoSlotBrimmockTest, TheBonusAndShieldLandingSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->SetWindow(Window{{{B, 2, B, 2, B}, {6, 10, 6, 10, 10}, {2, 0, 2, 0, 7}}});
    m->StartSpinSounds();
    m->ClearOwnSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"BrimmockBonusTrig1.ogg", "BrimmockBonusTrig2.ogg", "BrimmockBonusTrig3.ogg"}));
    m->SetWindow(Window{{{B, 2, 3, 2, B}, {6, 10, 6, 10, 10}, {2, 0, 2, 0, 7}}});
    m->StartSpinSounds();
    m->ClearOwnSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"BrimmockBonusTrig1.ogg"}));
    m->StartFreeGameForTest(3);
    m->SetWindow(Window{{{Sh, 2, 3, 2, B}, {6, Sh, 6, 10, 10}, {2, 0, 2, 0, 7}}});
    m->StartSpinSounds();
    m->ClearOwnSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"Bonus/BrimmockShieldTrig1.ogg", "Bonus/BrimmockShieldTrig2.ogg"}));
}

TEST(VideoSlotBrimmockTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<BrimmockProbe>(1, Lines);
}

TEST(VideoSlotBrimmockTest, TheLoadingTakesOneStagePerFrame) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<BrimmockProbe>();
}

} // namespace
