// The Harrowel machine's base game: identity and tables, the line rule (the run, the leading wilds and
// the greens' own pay, the wild's doubling), scatters anywhere, the two triggers, fixed stops worked by
// hand in both money worlds, the exact payback against a partial walk, the developer outcomes, the win
// sound, the golfers' landing sounds and the win stinger's tiers.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "HarrowelProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HarrowelTesting;
using namespace FiveReelVideoChecks;

TEST(VideoSlotHarrowelTest, IdentityLayoutAndTheTwoWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    EXPECT_EQ(m->GetGameId(), 137);
    EXPECT_EQ(m->GetMachineName(), "Harrowel");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    // Reel 1 of the Real World set from its stop 0, as printed on the pay glass.
    const int reel1[64] = {8, 5, 4, 10, 5, 8, 7, 8, 4, 2, 7,  8, 6, 9, 4, 7, 8,  4, 4, 3, 6, 9,
                           8, 4, 7, 6,  8, 0, 2, 8, 9, 7, 4,  8, 4, 6, 3, 7, 4,  6, 7, 8, 6, 7,
                           5, 6, 7, 1,  8, 6, 2, 3, 5, 7, 11, 6, 2, 8, 1, 2, 10, 5, 8, 3};
    for (int stop = 0; stop < 64; ++stop)
        EXPECT_EQ(m->GetReelStrip(0, stop), reel1[stop]) << stop;
    int real[5][64];
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            real[reel][stop] = m->GetReelStrip(reel, stop);
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<HarrowelProbe>();
    // The worlds differ only at the four stops that hold the Dream World's extra wilds.
    std::vector<std::vector<int>> differences;
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            if (d->GetReelStrip(reel, stop) != real[reel][stop])
                differences.push_back({reel, stop, real[reel][stop], d->GetReelStrip(reel, stop)});
    EXPECT_EQ(differences, (std::vector<std::vector<int>>{{0, 33, 8, 0}, {1, 27, 7, 0}, {2, 29, 8, 0}, {3, 27, 7, 0}}));
}

TEST(VideoSlotHarrowelTest, SymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    for (int s = 0; s < 14; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 0) << s;
        EXPECT_EQ(m->IsScatter(s), s == 9) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s >= 10 && s <= 13) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 0);
    EXPECT_EQ(m->GetJackpotSymbol(), 0);
    EXPECT_EQ(m->GetScatterSymbol(), 9);
    EXPECT_EQ(m->GetBonusGameSymbol(), 10);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
}

// Lines worked by hand (credits a credit bet on the line): the pay, the count and first symbol of the
// record, and whether the wild-win flag goes up.
struct HarrowelLineCase {
    const char* what;
    HarrowelProbe::Stops line;
    int64_t pay;
    int count;
    int symbol;
    bool wildFlag;
};

