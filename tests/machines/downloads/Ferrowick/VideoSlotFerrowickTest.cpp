// The Ferrowick machine's reels and lines: its layout and symbol roles, the line rule (worked out by hand
// from the pay table), scatters anywhere, a fixed window of each world paid line by line, the two
// triggers, the developer outcomes' stops, the win sounds and stinger tiers, and the base game's exact
// payback against a partial walk of the stops.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Ferrowick/FerrowickProbe.h"

#include <gtest/gtest.h>
#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

using namespace FerrowickTesting;

TEST(VideoSlotFerrowickTest, TheMachineIsTwentyLinesOfThreeRowsWithItsSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 131);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotFerrowick");
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == S) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B || s == H) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s)) << s;
        EXPECT_FALSE(m->IsInGameBonusSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetJackpotSymbol(), M);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    m->SetBonusKind(F_::BonusKindTrashCan);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetBonusGameActivatedText(), "Trash Can Bonus Activated");
    m->SetBonusKind(F_::BonusKindHotDog);
    EXPECT_EQ(m->GetBonusGameSymbol(), H);
    EXPECT_EQ(m->GetBonusGameActivatedText(), "Hot Dog Bonus Activated");
    m->SetBonusKind(7);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    // The strips of the money world: reel 1 stop 12 is the Wild in the Dream World, Sign in the Real World.
    EXPECT_EQ(m->GetReelStrip(0, 12), Sg);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 12), W);
}

// Each symbol's count on each strip as the machine's table of counts gives them.
TEST(VideoSlotFerrowickTest, TheStripsHoldTheSymbolCountsOfEachWorld) {
    // [world][symbol][reel]: 0 Real World, 1 Dream World.
    const int counts[2][13][5] = {{{10, 8, 9, 9, 9},
                                   {4, 0, 4, 0, 5},
                                   {3, 3, 4, 5, 4},
                                   {0, 2, 0, 2, 0},
                                   {3, 4, 5, 4, 4},
                                   {8, 9, 7, 8, 8},
                                   {3, 3, 4, 4, 4},
                                   {5, 5, 5, 5, 5},
                                   {2, 3, 2, 2, 2},
                                   {10, 10, 9, 9, 9},
                                   {7, 8, 6, 7, 6},
                                   {8, 9, 9, 9, 7},
                                   {1, 0, 0, 0, 1}},
                                  {{7, 7, 9, 9, 7},
                                   {4, 0, 5, 0, 5},
                                   {5, 6, 4, 5, 4},
                                   {0, 2, 0, 2, 0},
                                   {5, 5, 5, 4, 4},
                                   {8, 9, 7, 8, 8},
                                   {4, 4, 4, 4, 4},
                                   {5, 6, 5, 5, 5},
                                   {2, 3, 2, 3, 2},
                                   {7, 7, 8, 8, 8},
                                   {7, 8, 6, 7, 6},
                                   {8, 7, 9, 9, 7},
                                   {2, 0, 0, 0, 4}}};
    for (int world = 0; world < 2; ++world)
        for (int r = 0; r < 5; ++r)
            for (int s = 0; s < 13; ++s) {
                int n = 0;
                for (int stop = 0; stop < 64; ++stop)
                    n += T::Strips[world][r][stop] == s;
                EXPECT_EQ(n, counts[world][s][r]) << "world " << world << " reel " << r << " symbol " << s;
            }
}

// --- one line ------------------------------------------------------------------------------------------

class FerrowickLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(FerrowickLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FerrowickLineTest,
    ::testing::Values(
        // Plain runs from reel 1.
        LinePayCase{"MarshmallowFive", {M, M, M, M, M}, 5000, M, 5},
        LinePayCase{"MarshmallowTwo", {M, M, C, C, C}, 10, M, 2}, LinePayCase{"CabinTwo", {C, C, M, M, M}, 5, C, 2},
        LinePayCase{"LanternTwo", {L, L, BP, BP, BP}, 3, L, 2},
        LinePayCase{"PicnicBasketTwo", {PB, PB, L, L, L}, 2, PB, 2},
        LinePayCase{"BackpackTwoPaysNothing", {BP, BP, L, L, L}, 0, -1, 0},
        LinePayCase{"BackpackThree", {BP, BP, BP, L, L}, 10, BP, 3},
        LinePayCase{"LogPileFour", {LP, LP, LP, LP, F}, 50, LP, 4},
        LinePayCase{"SignFive", {Sg, Sg, Sg, Sg, Sg}, 100, Sg, 5},
        LinePayCase{"TreeThree", {Tr, Tr, Tr, F, Tr}, 25, Tr, 3}, LinePayCase{"FishFive", {F, F, F, F, F}, 200, F, 5},
        LinePayCase{"CabinFive", {C, C, C, C, C}, 800, C, 5},
        // A wild in the run triples it.
        LinePayCase{"WildThenTwoCabins", {W, C, Tr, Tr, Tr}, 15, C, 2},
        LinePayCase{"WildWildThreeMarshmallows", {W, W, M, M, M}, 15000, M, 5},
        LinePayCase{"FourMarshmallowsThenWild", {M, M, M, M, W}, 15000, M, 5},
        LinePayCase{"FishThenWildOnReelFive", {F, F, F, BP, W}, 15, F, 3},
        LinePayCase{"TreeFourWildOnFive", {Tr, Tr, Tr, Tr, W}, 1200, Tr, 5},
        // Wilds alone pay nothing; a leading Scatter or bonus symbol never pays and is not extended.
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 0, -1, 0}, LinePayCase{"WildThenScatter", {W, S, S, S, S}, 0, -1, 0},
        LinePayCase{"ScatterFive", {S, S, S, S, S}, 0, -1, 0},
        LinePayCase{"ScatterThenWild", {S, W, M, M, M}, 0, -1, 0},
        LinePayCase{"BonusThenWild", {B, W, M, M, M}, 0, -1, 0},
        LinePayCase{"HotDogBonusLeading", {H, M, M, M, M}, 0, -1, 0},
        LinePayCase{"WildThenBonus", {W, B, B, B, B}, 0, -1, 0},
        LinePayCase{"MarshmallowBrokenByScatter", {M, S, M, M, M}, 0, -1, 0}));

TEST(VideoSlotFerrowickTest, AWildInTheRunRaisesTheWildWinFlagAndTheWinTextNamesTheLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    m->SetBetAndLines(5, 20);
    m->ClearWildWinFlag();
    m->RunLine({W, W, M, M, M}, 11);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 12 Paid:75,000");
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_TRUE(m->IsTopJackpotWin());
    m->ClearWildWinFlag();
    m->RunLine({M, M, M, C, C}, 0);
    EXPECT_FALSE(m->WildWinFlag());
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:375");
}

// --- scatters ---------------------------------------------------------------------------------------------

// Scatters anywhere in view times the total bet: one nothing, 2 1x, 3 2x, 4 5x, 5 and more 10x.
TEST(VideoSlotFerrowickTest, ScattersPayAnywhereTimesTheTotalBetSevenAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    m->SetBetAndLines(3, 20);
    const std::vector<std::pair<int, int64_t>> cases{{1, 0}, {2, 60}, {3, 120}, {4, 300}, {5, 600}, {7, 600}};
    for (const auto& c : cases) {
        FerrowickProbe::Window window = Quiet;
        // Scatters placed down the columns from reel 1, row 1 (the reels carry them on any row).
        for (int k = 0; k < c.first; ++k)
            window[static_cast<size_t>(k % 3)][static_cast<size_t>(k / 3)] = S;
        m->SetWindow(window);
        m->ClearWinList();
        m->EvaluateScatters();
        if (c.second == 0) {
            EXPECT_TRUE(m->GetWins().empty()) << c.first;
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u) << c.first;
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, c.first);
        EXPECT_EQ(win.amount, c.second) << c.first;
        EXPECT_EQ(win.text, "Scatter Paid:" + std::to_string(c.second));
    }
}

