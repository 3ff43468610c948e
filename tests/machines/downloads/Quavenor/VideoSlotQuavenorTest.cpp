// The Quavenor machine's reels and lines: the two strip sets, the line rule with the wild's own row
// and the scatters (worked out by hand from the pay table), a fixed window of each world paid line by
// line, the two triggers, the feature records, the developer outcomes and the base game's exact
// payback against a partial walk of the stops.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace QuavenorTesting;

namespace {

int CountOnStrip(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

} // namespace

TEST(VideoSlotQuavenorTest, TheStripsHoldEachWorldsCountsAndTheTriggerOnlyAtReelFiveStop52) {
    const int wilds[2][5] = {{1, 2, 2, 1, 1}, {4, 4, 4, 4, 4}};
    const int scatters[2][5] = {{3, 3, 2, 2, 3}, {3, 3, 3, 3, 3}};
    const int bonus[5] = {6, 7, 6, 10, 11};
    const int badOne[2][5] = {{5, 5, 5, 5, 4}, {6, 6, 6, 5, 4}};
    const int badTwo[2][5] = {{6, 6, 5, 4, 4}, {6, 6, 6, 4, 4}};
    for (int w = 0; w < 2; ++w)
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(std::to_string(w) + " " + std::to_string(r));
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolWild), wilds[w][r]);
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolScatter), scatters[w][r]);
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolBonus), bonus[r]);
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolBadCockOne), badOne[w][r]);
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolBadCockTwo), badTwo[w][r]);
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolInGameTrigger), r == 4 ? 1 : 0);
        }
    EXPECT_EQ(T::Strips[0][4][52], T::SymbolInGameTrigger);
    EXPECT_EQ(T::Strips[1][4][52], T::SymbolInGameTrigger);
}

TEST(VideoSlotQuavenorTest, TheMachineIsFifteenLinesOfThreeRowsAndSwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 15);
    EXPECT_EQ(m->GetPaylines().size(), 15u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 105);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotQuavenor");
    EXPECT_EQ(m->GetFeatureState(), VideoSlotQuavenor::FeatureIdle);
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 12) << s;
        EXPECT_EQ(m->IsScatter(s), s == 9) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 11) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 10) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), 12);
    EXPECT_EQ(m->GetReelStrip(0, 11), T::SymbolTicket);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 11), T::SymbolWild);
}

// --- one line ------------------------------------------------------------------------------------------

struct QuavenorLineCase {
    const char* name;
    std::array<int, 5> symbols; // line 1 (the middle row), reel 1 first
    int64_t pay;                // at one credit a line
    int symbol;
    int count;
    bool wildFlag;
};

