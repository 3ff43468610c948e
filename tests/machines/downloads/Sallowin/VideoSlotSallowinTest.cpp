// The Sallowin machine's reels and lines: the two strip sets, the line rule and the scatters
// (worked out by hand from the pay table), a fixed window of each world paid line by line, the two
// triggers, the developer outcomes' windows, the trigger sounds and the base game's exact payback
// against a partial walk of the stops.
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "engine/VarnixRandom.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Sallowin/SallowinProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotSallowinTables;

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

TEST(VideoSlotSallowinTest, StripsHoldTheWildsOfEachWorldAndOnePublicitySymbol) {
    const int dreamWilds[5] = {3, 3, 4, 3, 2};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Count(T::Strips[0][r], T::SymbolWild), 1) << r;
        EXPECT_EQ(Count(T::Strips[1][r], T::SymbolWild), dreamWilds[r]) << r;
        for (int w = 0; w < 2; ++w)
            EXPECT_EQ(Count(T::Strips[w][r], T::SymbolPublicity), r == 4 ? 1 : 0) << w << " " << r;
    }
    EXPECT_EQ(T::Strips[0][4][9], T::SymbolPublicity);
    EXPECT_EQ(T::Strips[1][4][9], T::SymbolPublicity);
}

TEST(VideoSlotSallowinTest, TheMachineIsTwentyLinesOfThreeRowsAndSwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 110);
    EXPECT_EQ(m->GetMachineName(), "Sallowin");
    EXPECT_EQ(m->GetSpinMessageText(), "Good Luck");
    EXPECT_EQ(m->GetReelStrip(0, 31), 0);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 31), T::SymbolWild);
    EXPECT_EQ(m->GetReelStrip(2, 28), T::SymbolWild);
}

// --- one line ------------------------------------------------------------------------------------------

struct SallowinLineCase {
    const char* name;
    std::array<int, 5> symbols; // line 1 (the middle row), reel 1 first
    int64_t pay;                // at one credit a line
    int symbol;
    int count;
    bool wildFlag;
    const char* text;
};

void PrintTo(const SallowinLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class SallowinLineTest : public ::testing::TestWithParam<SallowinLineCase> {};

TEST_P(SallowinLineTest, PaysTheLineAsWorkedOutByHand) {
    const SallowinLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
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
        EXPECT_EQ(win.text, c.text);
    }
    EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SallowinLineTest,
    ::testing::Values(
        // Four Sailors with two wilds: pay[7][3] = 100 beats two wilds, pay[12][1] = 10.
        SallowinLineCase{"WildWildSailorSailorAce", {12, 12, 7, 7, 0}, 100, 7, 4, true, "Line 1 Paid:100"},
        // Three wilds, pay[12][2] = 100, beat four Aces, pay[0][3] = 25.
        SallowinLineCase{"ThreeWildsAceCop", {12, 12, 12, 0, 1}, 100, 12, 3, false, "Line 1 Paid:100"},
        // The run stops at the bonus symbol: the single wild, pay[12][0] = 2.
        SallowinLineCase{"WildBonus", {12, 10, 0, 1, 6}, 2, 12, 1, false, "Line 1 Paid:2"},
        // A wild then a pair of Aces that pays nothing: the single wild.
        SallowinLineCase{"WildAceCop", {12, 0, 1, 3, 4}, 2, 12, 1, false, "Line 1 Paid:2"},
        SallowinLineCase{"TwoKings", {6, 6, 0, 1, 3}, 2, 6, 2, false, "Line 1 Paid:2"},
        SallowinLineCase{"TwoSkaters", {8, 8, 0, 1, 3}, 5, 8, 2, false, "Line 1 Paid:5"},
        SallowinLineCase{"TwoAcesPayNothing", {0, 0, 1, 3, 4}, 0, -1, 0, false, ""},
        SallowinLineCase{"CopsThroughAWild", {1, 1, 1, 12, 0}, 75, 1, 4, true, "Line 1 Paid:75"},
        SallowinLineCase{"FiveWilds", {12, 12, 12, 12, 12}, 3000, 12, 5, false, "Line 1 Paid:3,000"},
        SallowinLineCase{"WildsBeforeAScatter", {12, 12, 9, 0, 1}, 10, 12, 2, false, "Line 1 Paid:10"},
        SallowinLineCase{"BonusSymbolsPayNothing", {10, 10, 10, 10, 10}, 0, -1, 0, false, ""},
        // Wild King: two Kings (2) tie with the single wild (2); the tie goes to the Kings.
        SallowinLineCase{"ATieGoesToTheSymbol", {12, 6, 0, 1, 3}, 2, 6, 2, true, "Line 1 Paid:2"},
        SallowinLineCase{"FiveSkaters", {8, 8, 8, 8, 8}, 500, 8, 5, false, "Line 1 Paid:500"}));