// --- fixed stops ----------------------------------------------------------------------------------------

// Stop 0 of every reel of both sets shows Marshmallow, Backpack and PicnicBasket down the reel:
//   line 1 (row 2) Backpack x 5 = 100; line 2 (row 1) Marshmallow x 5 = 5000; line 3 (row 3) PicnicBasket
//   x 5 = 600; line 6 (1,1,2,3,3) and line 10 (1,1,2,1,1) Marshmallow x 2 = 10 each; line 7 (3,3,2,1,1) and
//   line 11 (3,3,2,3,3) PicnicBasket x 2 = 2 each; line 18 (2,2,1,2,2) Backpack x 2 pays nothing. 5724.
// Real World stops 17 51 53 9 60:
//   Wild Fish Fish Fish Scatter / Fish LogPile Sign Scatter Tree / Backpack Fish LogPile LogPile LogPile
//   line 2 (row 1) W F F F: Fish x 4 with a wild, 50 x 3 = 150; line 4 (1,2,3,2,1) W LP LP S: LogPile x 3
//   with a wild, 20 x 3 = 60; line 12 (2,1,1,1,2) F F F F Tree: 50; line 16 (1,3,1,3,1) W F F LP: Fish x 3
//   with a wild, 15 x 3 = 45; two Scatters, 1 x 20. 325 in all.
// Dream World stops 16 38 36 5 56:
//   Fish Scatter Cabin Sign Cabin / Wild Cabin Sign Cabin Marshmallow / Fish Tree Scatter Lantern PicnicBasket
//   line 1 (row 2) W C Sign: Cabin x 2 with a wild, 5 x 3 = 15; line 18 (2,2,1,2,2) W C C C M: Cabin x 4
//   with a wild, 200 x 3 = 600; line 19 (2,2,3,2,2) W C S: 15; line 8 (2,1,2,3,2) W then the Scatter
//   pays nothing; two Scatters, 20. 650 in all.
TEST(VideoSlotFerrowickTest, FixedStopsPayTheirWindowsLineByLineInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<FerrowickProbe::Window>;
    const FerrowickProbe::Window stopZero{std::array<int, 5>{M, M, M, M, M}, std::array<int, 5>{BP, BP, BP, BP, BP},
                                          std::array<int, 5>{PB, PB, PB, PB, PB}};
    const std::vector<FiveReelVideoChecks::ExpectedLineWin> stopZeroWins{
        {0, BP, 5, 100}, {1, M, 5, 5000}, {2, PB, 5, 600}, {5, M, 2, 10}, {6, PB, 2, 2}, {9, M, 2, 10}, {10, PB, 2, 2}};
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<FerrowickProbe>(
        20,
        {Case{RealWorld,
              {17, 51, 53, 9, 60},
              {std::array<int, 5>{W, F, F, F, S}, std::array<int, 5>{F, LP, Sg, S, Tr},
               std::array<int, 5>{BP, F, LP, LP, LP}},
              {{1, F, 4, 150}, {3, LP, 3, 60}, {11, F, 4, 50}, {15, F, 3, 45}},
              20,
              325},
         Case{DreamWorld,
              {16, 38, 36, 5, 56},
              {std::array<int, 5>{F, S, C, Sg, C}, std::array<int, 5>{W, C, Sg, C, M},
               std::array<int, 5>{F, Tr, S, L, PB}},
              {{0, C, 2, 15}, {17, C, 4, 600}, {18, C, 2, 15}},
              20,
              650}},
        options);
    FiveReelVideoChecks::FixedStopsOptions noScatter = options;
    noScatter.scatterRecordLast = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<FerrowickProbe>(
        20,
        {Case{RealWorld, {0, 0, 0, 0, 0}, stopZero, stopZeroWins, 0, 5724},
         Case{DreamWorld, {0, 0, 0, 0, 0}, stopZero, stopZeroWins, 0, 5724}},
        noScatter);
}

