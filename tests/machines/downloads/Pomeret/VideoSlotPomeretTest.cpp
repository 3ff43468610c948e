// The Pomeret machine's reels and lines: the two strip sets, the line rule and the scatters (worked
// out by hand from the pay table), a fixed window of each world paid line by line, the two
// triggers, the feature record, the developer outcomes' stops and windows, the trigger sounds and
// the base game's exact payback against a partial walk of the stops.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Pomeret/PomeretProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotPomeretTables;

namespace {

int Count(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

int64_t Sum(const std::vector<WinRecord>& wins) {
    int64_t total = 0;
    for (const WinRecord& w : wins)
        total += w.amount;
    return total;
}

} // namespace

TEST(VideoSlotPomeretTest, StripsHoldTheWildsOfEachWorldAndTheTriggerOnReelFiveOnly) {
    const int realWilds[5] = {2, 3, 2, 2, 2};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Count(T::Strips[0][r], T::SymbolWild), realWilds[r]) << r;
        EXPECT_EQ(Count(T::Strips[1][r], T::SymbolWild), r == 4 ? 2 : 4) << r;
        for (int w = 0; w < 2; ++w)
            EXPECT_EQ(Count(T::Strips[w][r], T::SymbolInGameTrigger), r == 4 ? 2 : 0) << w << " " << r;
    }
    EXPECT_EQ(T::Strips[0][4][3], T::SymbolInGameTrigger);
    EXPECT_EQ(T::Strips[0][4][33], T::SymbolInGameTrigger);
    // The seven stops where the worlds differ, and no other.
    const int differences[7][3] = {{0, 5, 4}, {0, 26, 3}, {1, 5, 4}, {2, 5, 4}, {2, 16, 2}, {3, 5, 3}, {3, 16, 2}};
    int differing = 0;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < T::StripLength; ++s)
            differing += T::Strips[0][r][s] != T::Strips[1][r][s];
    EXPECT_EQ(differing, 7);
    for (const auto& d : differences) {
        EXPECT_EQ(T::Strips[0][d[0]][d[1]], d[2]);
        EXPECT_EQ(T::Strips[1][d[0]][d[1]], T::SymbolWild);
    }
}

TEST(VideoSlotPomeretTest, TheMachineIsTwentyFiveLinesOfThreeRowsAndSwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 104);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotPomeret");
    EXPECT_EQ(m->GetReelStrip(0, 26), T::SymbolCoffin);
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 12) << s;
        EXPECT_EQ(m->IsScatter(s), s == 10) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 11) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 9) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), 12);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 26), T::SymbolWild);
    EXPECT_EQ(m->GetReelStrip(3, 16), T::SymbolWild);
}

// --- one line ------------------------------------------------------------------------------------------

struct PomeretLineCase {
    const char* name;
    std::array<int, 5> symbols; // line 1 (the middle row), reel 1 first
    int64_t pay;                // at one credit a line
    int symbol;
    int count;
    bool wildFlag;
};

void PrintTo(const PomeretLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PomeretLineTest : public ::testing::TestWithParam<PomeretLineCase> {};

TEST_P(PomeretLineTest, PaysTheLineAsWorkedOutByHand) {
    const PomeretLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    // Only line 1 is played; the other rows hold no scatter.
    m->SetWindow({std::array<int, 5>{3, 4, 3, 4, 3}, c.symbols, std::array<int, 5>{5, 3, 5, 3, 5}});
    m->SetBetAndLines(1, 1);
    m->ClearWildWinFlag();
    m->RunEvaluation();
    EXPECT_EQ(Sum(m->GetWins()), c.pay);
    if (c.pay > 0) {
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindPayline);
        EXPECT_EQ(win.line, 0);
        EXPECT_EQ(win.symbols.at(0), c.symbol);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.text, "Line 1 Paid:" + FormatMoney(static_cast<int>(c.pay), MoneyFormatUnitsNoSymbol));
    } else {
        EXPECT_TRUE(m->GetWins().empty());
    }
    EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
}