void PrintTo(const QuavenorLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class QuavenorLineTest : public ::testing::TestWithParam<QuavenorLineCase> {};

TEST_P(QuavenorLineTest, PaysTheLineAsWorkedOutByHandAtEveryBet) {
    const QuavenorLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    for (int bet : {1, 3, 5}) {
        SCOPED_TRACE(bet);
        FiveReelVideoProbe<VideoSlotQuavenor>::Window window = QuietWindow();
        window[1] = c.symbols;
        m->SetWindow(window);
        m->SetBetAndLines(bet, 1);
        m->ClearWildWinFlag();
        m->RunEvaluation();
        EXPECT_EQ(SumOf(m->GetWins()), c.pay * bet);
        if (c.pay > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindPayline);
            EXPECT_EQ(win.line, 0);
            EXPECT_EQ(win.symbols.at(0), c.symbol);
            EXPECT_EQ(win.count, c.count);
            EXPECT_EQ(win.text, "Line 1 Paid:" + FormatMoney(static_cast<int>(c.pay * bet), MoneyFormatUnitsNoSymbol));
        } else {
            EXPECT_TRUE(m->GetWins().empty());
        }
        EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, QuavenorLineTest,
                         ::testing::Values(
                             // The wild's row pays from one: 2 against a Hen pair that pays nothing.
                             QuavenorLineCase{"ALoneWild", {12, 4, 5, 6, 7}, 2, 12, 1, false},
                             // Siesta three, 5, ties two wilds, 5: the tie goes to the Siesta, with the wild's help.
                             QuavenorLineCase{"WildWildSiestaHenHen", {12, 12, 8, 4, 4}, 5, 8, 3, true},
                             QuavenorLineCase{"WildGoodCockGoodCockPrizePrize", {12, 3, 3, 7, 7}, 40, 3, 3, true},
                             // Five GoodCocks, 500, beat three wilds, 60.
                             QuavenorLineCase{"ThreeWildsGoodCockGoodCock", {12, 12, 12, 3, 3}, 500, 3, 5, true},
                             QuavenorLineCase{"FiveWilds", {12, 12, 12, 12, 12}, 3000, 12, 5, false},
                             QuavenorLineCase{"FourWildsHen", {12, 12, 12, 12, 4}, 1000, 12, 4, false},
                             // The InGameTrigger becomes the run's symbol and pays nothing: the wild's own 2.
                             QuavenorLineCase{"AWildThenTheInGameTrigger", {12, 10, 4, 5, 6}, 2, 12, 1, false},
                             QuavenorLineCase{"AWildThenAScatter", {12, 9, 4, 5, 6}, 2, 12, 1, false},
                             QuavenorLineCase{"AWildThenBonusSymbols", {12, 11, 11, 11, 4}, 2, 12, 1, false},
                             QuavenorLineCase{"TwoGoodCocks", {3, 3, 4, 5, 6}, 5, 3, 2, false},
                             QuavenorLineCase{"TwoAnnouncersPayNothing", {0, 0, 4, 5, 6}, 0, -1, 0, false},
                             QuavenorLineCase{"FiveBadCockOnes", {1, 1, 1, 1, 1}, 400, 1, 5, false},
                             QuavenorLineCase{"BadCockTwoThroughAWild", {2, 12, 2, 2, 6}, 100, 2, 4, true},
                             QuavenorLineCase{"ThreeBonusSymbols", {11, 11, 11, 4, 5}, 0, -1, 0, false},
                             QuavenorLineCase{"AScatterStartsNoLine", {9, 12, 4, 5, 6}, 0, -1, 0, false}));

// --- scatters ----------------------------------------------------------------------------------------------

struct QuavenorScatterCase {
    const char* name;
    int scatters;
    int64_t perTotalBet;
};

void PrintTo(const QuavenorScatterCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class QuavenorScatterTest : public ::testing::TestWithParam<QuavenorScatterCase> {};

TEST_P(QuavenorScatterTest, PaysTheScattersTimesTheTotalBet) {
    const QuavenorScatterCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoProbe<VideoSlotQuavenor>::Window window = QuietWindow();
    for (int i = 0; i < c.scatters; ++i)
        window[static_cast<size_t>(i % 3)][static_cast<size_t>((i / 3) * 2)] = T::SymbolScatter;
    m->SetWindow(window);
    m->SetBetAndLines(2, 15);
    m->ClearWinList();
    m->EvaluateScatters();
    EXPECT_EQ(SumOf(m->GetWins()), c.perTotalBet * 30);
    if (c.perTotalBet > 0) {
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(m->GetWins()[0].line, -1);
        EXPECT_EQ(m->GetWins()[0].count, c.scatters);
        EXPECT_EQ(m->GetWins()[0].symbols, std::vector<int32_t>{T::SymbolScatter});
        EXPECT_EQ(m->GetWins()[0].text,
                  "Scatter Paid:" + FormatMoney(static_cast<int>(c.perTotalBet * 30), MoneyFormatUnitsNoSymbol));
    } else {
        EXPECT_TRUE(m->GetWins().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Scatters, QuavenorScatterTest,
                         ::testing::Values(QuavenorScatterCase{"None", 0, 0}, QuavenorScatterCase{"One", 1, 0},
                                           QuavenorScatterCase{"Two", 2, 2}, QuavenorScatterCase{"Three", 3, 5},
                                           QuavenorScatterCase{"Four", 4, 10}, QuavenorScatterCase{"Five", 5, 50},
                                           QuavenorScatterCase{"SixPayAsFive", 6, 50},
                                           QuavenorScatterCase{"NinePayAsFive", 9, 50}));

// --- fixed windows ---------------------------------------------------------------------------------------------

// Stops 10 on every reel. Real World: BadCockTwo x3, Bonus, Bonus / Ticket x5 / Wild x3, Announcer x2.
// Lines at one credit: 1 Ticket five 150; 2 BadCockTwo three 15; 3 three wilds and two Announcers as five
// Announcers 250; 5 Wild, Ticket, BadCockTwo: the lone wild 2; 7 Wild Wild Ticket (Bonus) Ticket three 10;
// 9 Ticket Wild Ticket 10; 11 Wild Wild Ticket 10; 13 Ticket Wild Wild 10; 15 Wild Ticket Ticket Ticket 20.
// Dream World: the middle row reads Wild, Ticket, Wild, Ticket, Ticket: 1 pays 150; 2 15; 3 250; 5 2;
// 6 BadCockTwo BadCockTwo Wild 15; 7 and 9 three wilds before a Bonus 60 each; 8, 10 and 12 BadCockTwo
// three through a wild 15 each; 11 three wilds then two Announcers 250; 13 three wilds then Announcer
// four (50) pays the wilds' 60; 15 Ticket four through wilds 20.
TEST(VideoSlotQuavenorTest, AFixedWindowOfEachWorldPaysItsLinesWorkedOutByHand) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<QuavenorProbe>();
        ASSERT_TRUE(driver.Load());
        m->ShowStops({10, 10, 10, 10, 10});
        const int w = world == DreamWorld ? 12 : 5;
        ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{2, 2, 2, 11, 11}));
        ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{w, 5, w, 5, 5}));
        ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{12, 12, 12, 0, 0}));
        m->SetBetAndLines(1, 15);
        m->ClearWildWinFlag();
        EXPECT_EQ(m->RunEvaluation(), world == DreamWorld ? 927 : 477);
        std::vector<std::string> texts;
        for (const WinRecord& win : m->GetWins())
            texts.push_back(win.text);
        if (world == DreamWorld)
            EXPECT_EQ(texts,
                      (std::vector<std::string>{"Line 1 Paid:150", "Line 2 Paid:15", "Line 3 Paid:250", "Line 5 Paid:2",
                                                "Line 6 Paid:15", "Line 7 Paid:60", "Line 8 Paid:15", "Line 9 Paid:60",
                                                "Line 10 Paid:15", "Line 11 Paid:250", "Line 12 Paid:15",
                                                "Line 13 Paid:60", "Line 15 Paid:20"}));
        else
            EXPECT_EQ(texts, (std::vector<std::string>{"Line 1 Paid:150", "Line 2 Paid:15", "Line 3 Paid:250",
                                                       "Line 5 Paid:2", "Line 7 Paid:10", "Line 9 Paid:10",
                                                       "Line 11 Paid:10", "Line 13 Paid:10", "Line 15 Paid:20"}));
        EXPECT_TRUE(m->WildWinFlag());
        EXPECT_FALSE(m->CheckBonusGameTrigger());
        EXPECT_FALSE(m->CheckInGameBonusTrigger());
    }
}