TEST(VideoSlotHarrowelTest, LinesPayTheLargestOfTheRunTheWildsAndTheGreens) {
    const HarrowelLineCase cases[] = {
        // 3000 for five wilds beats the doubled green pay of 50 x 2.
        {"five wilds", {W, W, W, W, W}, 3000, 5, W, false},
        // Three carts with a wild: 30 doubled; one leading wild pays 0; the green run is 1.
        {"wild, 2, 2, 7, 7", {W, Cart, Cart, Shoes, Shoes}, 60, 3, Cart, true},
        // No wild: the green run of 3 pays 5; the Hole in One alone pays nothing.
        {"1, 3, 5, 8, 8", {Hio, Birdie, Par, Ball, Ball}, 5, 3, W, false},
        // The wild doubles the green pay; the main run (1 alone) had no wild: the flag stays clear.
        {"1, 3, wild, 8, 8", {Hio, Birdie, W, Ball, Ball}, 10, 3, W, false},
        // Two Hole in One greens pay 10; three of them 50 (more than the green pay of 5).
        {"1, 1, 8", {Hio, Hio, Ball, Ball, Cart}, 10, 2, Hio, false},
        {"1, 1, 1", {Hio, Hio, Hio, Ball, Cart}, 50, 3, Hio, false},
        // Five greens with a wild: the mixed run's 50 doubled (100) beats the run of 1, 1 with a wild (10 x 2).
        {"1, wild, 3, 5, 1", {Hio, W, Birdie, Par, Hio}, 100, 5, W, true},
        // Two leading wilds then Par: Par's run of 3 with wilds, 15 doubled = 30, beats the wilds' 15 and
        // the green run's 5 doubled = 10.
        {"wild, wild, 5, 8", {W, W, Par, Ball, Ball}, 30, 3, Par, true},
        // Wilds before a scatter pay their own row; the scatter never joins.
        {"wild, wild, wild, scatter", {W, W, W, Sc, Ball}, 80, 3, W, false},
        // A line that starts with the scatter pays nothing, whatever follows.
        {"scatter first", {Sc, W, W, W, W}, 0, 0, 0, false},
        {"scatter then greens", {Sc, Hio, Hio, Hio, Hio}, 0, 0, 0, false},
        // A golfer is not stood in for: the wild pays alone (nothing for one).
        {"golfer after wild", {W, Jodd, Jodd, Jodd, Ball}, 0, 0, 0, false},
        {"golfers", {Jodd, W, Jodd, Ball, Ball}, 0, 0, 0, false},
        // Two golf balls pay 2; with a wild 2 x 2.
        {"8, 8", {Ball, Ball, Cart, Irons, Shoes}, 2, 2, Ball, false},
        {"8, wild", {Ball, W, Cart, Irons, Shoes}, 4, 2, Ball, true},
        // Four Drivers with a wild in the middle: 30 doubled.
        {"6, 6, wild, 6, 7", {Driver, Driver, W, Driver, Shoes}, 60, 4, Driver, true},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 25);
        for (const HarrowelLineCase& c : cases) {
            SCOPED_TRACE(c.what);
            m->ClearWildWinFlag();
            m->RunLine(c.line, 6);
            if (c.pay == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.amount, c.pay * bet);
            EXPECT_EQ(win.count, c.count);
            EXPECT_EQ(win.symbols.at(0), c.symbol);
            EXPECT_EQ(win.line, 6);
            EXPECT_EQ(win.kind, WinKindPayline);
            EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
            if (c.pay * bet < 1000) {
                EXPECT_EQ(win.text, "Line 7 Paid:" + std::to_string(c.pay * bet));
            }
        }
    }
    m->SetBetAndLines(1, 25);
    m->RunLine({W, W, W, W, W}, 24);
    EXPECT_EQ(m->GetWins().at(0).text, "Line 25 Paid:3,000");
    // The green pay's record names every green and the wild.
    m->SetBetAndLines(1, 25);
    m->RunLine({Hio, Birdie, Par, Ball, Ball});
    EXPECT_EQ(m->GetWins().at(0).symbols, (std::vector<int32_t>{W, Hio, Birdie, Par}));
}