// --- scatters ------------------------------------------------------------------------------------------

struct SallowinScatterCase {
    const char* name;
    int scatters;
    int64_t perTotalBet;
};

void PrintTo(const SallowinScatterCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class SallowinScatterTest : public ::testing::TestWithParam<SallowinScatterCase> {};

TEST_P(SallowinScatterTest, PaysTheScattersTimesTheTotalBet) {
    const SallowinScatterCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    std::array<std::array<int, 5>, 3> window{};
    for (auto& row : window)
        row = {3, 4, 5, 3, 4};
    for (int i = 0; i < c.scatters; ++i)
        window[static_cast<size_t>(i % 3)][static_cast<size_t>(i / 3)] = T::SymbolScatter;
    m->SetWindow(window);
    m->SetBetAndLines(1, 20);
    m->ClearWins();
    m->EvaluateScatters();
    EXPECT_EQ(Sum(m->GetWins()), c.perTotalBet * 20);
    if (c.perTotalBet > 0) {
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(m->GetWins()[0].count, c.scatters);
        EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + FormatMoney(static_cast<int>(c.perTotalBet * 20),
                                                                      MoneyFormatUnitsNoSymbol));
    }
}

INSTANTIATE_TEST_SUITE_P(Scatters, SallowinScatterTest,
                         ::testing::Values(SallowinScatterCase{"One", 1, 0}, SallowinScatterCase{"Two", 2, 0},
                                           SallowinScatterCase{"Three", 3, 3}, SallowinScatterCase{"Four", 4, 20},
                                           SallowinScatterCase{"Five", 5, 80}, SallowinScatterCase{"Six", 6, 80},
                                           SallowinScatterCase{"Nine", 9, 80}));

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotSallowinTest, AFixedRealWorldWindowPaysItsLineAndScattersWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    // Stops 11, 28, 19, 12, 1 of the Real World strips show
    //   Jock     Strevan  Wild  Strevan  Sailor
    //   Strevan  Scatter  Cop   Scatter  Skater
    //   Scatter  King     Jock  Ace      Skater
    // Line 12 (rows 2 1 1 1 2): Strevan Strevan Wild Strevan Skater, four Strevans = 100 a credit;
    // three scatters = 3 x the total bet of 20 = 60. No other line has a paying run.
    m->ShowStops({11, 28, 19, 12, 1});
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{5, 2, 12, 2, 7}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{2, 9, 1, 9, 8}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{9, 6, 5, 0, 8}));
    m->SetBetAndLines(2, 20);
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins()[0].line, 11);
    EXPECT_EQ(m->GetWins()[0].amount, 200);
    EXPECT_EQ(m->GetWins()[0].text, "Line 12 Paid:200");
    EXPECT_EQ(m->GetWins()[1].amount, 120);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotSallowinTest, AFixedDreamWorldWindowPaysItsLinesAndScattersWorkedOutByHand) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.moneyWorld = DreamWorld;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    // Stops 28, 27, 28, 10, 11 of the Dream World strips show
    //   Strevan  King     Wild  King     Jock
    //   Scatter  Strevan  Jock  Jock     Strevan
    //   King     Scatter  King  Strevan  Scatter
    // Line 17 (3 1 3 1 3): four Kings = 20; line 20 (1 2 1 2 1): Strevan Strevan Wild Jock, three
    // Strevans = 20; three scatters = 3 x 20 = 60: 100 at one credit a line.
    m->ShowStops({28, 27, 28, 10, 11});
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{2, 6, 12, 6, 5}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{9, 2, 5, 5, 2}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{6, 9, 6, 2, 9}));
    m->SetBetAndLines(1, 20);
    m->ClearWildWinFlag();
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 3u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 17 Paid:20");
    EXPECT_EQ(m->GetWins()[1].text, "Line 20 Paid:20");
    EXPECT_EQ(m->GetWins()[2].text, "Scatter Paid:60");
    EXPECT_EQ(Sum(m->GetWins()), 100);
    EXPECT_TRUE(m->WildWinFlag());
}

// --- triggers ------------------------------------------------------------------------------------------