// --- triggers ---------------------------------------------------------------------------------------------

TEST(VideoSlotFerrowickTest, ThreeBonusSymbolsStartTheTrashCanAndTwoHotDogSymbolsTheHotDogBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    struct Case {
        const char* name;
        FerrowickProbe::Window window;
        bool justEnded;
        bool trigger;
        int32_t kind;
    };
    const std::vector<Case> cases{
        {"three Bonus", TrashTrigger, false, true, F_::BonusKindTrashCan},
        {"two HotDogBonus", HotDogTrigger, false, true, F_::BonusKindHotDog},
        {"both: the Trash Can first", BothTriggers, false, true, F_::BonusKindTrashCan},
        {"both right after a round: the Hot Dog", BothTriggers, true, true, F_::BonusKindHotDog},
        {"three Bonus right after a round: nothing", TrashTrigger, true, false, F_::BonusKindHotDog},
        {"two Bonus",
         {std::array<int, 5>{B, LP, F, C, B}, std::array<int, 5>{Tr, H, L, Sg, F},
          std::array<int, 5>{LP, Sg, Tr, BP, C}},
         false,
         false,
         F_::BonusKindHotDog},
    };
    for (const Case& c : cases) {
        m->SetBonusKind(F_::BonusKindHotDog);
        m->SetWindow(c.window);
        m->SetBonusJustEnded(c.justEnded);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.trigger) << c.name;
        EXPECT_EQ(m->GetBonusKind(), c.kind) << c.name;
    }
    // A spin's start clears the flag.
    m->SetBonusJustEnded(true);
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsBonusJustEnded());
}

// Developer outcome 2 stops reels 1, 3 and 5 at stop 0, outcome 3 reels 2 and 4; the others turn at random.
// Stop 0 shows Marshmallow, Backpack and PicnicBasket in either world.
TEST(VideoSlotFerrowickTest, DeveloperOutcomesStopWhereTheTableSays) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world).Developer());
        auto* m = driver.Start<FerrowickProbe>();
        for (int outcome : {2, 3}) {
            m->SetForcedOutcome(outcome);
            for (int reel = 0; reel < 5; ++reel) {
                const bool fixed = outcome == 2 ? reel % 2 == 0 : reel % 2 == 1;
                if (fixed) {
                    EXPECT_EQ(m->VideoSlotFerrowick::GetForcedStop(reel), 0) << outcome << " " << reel;
                }
            }
        }
        m->ShowStops({0, 0, 0, 0, 0});
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(m->GetWindow()[0][static_cast<size_t>(reel)], M);
            EXPECT_EQ(m->GetWindow()[1][static_cast<size_t>(reel)], BP);
            EXPECT_EQ(m->GetWindow()[2][static_cast<size_t>(reel)], PB);
        }
    }
}

// --- sounds -----------------------------------------------------------------------------------------------