TEST(VideoSlotHarrowelTest, ScattersPayAnywhereInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(2, 25); // a total bet of 50
    const struct {
        HarrowelProbe::Window window;
        int count;
        int64_t pay;
    } cases[] = {
        {{{{Sc, Ball, Cart, Irons, Shoes}, {Ball, Cart, Irons, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}},
         1,
         0},
        {{{{Sc, Ball, Cart, Irons, Sc}, {Ball, Cart, Irons, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}},
         2,
         50},
        {{{{Sc, Ball, Cart, Irons, Sc}, {Ball, Cart, Sc, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}}, 3, 100},
        {{{{Sc, Ball, Cart, Sc, Sc}, {Ball, Cart, Sc, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}}, 4, 250},
        {{{{Sc, Ball, Cart, Sc, Sc}, {Ball, Sc, Sc, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}}, 5, 500},
        {{{{Sc, Sc, Sc, Sc, Sc}, {Sc, Sc, Sc, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}}, 8, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        m->SetWindow(c.window);
        m->ClearWinList();
        m->EvaluateScatters();
        if (c.pay == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.amount, c.pay);
        EXPECT_EQ(win.symbols, (std::vector<int32_t>{Sc}));
        EXPECT_EQ(win.text, "Scatter Paid:" + std::to_string(c.pay));
    }
}

TEST(VideoSlotHarrowelTest, ThreeGolfersAnywhereStartTheBonusGameButNotOnTheReEvaluation) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(1, 25);
    const HarrowelProbe::Window three{
        {{Jodd, Ball, Cart, Irons, Shoes}, {Ball, Cart, Tobrin, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Dassel}}};
    const HarrowelProbe::Window twoAndWilds{
        {{Jodd, W, Cart, Irons, Shoes}, {Ball, Cart, Tobrin, W, Driver}, {Cart, Irons, Shoes, Driver, W}}};
    m->SetWindow(three);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->SetWindow(twoAndWilds);
    EXPECT_FALSE(m->CheckBonusGameTrigger()) << "wilds do not count as golfers";
    // After a bonus game the same reels are evaluated again: no new trigger until the next spin.
    m->SetWindow(three);
    m->SetJustEnded(true);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->OnSpinStarted();
    EXPECT_FALSE(m->HasBonusJustEnded());
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    // The trigger's display record shows nothing won yet, whatever the last game paid.
    m->SetBonusTotal(777);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->MakeFeatureWin(Jodd).amount, 0);
}

TEST(VideoSlotHarrowelTest, GreensThatCanPayStartTheReveal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(1, 25);
    // Row 2 is line 1; the other rows hold nothing that runs from reel 1.
    auto row2 = [](int a, int b, int c, int d, int e) {
        return HarrowelProbe::Window{
            {{Ball, Cart, Irons, Shoes, Driver}, {a, b, c, d, e}, {Driver, Shoes, Irons, Cart, Ball}}};
    };
    const struct {
        const char* what;
        HarrowelProbe::Window window;
        bool reveal;
    } cases[] = {
        {"two Hole in One", row2(Hio, Hio, Ball, Ball, Cart), true},
        {"Hole in One and a wild", row2(Hio, W, Ball, Ball, Cart), true},
        {"two wilds", row2(W, W, Ball, Ball, Cart), true},
        {"two Birdies", row2(Birdie, Birdie, Ball, Ball, Cart), false},
        {"two Pars", row2(Par, Par, Ball, Ball, Cart), false},
        {"three Birdies", row2(Birdie, Birdie, Birdie, Ball, Cart), true},
        {"Par, wild, Par", row2(Par, W, Par, Ball, Cart), true},
        {"three greens of three kinds", row2(Birdie, Par, Hio, Ball, Cart), true},
        {"greens apart", row2(Birdie, Ball, Par, Hio, Cart), false},
        {"one Hole in One", row2(Hio, Ball, Hio, Ball, Cart), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.reveal);
    }
    // Only the played lines count: two Hole in One on line 2 (row 1) alone.
    m->SetWindow(
        {{{Hio, Hio, Ball, Ball, Cart}, {Ball, Cart, Irons, Shoes, Driver}, {Driver, Shoes, Irons, Cart, Ball}}});
    m->SetBetAndLines(1, 1);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    m->SetBetAndLines(1, 2);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
}

// Real World 25, 50, 29, 19, 52:
//   Driver  Cart    Ball    Shoes   Irons
//   Ball    Birdie  Par     Irons   Shoes
//   Wild    Par     Shoes   Scatter Scatter
// Line 7 (3 3 2 1 1): W 5 5 7 4, three Pars with a wild, 15 x 2 = 30; line 11 (3 3 2 3 3): W 5 5 9 9, 30;
// line 15 (3 2 2 2 3): W 3 5 4 9, Birdie's run of 2 pays nothing, the green run W 3 5 pays 5 x 2 = 10;
// line 17 (3 1 3 1 3): W 2 7, two carts with a wild, 5 x 2 = 10; line 23 (3 1 1 1 3): W 2 8, 10. Two
// scatters: 1 total bet, 25. In all 115.
// Dream World 62, 25, 56, 21, 32 (reel 2 stop 27 is the Dream World's wild):
//   Ball    Driver  Cart    Scatter Irons
//   Birdie  Ball    Ball    Ball    Scatter
//   Ball    Wild    Hole    Irons   Driver
// Line 3 (3 3 3 3 3): 8 W 1, two balls with a wild, 2 x 2 = 4; line 4 (1 2 3 2 1): 8 8 1, 2; line 5
// (3 2 1 2 3): 8 8 2, 2; line 7 (3 3 2 1 1): 8 W 8 9, 5 x 2 = 10; line 11 (3 3 2 3 3): 8 W 8 4, 10; line 13
// (2 3 3 3 2): 3 W 1 4, the green run of 3 with a wild, 10; lines 14 and 15 (1 2 2 2 1 / 3 2 2 2 3): four
// balls, 10 each; line 16 (1 3 1 3 1): 8 W 2, 4; lines 20 and 21 (1 2 1 2 1 / 3 2 3 2 3): 8 8, 2 each;
// line 22 (1 3 3 3 1): 8 W 1, 4. Two scatters, 25. In all 95 (53 in the Real World, without the wild).
TEST(VideoSlotHarrowelTest, FixedStopsPayTheirHandWorkedWins) {
    using Case = FixedStopsCase<HarrowelProbe::Window>;
    const std::vector<Case> cases = {
        {RealWorld,
         {25, 50, 29, 19, 52},
         {{{Driver, Cart, Ball, Shoes, Irons}, {Ball, Birdie, Par, Irons, Shoes}, {W, Par, Shoes, Sc, Sc}}},
         {{6, Par, 3, 30}, {10, Par, 3, 30}, {14, W, 3, 10}, {16, Cart, 2, 10}, {22, Cart, 2, 10}},
         25,
         115},
        {DreamWorld,
         {62, 25, 56, 21, 32},
         {{{Ball, Driver, Cart, Sc, Irons}, {Birdie, Ball, Ball, Ball, Sc}, {Ball, W, Hio, Irons, Driver}}},
         {{2, Ball, 2, 4},
          {3, Ball, 2, 2},
          {4, Ball, 2, 2},
          {6, Ball, 3, 10},
          {10, Ball, 3, 10},
          {12, W, 3, 10},
          {13, Ball, 4, 10},
          {14, Ball, 4, 10},
          {15, Ball, 2, 4},
          {19, Ball, 2, 2},
          {20, Ball, 2, 2},
          {21, Ball, 2, 4}},
         25,
         95},
        {RealWorld,
         {62, 25, 56, 21, 32},
         {{{Ball, Driver, Cart, Sc, Irons}, {Birdie, Ball, Ball, Ball, Sc}, {Ball, Shoes, Hio, Irons, Driver}}},
         {{3, Ball, 2, 2}, {4, Ball, 2, 2}, {13, Ball, 4, 10}, {14, Ball, 4, 10}, {19, Ball, 2, 2}, {20, Ball, 2, 2}},
         25,
         53},
    };
    ExpectFixedStopsPay<HarrowelProbe>(25, cases, true);
}

TEST(VideoSlotHarrowelTest, ExactPaybackAgreesWithAPartialWalk) {
    ExpectExactPaybackAgreesWithAPartialWalk<HarrowelProbe>(1, 25);
}

// Every developer outcome stops the reels at 3 (a golfer on every reel, so the bonus game); outcomes
// 2, 3 and 4 also choose the round, any other leaves the draw.
TEST(VideoSlotHarrowelTest, DeveloperOutcomesStopAtThreeAndChooseTheRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HarrowelProbe>();
    const struct {
        int outcome;
        int kind;
    } cases[] = {{2, T::BonusKindHarrowel},
                 {3, T::BonusKindHoleInOne},
                 {4, T::BonusKindPuttForDough},
                 {5, T::BonusKindNone},
                 {9, T::BonusKindNone}};
    for (const auto& c : cases) {
        m->SetForcedOutcome(c.outcome);
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(m->GetForcedStop(reel), 3) << c.outcome;
        EXPECT_EQ(m->GetForcedBonusKind(), c.kind) << c.outcome;
        // The choice lasts one spin.
        m->OnSpinStarted();
        EXPECT_EQ(m->GetForcedBonusKind(), T::BonusKindNone);
    }
    m->ShowStops({3, 3, 3, 3, 3});
    EXPECT_EQ(m->GetWindow()[0], (HarrowelProbe::Stops{Jodd, Morvey, Tobrin, Dassel, Jodd}));
    m->SetBetAndLines(1, 25);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotHarrowelTest, WinSoundIsTheLargestWildCartOrScatterWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(1, 25);
    const std::string folder = "../../Slots/Downloads/Downloads09/Harrowel/Sounds/";
    auto line = [](int symbol, int amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    WinRecord scatter;
    scatter.kind = WinKindScatterAnywhere;
    scatter.symbols = {Sc};
    scatter.amount = 50;
    const struct {
        std::vector<WinRecord> wins;
        std::string sound;
        bool wildFlagAfter;
    } cases[] = {
        {{line(Cart, 30), line(W, 80)}, "HarrowelWild.ogg", false},
        {{line(W, 30), line(Cart, 60), scatter}, "HarrowelSymbolCart.ogg", true},
        {{line(Cart, 50), scatter}, "HarrowelSymbolCart.ogg", true},
        {{line(Irons, 500), scatter}, "HarrowelScatter.ogg", true},
        {{line(Irons, 500), line(Par, 30)}, "", true},
    };
    for (const auto& c : cases) {
        // The wild-win flag is up from the lines; a wild win of its own takes it down.
        m->RunLine({W, Cart, Cart, Ball, Ball});
        m->SetWinsForTest(c.wins);
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? std::string() : folder + c.sound);
        EXPECT_EQ(m->WildWinFlag(), c.wildFlagAfter);
    }
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "HarrowelWild.ogg");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "HarrowelStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Morvey), folder + "HarrowelBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), "");
    const char* cues[] = {"HarrowelIntro.ogg", "HarrowelLeverPull.ogg", "HarrowelReelStop.ogg",
                          "HarrowelSmallJackLoop.ogg", "HarrowelLargeJackLoop.ogg"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), folder + cues[type]);
    EXPECT_EQ(m->GetSoundName(5), "");
}

// Each reel that stops with a golfer in view plays the next landing sample while three golfers can still
// be reached: reels 1 to 3 always, reel 4 after one landing, reel 5 after two.
TEST(VideoSlotHarrowelTest, GolferLandingsRiseWhileTheBonusGameCanBeReached) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    const struct {
        const char* what;
        HarrowelProbe::Window window;
        std::vector<std::string> sounds;
    } cases[] = {
        {"golfers on 1, 4, 5",
         {{{Jodd, Ball, Cart, Dassel, Tobrin}, {Ball, Cart, Irons, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}},
         {"HarrowelBonusTrig1.ogg", "HarrowelBonusTrig2.ogg", "HarrowelBonusTrig3.ogg"}},
        {"golfers on 4 and 5 only",
         {{{Ball, Ball, Cart, Dassel, Tobrin}, {Ball, Cart, Irons, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}},
         {}},
        {"golfers on 2 and 5",
         {{{Ball, Jodd, Cart, Irons, Tobrin}, {Ball, Cart, Irons, Shoes, Driver}, {Cart, Irons, Shoes, Driver, Ball}}},
         {"HarrowelBonusTrig1.ogg"}},
        {"on every reel",
         {{{Jodd, Morvey, Dassel, Tobrin, Jodd},
           {Ball, Cart, Irons, Shoes, Driver},
           {Cart, Irons, Shoes, Driver, Ball}}},
         {"HarrowelBonusTrig1.ogg", "HarrowelBonusTrig2.ogg", "HarrowelBonusTrig3.ogg", "HarrowelBonusTrig4.ogg",
          "HarrowelBonusTrig5.ogg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m->SetWindow(c.window);
        m->SetLastStoppedSounds(0);
        const size_t before = m->GetOwnSoundsPlayed().size();
        for (int reel = 0; reel < 5; ++reel)
            m->PlayReelStopSound(reel);
        EXPECT_EQ(std::vector<std::string>(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                           m->GetOwnSoundsPlayed().end()),
                  c.sounds);
    }
}

TEST(VideoSlotHarrowelTest, WinStingerTiersByTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = "../../Slots/Downloads/Downloads09/Harrowel/Sounds/";
    m->SetBetAndLines(1, 25);
    const struct {
        int64_t win;
        const char* loop;
        const char* end;
        double ms;
    } cases[] = {
        {24 * 25 + 24, "HarrowelCounterLoop.ogg", "HarrowelStinger.ogg", 468},
        {25 * 25, "HarrowelSmallJackLoop.ogg", "HarrowelSmallJackStinger.ogg", 441},
        {99 * 25 + 24, "HarrowelSmallJackLoop.ogg", "HarrowelSmallJackStinger.ogg", 441},
        {100 * 25, "HarrowelLargeJackLoop.ogg", "HarrowelLargeJackStinger.ogg", 431},
        {5, "HarrowelCounterLoop.ogg", "HarrowelStinger.ogg", 468},
    };
    for (const auto& c : cases) {
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->Counter().loopSoundName, folder + c.loop) << c.win;
        EXPECT_EQ(m->Counter().endSoundName, folder + c.end) << c.win;
        EXPECT_EQ(m->Counter().loopLength, c.ms) << c.win;
        EXPECT_TRUE(m->Counter().playEndSound);
    }
    m->ResetCreditCounter();
    EXPECT_EQ(m->Counter().loopSoundName, folder + "HarrowelCounterLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, folder + "HarrowelStinger.ogg");
    EXPECT_EQ(m->Counter().loopLength, 468.0);
}