INSTANTIATE_TEST_SUITE_P(Lines, PomeretLineTest,
                         ::testing::Values(
                             // Skull takes the leading wilds' part at reel 3: four Skulls, 250, beat two wilds, 10.
                             PomeretLineCase{"WildWildSkullSkullRat", {12, 12, 6, 6, 4}, 250, 6, 4, true},
                             PomeretLineCase{"FiveWilds", {12, 12, 12, 12, 12}, 2500, 12, 5, false},
                             // Four wilds, 800, beat five Cauldrons, 100.
                             PomeretLineCase{"FourWildsCauldron", {12, 12, 12, 12, 1}, 800, 12, 4, false},
                             // Four Spiders, 10, tie with two wilds, 10: the tie goes to the Spiders.
                             PomeretLineCase{"ATieGoesToTheSymbol", {12, 12, 7, 7, 8}, 10, 7, 4, true},
                             // Three wilds, 100, beat four Trees, 20.
                             PomeretLineCase{"ThreeWildsTreeTree", {12, 12, 12, 8, 0}, 100, 12, 3, false},
                             PomeretLineCase{"TwoSkulls", {6, 6, 0, 1, 2}, 5, 6, 2, false},
                             PomeretLineCase{"TwoBlackCatsPayNothing", {0, 0, 1, 2, 3}, 0, -1, 0, false},
                             PomeretLineCase{"CoffinsThroughAWild", {3, 12, 3, 3, 0}, 200, 3, 4, true},
                             PomeretLineCase{"FiveSkulls", {6, 6, 6, 6, 6}, 1000, 6, 5, false},
                             // A wild stands for no Bonus symbol, and Bonus symbols pay nothing on a line.
                             PomeretLineCase{"BonusWildBonus", {11, 12, 11, 0, 1}, 0, -1, 0, false},
                             PomeretLineCase{"ThreeBonusSymbols", {11, 11, 11, 0, 1}, 0, -1, 0, false},
                             PomeretLineCase{"TriggersPayNothing", {9, 9, 9, 9, 9}, 0, -1, 0, false},
                             // The run of wilds stops at a scatter: two wilds, 10.
                             PomeretLineCase{"WildsBeforeAScatter", {12, 12, 10, 6, 6}, 10, 12, 2, false},
                             PomeretLineCase{"ScattersPayNoLine", {10, 10, 1, 2, 3}, 0, -1, 0, false}));

// --- scatters ------------------------------------------------------------------------------------------

struct PomeretScatterCase {
    const char* name;
    int scatters;
    int64_t perTotalBet;
};

void PrintTo(const PomeretScatterCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PomeretScatterTest : public ::testing::TestWithParam<PomeretScatterCase> {};

TEST_P(PomeretScatterTest, PaysTheScattersTimesTheTotalBet) {
    const PomeretScatterCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    std::array<std::array<int, 5>, 3> window{};
    for (auto& row : window)
        row = {3, 4, 5, 3, 4};
    for (int i = 0; i < c.scatters; ++i)
        window[static_cast<size_t>(i % 3)][static_cast<size_t>(i / 3)] = T::SymbolScatter;
    m->SetWindow(window);
    m->SetBetAndLines(1, 25);
    m->ClearWinList();
    m->EvaluateScatters();
    EXPECT_EQ(Sum(m->GetWins()), c.perTotalBet * 25);
    if (c.perTotalBet > 0) {
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(m->GetWins()[0].line, -1);
        EXPECT_EQ(m->GetWins()[0].count, c.scatters);
        EXPECT_EQ(m->GetWins()[0].text,
                  "Scatter Paid:" + FormatMoney(static_cast<int>(c.perTotalBet * 25), MoneyFormatUnitsNoSymbol));
    }
}

INSTANTIATE_TEST_SUITE_P(Scatters, PomeretScatterTest,
                         ::testing::Values(PomeretScatterCase{"None", 0, 0}, PomeretScatterCase{"One", 1, 0},
                                           PomeretScatterCase{"Two", 2, 0}, PomeretScatterCase{"Three", 3, 3},
                                           PomeretScatterCase{"Four", 4, 15}, PomeretScatterCase{"Five", 5, 75},
                                           PomeretScatterCase{"SixReadAsFive", 6, 75}));

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotPomeretTest, AFixedRealWorldWindowPaysItsLinesAndScattersWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    // Stops 11, 23, 11, 29, 38 of the Real World strips show
    //   Tree     Tree     Tree     Wild    Bonus
    //   Scatter  Spider   Scatter  Bonus   Cave
    //   Tree     Scatter  Tree     Spider  Tree
    // Line 2 (the top row): four Trees through the wild, 20; line 17 (3 1 3 1 3): Tree Tree Tree Wild
    // Tree, five Trees, 100; line 23 (3 1 1 1 3) the same, 100; three scatters, 3 x 25 = 75. At 2 a
    // line: 40 + 200 + 200 + 150 = 590. The Bonus symbols do not start at reel 1: no bonus game.
    m->ShowStops({11, 23, 11, 29, 38});
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{8, 8, 8, 12, 11}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{10, 7, 10, 11, 2}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{8, 10, 8, 7, 8}));
    m->SetBetAndLines(2, 25);
    m->ClearWildWinFlag();
    EXPECT_EQ(m->RunEvaluation(), 590);
    ASSERT_EQ(m->GetWins().size(), 4u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 2 Paid:40");
    EXPECT_EQ(m->GetWins()[1].text, "Line 17 Paid:200");
    EXPECT_EQ(m->GetWins()[2].text, "Line 23 Paid:200");
    EXPECT_EQ(m->GetWins()[3].text, "Scatter Paid:150");
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotPomeretTest, AFixedDreamWorldWindowPaysItsDreamWildWorkedOutByHand) {
    for (int world : {DreamWorld, RealWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<PomeretProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(m->GetMoneyWorld(), world);
        // Stops 25, 35, 26, 11, 42 show
        //   Scatter  Scarecrow  Coffin  Tree     Cave
        //   W        Rat        Skull   Scatter  Scatter
        //   Skull    Cauldron   Spider  Tree     Spider
        // where W is reel 1 stop 26: the Dream World's wild, the Real World's Coffin. In the Dream
        // World line 9 (2 3 2 1 2) reads Wild Cauldron Skull: two Cauldrons, 2; line 13 (2 3 3 3 2)
        // Wild Cauldron Spider: 2; three scatters, 75: 79. In the Real World only the scatters pay.
        m->ShowStops({25, 35, 26, 11, 42});
        ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{10, 5, 3, 8, 2}));
        ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{world == DreamWorld ? 12 : 3, 4, 6, 10, 10}));
        ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{6, 1, 7, 8, 7}));
        m->SetBetAndLines(1, 25);
        m->ClearWildWinFlag();
        EXPECT_EQ(m->RunEvaluation(), world == DreamWorld ? 79 : 75) << world;
        if (world == DreamWorld) {
            ASSERT_EQ(m->GetWins().size(), 3u);
            EXPECT_EQ(m->GetWins()[0].text, "Line 9 Paid:2");
            EXPECT_EQ(m->GetWins()[1].text, "Line 13 Paid:2");
            EXPECT_TRUE(m->WildWinFlag());
        }
        EXPECT_EQ(m->GetWins().back().text, "Scatter Paid:75");
    }
}