// Outcome 2 stops every reel on 5: Announcer x5 on line 2 (250), Bonus x5 on line 1, GoodCock x5 on
// line 3 (500), GoodCock pairs on lines 7 and 11 (5 each): 760 at one credit, in both worlds.
TEST(VideoSlotQuavenorTest, OutcomeTwoShowsTheBonusAtStopSixOfEveryReelAndThreeTheTriggerAtReelFiveStop52) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<QuavenorProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetForcedOutcome(2);
        FiveReelVideoProbe<VideoSlotQuavenor>::Stops stops{};
        for (int r = 0; r < 5; ++r) {
            stops[static_cast<size_t>(r)] = m->VideoSlotQuavenor::GetForcedStop(r);
            EXPECT_EQ(stops[static_cast<size_t>(r)], 5);
        }
        m->ShowStops(stops);
        EXPECT_EQ(m->GetWindow()[1], (std::array<int, 5>{11, 11, 11, 11, 11}));
        m->SetBetAndLines(1, 15);
        EXPECT_EQ(m->RunEvaluation(), 760);
        EXPECT_TRUE(m->CheckBonusGameTrigger());
        EXPECT_EQ(m->MakeFeatureWin(T::SymbolBonus).count, 5);
        m->SetForcedOutcome(3);
        for (int r = 0; r < 5; ++r)
            stops[static_cast<size_t>(r)] = m->VideoSlotQuavenor::GetForcedStop(r);
        EXPECT_EQ(stops[0], 1);
        EXPECT_EQ(stops[1], 10);
        EXPECT_EQ(stops[2], 1);
        EXPECT_EQ(stops[4], 52);
        m->ShowStops(stops);
        EXPECT_EQ(m->GetWindow()[0][4], T::SymbolInGameTrigger);
        // BadCockOne, BadCockTwo and BadCockOne in row 1 of reels 1 to 3.
        EXPECT_TRUE(m->CheckInGameBonusTrigger());
        m->SetForcedOutcome(4);
        EXPECT_EQ(m->VideoSlotQuavenor::GetForcedStop(0), 3);
        EXPECT_EQ(m->VideoSlotQuavenor::GetForcedStop(1), 0);
        EXPECT_EQ(m->VideoSlotQuavenor::GetForcedStop(2), 3);
        EXPECT_EQ(m->VideoSlotQuavenor::GetForcedStop(3), 0);
    }
}