TEST(VideoSlotSallowinTest, BonusSymbolsOnNoCommonPlayedLineStartNoTour) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    // Reels 1 to 3 in rows 2, 1 and 3: on no line of the twenty.
    m->SetBetAndLines(1, 20);
    m->SetWindow({std::array<int, 5>{3, 10, 5, 4, 5}, std::array<int, 5>{10, 4, 5, 3, 4},
                  std::array<int, 5>{5, 3, 10, 5, 3}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Rows 1, 3 and 1 lie on line 16 (1 3 1 3 1) only: a tour when 16 lines are played, not with 15.
    m->SetWindow({std::array<int, 5>{10, 3, 10, 4, 5}, std::array<int, 5>{3, 4, 5, 3, 4},
                  std::array<int, 5>{5, 10, 3, 5, 3}});
    m->SetBetAndLines(1, 15);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->SetBetAndLines(1, 16);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    // A wild does not stand in for a bonus symbol.
    m->SetBetAndLines(1, 20);
    m->SetWindow({std::array<int, 5>{3, 4, 5, 4, 5}, std::array<int, 5>{10, 12, 10, 3, 4},
                  std::array<int, 5>{5, 3, 3, 5, 3}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotSallowinTest, ThePublicitySymbolInAnyRowOfReelFiveStartsTheAwardWhateverTheLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    for (int row = 0; row < 3; ++row) {
        std::array<std::array<int, 5>, 3> window{};
        for (auto& r : window)
            r = {3, 4, 5, 3, 4};
        window[static_cast<size_t>(row)][4] = T::SymbolPublicity;
        m->SetWindow(window);
        EXPECT_TRUE(m->CheckInGameBonusTrigger()) << row;
        // Elsewhere than reel 5 it starts nothing.
        window[static_cast<size_t>(row)][4] = 4;
        window[static_cast<size_t>(row)][3] = T::SymbolPublicity;
        m->SetWindow(window);
        EXPECT_FALSE(m->CheckInGameBonusTrigger()) << row;
    }
}

TEST(VideoSlotSallowinTest, TheFeatureRecordsReadBonusPaidAndPublicityPaid) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->ShowStops({5, 5, 5, 4, 8});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    const WinRecord bonus = m->MakeFeatureWin(T::SymbolBonus);
    EXPECT_EQ(bonus.kind, WinKindPayline);
    EXPECT_EQ(bonus.line, 0);
    EXPECT_EQ(bonus.count, 3);
    EXPECT_EQ(bonus.text, "Bonus Paid:0");
    const WinRecord publicity = m->MakeFeatureWin(T::SymbolPublicity);
    EXPECT_EQ(publicity.kind, WinKindScatterAnywhere);
    EXPECT_EQ(publicity.line, -1);
    EXPECT_EQ(publicity.symbols, std::vector<int32_t>{T::SymbolPublicity});
    EXPECT_EQ(publicity.text, "Publicity Paid:0");
    EXPECT_TRUE(m->MakeFeatureWin(T::SymbolAce).text.empty());
}

// --- developer outcomes ----------------------------------------------------------------------------------

TEST(VideoSlotSallowinTest, DeveloperOutcomesShowTheirWindows) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.developerMode = true;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Key 1 and B: the city tour, its line paying Cop x3 (line 2) + Fireman x3 (line 3) = 35 a credit.
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetWindow()[1], (std::array<int, 5>{10, 10, 10, 7, 7}));
    EXPECT_EQ(m->GetWindow()[2][3], T::SymbolBonus);
    EXPECT_EQ(m->GetDatesLeft(), 3);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotSallowin::TourPaperFlip);
    // The trigger sounds rose over reels 1 to 3 (reel 4's bonus symbol is off line 1).
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 3);
}

TEST(VideoSlotSallowinTest, DeveloperOutcomeThreeStartsThePublicityAwardAtOnce) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.developerMode = true;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetWindow()[1][4], T::SymbolPublicity);
    for (int r = 0; r < 3; ++r)
        EXPECT_NE(m->GetWindow()[static_cast<size_t>(r)][1], T::SymbolBonus);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotSallowin::PublicityAward);
}

TEST(VideoSlotSallowinTest, TriggerSoundsRiseOnlyWhileTheBonusRunGoesOnAlongALine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    // Bonus symbols on reels 1 and 3 of line 1, reel 2 without: only the first sound.
    m->SetWindow({std::array<int, 5>{3, 4, 5, 4, 5}, std::array<int, 5>{10, 3, 10, 3, 4},
                  std::array<int, 5>{5, 4, 3, 5, 3}});
    for (int reel = 0; reel < 5; ++reel) {
        m->SetReelDueToStop(reel);
        m->PlayReelStopSound(reel);
    }
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 1);
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotSallowinTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (the wilds, scatters and bonus symbols
    // among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<SallowinProbe>(
        1, 20, {{{19, 13, 6, 40}, {19, 13, 24, 0}, {19, 9, 12, 29}}});
}