// --- triggers ------------------------------------------------------------------------------------------

TEST(VideoSlotPomeretTest, OnlyARunOfBonusSymbolsFromReelOneStartsTheBonusGame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    const std::array<int, 5> top{3, 4, 5, 4, 5};
    const std::array<int, 5> bottom{5, 3, 3, 5, 3};
    // Reels 1 to 3 on line 1: a bonus game of three.
    m->SetWindow({top, std::array<int, 5>{11, 11, 11, 3, 4}, bottom});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->CountTriggerSymbols(), 3);
    // Reels 2 to 4: nothing.
    m->SetWindow({top, std::array<int, 5>{3, 11, 11, 11, 4}, bottom});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // A wild does not stand in for a Bonus symbol.
    m->SetWindow({top, std::array<int, 5>{11, 12, 11, 3, 4}, bottom});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Five on a line: five picks.
    m->SetWindow({top, std::array<int, 5>{11, 11, 11, 11, 11}, bottom});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->CountTriggerSymbols(), 5);
}

TEST(VideoSlotPomeretTest, TheInGameTriggerInAnyRowOfReelFiveStartsTheWildReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    for (int row = 0; row < 3; ++row) {
        std::array<std::array<int, 5>, 3> window{};
        for (auto& r : window)
            r = {3, 4, 5, 3, 4};
        window[static_cast<size_t>(row)][4] = T::SymbolInGameTrigger;
        m->SetWindow(window);
        EXPECT_TRUE(m->CheckInGameBonusTrigger()) << row;
        window[static_cast<size_t>(row)][4] = 4;
        window[static_cast<size_t>(row)][3] = T::SymbolInGameTrigger;
        m->SetWindow(window);
        EXPECT_FALSE(m->CheckInGameBonusTrigger()) << row;
    }
}

TEST(VideoSlotPomeretTest, TheFeatureRecordReadsBonusPaidOnTheTriggerLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    // Stops 7 of reels 1 to 4: Bonus symbols in row 2, line 1.
    m->ShowStops({7, 7, 7, 7, 2});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->CountTriggerSymbols(), 4);
    const WinRecord trigger = m->MakeFeatureWin(T::SymbolBonus);
    EXPECT_EQ(trigger.kind, WinKindPayline);
    EXPECT_EQ(trigger.line, 0);
    EXPECT_EQ(trigger.count, 4);
    EXPECT_EQ(trigger.symbols, std::vector<int32_t>{T::SymbolBonus});
    EXPECT_EQ(trigger.text, "Bonus Paid:0");
    m->SetBonusTotal(1250);
    EXPECT_EQ(m->MakeFeatureWin(T::SymbolBonus).text, "Bonus Paid:1,250");
    EXPECT_EQ(m->MakeFeatureWin(T::SymbolBonus).amount, 1250);
    // The InGameTrigger would give the engine's record; a plain symbol none.
    EXPECT_EQ(m->MakeFeatureWin(T::SymbolInGameTrigger).text, "In Game Bonus Paid:0");
    EXPECT_TRUE(m->MakeFeatureWin(T::SymbolSkull).text.empty());
}