// The shared fixed-stops check, worked by hand from the strips and the pay table (at 1 credit on 15 lines).
// Stops 13 show a scatter on every reel's top row (five: 50 x 15 = 750) and five BadCockOnes on the bottom
// row (line 3, 400). Real World: line 1 five Siestas, 50. Dream World: the middle row breaks at reel 2
// (BadCockOne) and pays nothing.
TEST(VideoSlotQuavenorTest, FixedStopsPayTheirHandWorkedLinesAndScattersInEachWorld) {
    using Window = FiveReelVideoProbe<VideoSlotQuavenor>::Window;
    using Case = FiveReelVideoChecks::FixedStopsCase<Window>;
    FiveReelVideoChecks::FixedStopsOptions scatters;
    scatters.bonusGameTrigger = false;
    scatters.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<QuavenorProbe>(
        15,
        {Case{RealWorld,
              {13, 13, 13, 13, 13},
              Window{std::array<int, 5>{9, 9, 9, 9, 9}, std::array<int, 5>{8, 8, 8, 8, 8},
                     std::array<int, 5>{1, 1, 1, 1, 1}},
              {{0, 8, 5, 50}, {2, 1, 5, 400}},
              750,
              1200},
         Case{DreamWorld,
              {13, 13, 13, 13, 13},
              Window{std::array<int, 5>{9, 9, 9, 9, 9}, std::array<int, 5>{8, 1, 8, 8, 12},
                     std::array<int, 5>{1, 1, 1, 1, 1}},
              {{2, 1, 5, 400}},
              750,
              1150}},
        scatters);
    // Outcome 2's stops (5 on every reel) show the same window in both worlds: Bonus on line 1 (the
    // round's trigger, no pay), five Announcers on line 2 (250), five GoodCocks on line 3 (500), two
    // GoodCocks on lines 7 and 11 (5 each); no scatter.
    FiveReelVideoChecks::FixedStopsOptions bonus;
    bonus.scatterRecordLast = false;
    bonus.bonusGameTrigger = true;
    bonus.inGameBonusTrigger = false;
    const Window five{std::array<int, 5>{0, 0, 0, 0, 0}, std::array<int, 5>{11, 11, 11, 11, 11},
                      std::array<int, 5>{3, 3, 3, 3, 3}};
    const std::vector<FiveReelVideoChecks::ExpectedLineWin> fiveLines{
        {1, 0, 5, 250}, {2, 3, 5, 500}, {6, 3, 2, 5}, {10, 3, 2, 5}};
    FiveReelVideoChecks::ExpectFixedStopsPay<QuavenorProbe>(
        15,
        {Case{RealWorld, {5, 5, 5, 5, 5}, five, fiveLines, 0, 760},
         Case{DreamWorld, {5, 5, 5, 5, 5}, five, fiveLines, 0, 760}},
        bonus);
}

// --- triggers -----------------------------------------------------------------------------------------------------