TEST(VideoSlotFerrowickTest, TheWinSoundIsTheLargestSoundedWinsSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    const std::string root = "../../Slots/Downloads/Downloads09/Ferrowick/Sounds/";
    auto win = [](int kind, int symbol, int amount) {
        WinRecord w;
        w.kind = kind;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    m->ClearWinList();
    m->AddWin(win(WinKindPayline, C, 500)); // Cabin has no sound
    m->AddWin(win(WinKindScatterAnywhere, B, 900));
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->AddWin(win(WinKindPayline, Tr, 40));
    m->AddWin(win(WinKindScatterAnywhere, S, 60));
    m->AddWin(win(WinKindPayline, L, 60)); // equal: the first kept
    EXPECT_EQ(m->GetWinSoundName(), root + "FerrowickScatter.ogg");
    m->AddWin(win(WinKindPayline, W, 61));
    m->SetBetAndLines(1, 20);
    m->RunLine({W, W, M, M, M}, 0); // raises the wild flag; the list is that line's win alone
    m->AddWin(win(WinKindPayline, W, 20000));
    EXPECT_EQ(m->GetWinSoundName(), root + "FerrowickWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    EXPECT_EQ(m->GetWildWinSoundName(), root + "FerrowickWild.ogg");
    EXPECT_EQ(m->GetReelSpinLoopName(), root + "FerrowickStoryboard.ogg");
    EXPECT_EQ(m->GetSoundName(0), root + "FerrowickIntro.ogg");
    EXPECT_EQ(m->GetSoundName(3), root + "FerrowickSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(7), "");
    for (int i = 0; i < 20; ++i) {
        const std::string stop = m->GetSoundName(2);
        EXPECT_EQ(stop.substr(0, root.size() + 17), root + "FerrowickReelStop");
    }
    m->SetBonusKind(F_::BonusKindHotDog);
    EXPECT_EQ(m->GetFeatureSymbolSoundName(H), root + "FerrowickHotDogBonus.ogg");
    m->SetBonusKind(F_::BonusKindTrashCan);
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), root + "FerrowickTrashcanBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(M), "");
}

// The anticipation at the reel stops: the Trash Can's three need Bonus symbols on every reel so far.
TEST(VideoSlotFerrowickTest, TheAnticipationSoundsFollowTheBonusSymbolsReelByReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    struct Case {
        const char* name;
        FerrowickProbe::Window window;
        std::vector<int> sounds; // over the stops of reels 0..4
    };
    const std::vector<Case> cases{
        {"both",
         BothTriggers,
         {F_::SampleTrashTrigFirst, F_::SampleHotDogTrigFirst, F_::SampleTrashTrigFirst + 1,
          F_::SampleHotDogTrigFirst + 1, F_::SampleTrashTrigFirst + 2}},
        {"no Bonus on reel 3: reel 5 is quiet",
         {std::array<int, 5>{B, LP, F, C, B}, std::array<int, 5>{Tr, BP, L, Sg, F},
          std::array<int, 5>{LP, Sg, Tr, BP, C}},
         {F_::SampleTrashTrigFirst}},
        {"HotDogBonus on reel 4 only", {std::array<int, 5>{F, LP, F, H, Tr}, Quiet[1], Quiet[2]}, {}},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        const size_t before = m->GetOwnSoundsPlayed().size();
        for (int reel = 0; reel < 5; ++reel)
            m->PlayReelStopSound(reel);
        const std::vector<int> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                      m->GetOwnSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds) << c.name;
    }
}

TEST(VideoSlotFerrowickTest, TheStingerTiersAreAtTwentyFiveAndAHundredTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    const std::string root = "../../Slots/Downloads/Downloads09/Ferrowick/Sounds/";
    m->SetBetAndLines(2, 20);
    struct Case {
        int64_t win;
        double loop;
        std::string end;
    };
    const std::vector<Case> cases{{40 * 24, 270.0, "FerrowickStinger.ogg"},
                                  {40 * 25, 545.0, "FerrowickSmallJackStinger.ogg"},
                                  {40 * 99 + 39, 545.0, "FerrowickSmallJackStinger.ogg"},
                                  {40 * 100, 427.0, "FerrowickLargeJackStinger.ogg"},
                                  {40 * 3, 270.0, "FerrowickStinger.ogg"}};
    for (const Case& c : cases) {
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopLength, c.loop) << c.win;
        EXPECT_EQ(m->GetCreditCounter().endSoundName, root + c.end) << c.win;
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// --- payback ----------------------------------------------------------------------------------------------

TEST(VideoSlotFerrowickTest, ExactPaybackAgreesWithAPartialWalkOfTheStops) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<FerrowickProbe>(1, 20);
}