// --- developer outcomes ----------------------------------------------------------------------------------

TEST(VideoSlotPomeretTest, TheDeveloperOutcomesTakeTheirStopsFromTheTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    // Outcome 2: stop 7 on reels 1 to 3 (Bonus in row 2); reels 4 and 5 take stop 7 about one
    // time in three.
    m->SetForcedOutcome(2);
    int sevens[2] = {0, 0};
    for (int i = 0; i < 600; ++i) {
        for (int r = 0; r < 3; ++r)
            ASSERT_EQ(m->GetForcedStop(r), 7);
        for (int r = 3; r < 5; ++r)
            sevens[r - 3] += m->GetForcedStop(r) == 7;
    }
    for (int n : sevens) {
        EXPECT_GT(n, 150);
        EXPECT_LT(n, 260);
    }
    // Outcome 3: 4, 2, 4, any, 2 (the InGameTrigger in row 2 of reel 5).
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->GetForcedStop(0), 4);
    EXPECT_EQ(m->GetForcedStop(1), 2);
    EXPECT_EQ(m->GetForcedStop(2), 4);
    EXPECT_EQ(m->GetForcedStop(4), 2);
    // Outcome 4: 3, 0, 3, 0, any.
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->GetForcedStop(0), 3);
    EXPECT_EQ(m->GetForcedStop(1), 0);
    EXPECT_EQ(m->GetForcedStop(2), 3);
    EXPECT_EQ(m->GetForcedStop(3), 0);
}

TEST(VideoSlotPomeretTest, DeveloperOutcomeTwoStartsTheBonusGameAndThreeTheWildReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Key 1 and B: outcome 2.
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->GetWindow()[1][static_cast<size_t>(r)], T::SymbolBonus);
    EXPECT_NE(m->GetBonusState(), VideoSlotPomeret::BonusIdle);
    EXPECT_GE(m->GetFeatureStopSoundCount(), 3);

    HeadlessMachineDriver second(HeadlessOptions::Undrawn().Developer());
    auto* n = second.Start<PomeretProbe>();
    ASSERT_TRUE(second.Load());
    ASSERT_TRUE(second.Insert("20"));
    // Key 2 and B: outcome 3.
    ASSERT_TRUE(second.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(second.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && n->GetPhase() != PhaseInGameBonus; ++i)
        second.Frame();
    ASSERT_EQ(n->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(n->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(n->GetWindow()[1][4], T::SymbolInGameTrigger);
}

TEST(VideoSlotPomeretTest, TriggerSoundsRiseOnlyWhileTheBonusRunGoesOnAlongALine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    // Bonus symbols on reels 1 and 3 of line 1, reel 2 without: only the first sound.
    m->SetWindow(
        {std::array<int, 5>{3, 4, 5, 4, 5}, std::array<int, 5>{11, 3, 11, 3, 4}, std::array<int, 5>{5, 4, 3, 5, 3}});
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 1);
}

TEST(VideoSlotPomeretTest, TheWinSoundIsTheLargestWinsSymbolAndAWildWinSilencesTheWildSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->SetWindow(
        {std::array<int, 5>{3, 4, 3, 4, 3}, std::array<int, 5>{12, 12, 6, 6, 4}, std::array<int, 5>{5, 3, 5, 3, 5}});
    m->ClearWildWinFlag();
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotPomeret::SoundFolder) + "PomeretSkull.ogg");
    EXPECT_TRUE(m->WildWinFlag());
    m->SetWindow(
        {std::array<int, 5>{3, 4, 3, 4, 3}, std::array<int, 5>{12, 12, 12, 12, 1}, std::array<int, 5>{5, 3, 5, 3, 5}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotPomeret::SoundFolder) + "PomeretWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotPomeretTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, scatters, Bonus symbols and the
    // InGameTrigger among them, which turns reel 5 wild); the wild reel of an earlier spin plays no
    // part in a base-game evaluation.
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<PomeretProbe>(
        1, 25, {{{4, 16, 29, 11}, {2, 11, 29, 18}, {3, 20, 12, 42}}},
        [](PomeretProbe& m) { m.SetWildCell(4, 2, true); }, VideoSlotPomeret::WildReelColumn);
}