TEST(VideoSlotQuavenorTest, ThreeBonusSymbolsStartTheRoundOnlyOnAPlayedLineAndWithoutAWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoProbe<VideoSlotQuavenor>::Window window = QuietWindow();
    // Bonus symbols along the top row: line 2.
    window[0] = {11, 11, 11, 7, 4};
    m->SetWindow(window);
    m->SetBetAndLines(1, 1);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->SetBetAndLines(1, 2);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    // A wild does not complete the run.
    window[0] = {11, 11, 12, 7, 4};
    m->SetWindow(window);
    m->SetBetAndLines(1, 15);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    window[0] = {4, 11, 11, 11, 11};
    m->SetWindow(window);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotQuavenorTest, TheInGameTriggerOnReelFiveNeedsThreeBadCocksAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    FiveReelVideoProbe<VideoSlotQuavenor>::Window window = QuietWindow();
    window[2][4] = T::SymbolInGameTrigger;
    window[0][0] = T::SymbolBadCockOne;
    window[1][3] = T::SymbolBadCockTwo;
    m->SetWindow(window);
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "two bad cocks";
    for (const auto& cell : {std::array<int, 2>{2, 1}, std::array<int, 2>{0, 4}, std::array<int, 2>{1, 0}}) {
        FiveReelVideoProbe<VideoSlotQuavenor>::Window three = window;
        three[static_cast<size_t>(cell[0])][static_cast<size_t>(cell[1])] =
            cell[1] % 2 == 0 ? T::SymbolBadCockTwo : T::SymbolBadCockOne;
        m->SetWindow(three);
        EXPECT_TRUE(m->CheckInGameBonusTrigger()) << cell[0] << " " << cell[1];
    }
    // The same three bad cocks with the trigger on reel 4 instead.
    window[2][4] = 5;
    window[2][3] = T::SymbolInGameTrigger;
    window[2][1] = T::SymbolBadCockOne;
    m->SetWindow(window);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotQuavenorTest, TheFeatureRecordsReadBonusPaidOnTheTriggerLineAndInGameBonusPaidLightingTheBadCocks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    FiveReelVideoProbe<VideoSlotQuavenor>::Window window = QuietWindow();
    window[2] = {11, 11, 11, 11, 6};
    m->SetWindow(window);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    const WinRecord trigger = m->MakeFeatureWin(T::SymbolBonus);
    EXPECT_EQ(trigger.kind, WinKindPayline);
    EXPECT_EQ(trigger.line, 2);
    EXPECT_EQ(trigger.count, 4);
    EXPECT_EQ(trigger.symbols, std::vector<int32_t>{T::SymbolBonus});
    EXPECT_EQ(trigger.text, "Bonus Paid:0");
    m->SetBonusTotal(1350);
    EXPECT_EQ(m->MakeFeatureWin(T::SymbolBonus).text, "Bonus Paid:1,350");
    EXPECT_EQ(m->MakeFeatureWin(T::SymbolBonus).amount, 1350);
    const WinRecord inGame = m->MakeFeatureWin(T::SymbolInGameTrigger);
    EXPECT_EQ(inGame.kind, WinKindScatterAnywhere);
    EXPECT_EQ(inGame.line, -1);
    EXPECT_EQ(inGame.count, 0);
    EXPECT_EQ(inGame.symbols, (std::vector<int32_t>{10, 1, 2}));
    EXPECT_EQ(inGame.text, "In Game Bonus Paid:0");
    EXPECT_TRUE(m->MakeFeatureWin(T::SymbolHen).text.empty());
    EXPECT_TRUE(m->MakeFeatureWin(T::SymbolHen).symbols.empty());
}

TEST(VideoSlotQuavenorTest, TheWinSoundIsTheLargestCandidatesAndAWildWinSilencesTheWildSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotQuavenor::SoundFolder;
    m->SetBetAndLines(1, 3);
    FiveReelVideoProbe<VideoSlotQuavenor>::Window window = QuietWindow();
    window[1] = {12, 12, 12, 3, 3}; // GoodCock five through wilds, 500
    window[0] = {7, 7, 7, 7, 7};    // Prize five, 150: never a candidate
    m->SetWindow(window);
    m->ClearWildWinFlag();
    m->RunEvaluation();
    const std::string sound = m->GetWinSoundName();
    EXPECT_EQ(sound.rfind(folder + "QuavenorGoodCock", 0), 0u) << sound;
    EXPECT_TRUE(m->WildWinFlag());
    window[1] = {12, 12, 12, 12, 12};
    m->SetWindow(window);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "QuavenorWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    // The largest win a Prize line: no candidate pays, no sound.
    window[1] = QuietWindow()[1];
    m->SetWindow(window);
    m->RunEvaluation();
    ASSERT_EQ(SumOf(m->GetWins()), 150);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

// --- payback ----------------------------------------------------------------------------------------------

TEST(VideoSlotQuavenorTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, scatters, Bonus symbols and the
    // InGameTrigger among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<QuavenorProbe>(
        1, 15, {{{11, 12, 28, 44}, {11, 43, 44, 5}, {51, 52, 12, 58}}});
}
