// The Callisvane machine's reels and lines: the two strip sets, the line rule and the scatters
// (worked out by hand from the pay table), fixed windows of each world paid line by line, the two
// triggers and the bonus kind's draw, the feature records, the developer outcomes' windows, the
// sounds and the base game's exact payback against a partial walk of the stops.
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/VarnixRandom.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Callisvane/CallisvaneProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using CallisvaneTesting::CallisvaneProbe;
namespace T = VideoSlotCallisvaneTables;

namespace {

using Row = std::array<int, 5>;

int CountOnStrip(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

int64_t SumOf(const std::vector<WinRecord>& wins) {
    int64_t total = 0;
    for (const WinRecord& w : wins)
        total += w.amount;
    return total;
}

} // namespace

TEST(VideoSlotCallisvaneTest, TheHeartStandsOnceOnEachReelFiveStripAtStop15AndNowhereElse) {
    const int wilds[2][5] = {{3, 2, 2, 2, 2}, {3, 5, 5, 5, 4}};
    for (int w = 0; w < 2; ++w)
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolHeart), r == 4 ? 1 : 0) << w << " " << r;
            EXPECT_EQ(CountOnStrip(T::Strips[w][r], T::SymbolWild), wilds[w][r]) << w << " " << r;
        }
    EXPECT_EQ(T::Strips[0][4][15], T::SymbolHeart);
    EXPECT_EQ(T::Strips[1][4][15], T::SymbolHeart);
}

TEST(VideoSlotCallisvaneTest, TheMachineIs25LinesAndSwitchingWorldsLoadsTheOtherStripsWithTheSamePays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 210);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotCallisvane");
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(m->GetFreeSpinsActivatedText(), "Free Spins Activated");
    EXPECT_EQ(m->GetInGameBonusActivatedText(), "In Game Bonus Activated");
    EXPECT_EQ(m->GetExtraFeatureActivatedText(), "In Game Bonus Activated");
    EXPECT_EQ(m->GetBonusGameActivatedText(), "Bonus Game Activated");
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), T::SymbolWild);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetReelStrip(0, 15), T::SymbolPumpkin);
    EXPECT_EQ(m->GetPay(T::SymbolWild, 5), 2500);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 15), T::SymbolWild);
    EXPECT_EQ(m->GetReelStrip(4, 2), T::SymbolWild);
    EXPECT_EQ(m->GetPay(T::SymbolWild, 5), 2500);
    EXPECT_EQ(m->GetPay(T::SymbolPumpkin, 2), 2);
}

// --- one line ------------------------------------------------------------------------------------------

struct CallisvaneLineCase {
    const char* name;
    Row symbols; // line 1 (the middle row), reel 1 first
    int64_t pay; // at one credit a line
    int symbol;
    int count;
    bool wildFlag;
    const char* text;
};

void PrintTo(const CallisvaneLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class CallisvaneLineTest : public ::testing::TestWithParam<CallisvaneLineCase> {};

TEST_P(CallisvaneLineTest, PaysTheLineAsWorkedOutByHand) {
    const CallisvaneLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    // Only line 1 is played; the other rows hold no scatter.
    m->SetWindow({Row{3, 4, 3, 4, 3}, c.symbols, Row{5, 3, 5, 3, 5}});
    m->SetBetAndLines(1, 1);
    m->ClearWildWinFlag();
    m->RunEvaluation();
    EXPECT_EQ(SumOf(m->GetWins()), c.pay);
    if (c.pay > 0) {
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindPayline);
        EXPECT_EQ(win.line, 0);
        EXPECT_EQ(win.symbols.at(0), c.symbol);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.text, c.text);
    } else {
        EXPECT_TRUE(m->GetWins().empty());
    }
    EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CallisvaneLineTest,
    ::testing::Values(
        // Five BlackCats through three wilds (150) beat the three wilds (50).
        CallisvaneLineCase{"WildWildWildBlackCatBlackCat", {11, 11, 11, 0, 0}, 150, 0, 5, true, "Line 1 Paid:150"},
        CallisvaneLineCase{"FiveWilds", {11, 11, 11, 11, 11}, 2500, 11, 5, false, "Line 1 Paid:2,500"},
        // Two wilds pay nothing (pay[Wild][1] is 0) and the run stops at the scatter.
        CallisvaneLineCase{"WildWildScatter", {11, 11, 8, 0, 0}, 0, -1, 0, false, ""},
        CallisvaneLineCase{"AScatterFirstIsNeverALine", {8, 11, 11, 11, 11}, 0, -1, 0, false, ""},
        // A single wild then Bonus symbols: the run stops at the Bonus, one wild pays nothing.
        CallisvaneLineCase{"WildBonusBonus", {11, 9, 9, 9, 9}, 0, -1, 0, false, ""},
        CallisvaneLineCase{"BonusSymbolsPayNothing", {9, 9, 9, 9, 9}, 0, -1, 0, false, ""},
        CallisvaneLineCase{"TwoPumpkins", {7, 7, 0, 1, 3}, 2, 7, 2, false, "Line 1 Paid:2"},
        CallisvaneLineCase{"TwoBlackCatsPayNothing", {0, 0, 1, 3, 4}, 0, -1, 0, false, ""},
        CallisvaneLineCase{"CallisvanesBetweenWilds", {11, 1, 1, 1, 11}, 500, 1, 5, true, "Line 1 Paid:500"},
        // Three wilds (50) beat four Lenores (20); four wilds (250) beat five Pumpkins (100).
        CallisvaneLineCase{"ThreeWildsLenoreBlackCat", {11, 11, 11, 5, 0}, 50, 11, 3, false, "Line 1 Paid:50"},
        CallisvaneLineCase{"FourWildsPumpkin", {11, 11, 11, 11, 7}, 250, 11, 4, false, "Line 1 Paid:250"},
        // Four FallOfUshers (50) tie with three wilds (50): the tie goes to the symbol.
        CallisvaneLineCase{"ATieGoesToTheSymbol", {11, 11, 11, 4, 0}, 50, 4, 4, true, "Line 1 Paid:50"},
        CallisvaneLineCase{"CasksThroughAWild", {3, 11, 3, 9, 3}, 10, 3, 3, true, "Line 1 Paid:10"}));

// --- scatters ------------------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneTest, ScattersPayAnywhereTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t perTotalBet[10] = {0, 0, 0, 3, 20, 100, 100, 100, 100, 100};
    for (int scatters = 0; scatters <= 9; ++scatters) {
        SCOPED_TRACE(scatters);
        std::array<Row, 3> window{};
        for (auto& row : window)
            row = {3, 4, 5, 3, 4};
        for (int i = 0; i < scatters; ++i)
            window[static_cast<size_t>(i % 3)][static_cast<size_t>(i / 3)] = T::SymbolScatter;
        m->SetWindow(window);
        m->SetBetAndLines(2, 25);
        m->ClearWinList();
        m->EvaluateScatters();
        EXPECT_EQ(SumOf(m->GetWins()), perTotalBet[scatters] * 50);
        if (perTotalBet[scatters] > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
            EXPECT_EQ(m->GetWins()[0].count, scatters);
            EXPECT_EQ(m->GetWins()[0].line, -1);
            EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + FormatMoney(static_cast<int>(perTotalBet[scatters] * 50),
                                                                          MoneyFormatUnitsNoSymbol));
        }
    }
}

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneTest, FixedWindowsOfEachWorldPayTheirLinesAndScattersWorkedOutByHand) {
    using Window = CallisvaneProbe::Window;
    std::vector<FiveReelVideoChecks::FixedStopsCase<Window>> cases;
    // Developer outcome 2 (key 1), stops 0 0 0 4 0 in either world:
    //   Callisvane  Callisvane  Callisvane  PitPendulum  Callisvane
    //   Pumpkin     Pumpkin     Pumpkin     Lenore       Pumpkin
    //   Cask        Cask        Cask        Raven        Cask (Dream World: Wild)
    // Line 1 three Pumpkins 5, line 2 three Callisvanes 20, line 3 three Casks 10, lines 18 and 19
    // two Pumpkins 2 each, lines 24 and 25 three Pumpkins 5 each: 49. In the Dream World reel 5's
    // wild lies on lines 3, 5, 6, 24 and 25 after runs already broken by reel 4: no more.
    cases.push_back(
        {RealWorld,
         {0, 0, 0, 4, 0},
         {Row{1, 1, 1, 6, 1}, Row{7, 7, 7, 5, 7}, Row{3, 3, 3, 2, 3}},
         {{0, 7, 3, 5}, {1, 1, 3, 20}, {2, 3, 3, 10}, {17, 7, 2, 2}, {18, 7, 2, 2}, {23, 7, 3, 5}, {24, 7, 3, 5}},
         0,
         49});
    cases.push_back(
        {DreamWorld,
         {0, 0, 0, 4, 0},
         {Row{1, 1, 1, 6, 1}, Row{7, 7, 7, 5, 7}, Row{3, 3, 3, 2, 11}},
         {{0, 7, 3, 5}, {1, 1, 3, 20}, {2, 3, 3, 10}, {17, 7, 2, 2}, {18, 7, 2, 2}, {23, 7, 3, 5}, {24, 7, 3, 5}},
         0,
         49});
    // Real World stops 36 27 32 59 51:
    //   Raven    Scatter  Wild   FallOfUsher  BlackCat
    //   BlackCat Wild     Bonus  Scatter      Lenore
    //   Scatter  BlackCat Pumpkin PitPendulum BlackCat
    // Line 18 (2 2 1 2 2): BlackCat Wild Wild Scatter: three BlackCats 5; line 20 (1 2 1 2 1): Raven
    // Wild Wild Scatter: three Ravens 20; three scatters 3 x 25 = 75: 100.
    cases.push_back({RealWorld,
                     {36, 27, 32, 59, 51},
                     {Row{2, 8, 11, 4, 0}, Row{0, 11, 9, 8, 5}, Row{8, 0, 7, 6, 0}},
                     {{17, 0, 3, 5}, {19, 2, 3, 20}},
                     75,
                     100});
    // Dream World stops 46 37 31 26 26:
    //   BlackCat BlackCat Pumpkin BlackCat BlackCat
    //   Callisvane Scatter Wild   Scatter  Scatter
    //   Bonus    Raven    Bonus   Wild     Wild
    // Line 6 (1 1 2 3 3): BlackCat BlackCat Wild Wild Wild: five BlackCats 150; line 10 (1 1 2 1 1):
    // BlackCat BlackCat Wild BlackCat BlackCat: 150; three scatters 75: 375.
    cases.push_back({DreamWorld,
                     {46, 37, 31, 26, 26},
                     {Row{0, 0, 7, 0, 0}, Row{1, 8, 11, 8, 8}, Row{9, 2, 9, 11, 11}},
                     {{5, 0, 5, 150}, {9, 0, 5, 150}},
                     75,
                     375});
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    // The first two pay no scatter, so their wins are the lines alone.
    options.scatterRecordLast = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<CallisvaneProbe>(25, {cases[0], cases[1]}, options);
    options.scatterRecordLast = true;
    FiveReelVideoChecks::ExpectFixedStopsPay<CallisvaneProbe>(25, {cases[2], cases[3]}, options);
}

// --- triggers ------------------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneTest, ThreeOrMoreBonusSymbolsAlongALineFromReelOneStartTheBonusAndPickItsRow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    // A wild does not stand in for a Bonus: Wild Bonus Bonus starts nothing.
    m->SetWindow({Row{3, 4, 5, 4, 5}, Row{11, 9, 9, 3, 4}, Row{5, 3, 3, 5, 3}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Bonus symbols on reels 1 to 3 in rows 2, 1 and 3: on no line of the 25.
    m->SetWindow({Row{3, 9, 5, 4, 5}, Row{9, 4, 5, 3, 4}, Row{5, 3, 9, 5, 3}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Runs of 3, 4 and 5 along line 1: prize rows 0, 1 and 2.
    for (int run = 3; run <= 5; ++run) {
        Row middle{3, 4, 5, 3, 4};
        for (int r = 0; r < run; ++r)
            middle[static_cast<size_t>(r)] = T::SymbolBonus;
        m->SetWindow({Row{3, 4, 5, 4, 5}, middle, Row{5, 3, 3, 5, 3}});
        ASSERT_TRUE(m->CheckBonusGameTrigger()) << run;
        EXPECT_EQ(m->GetRavenPrizeRow(), run - 3);
        EXPECT_EQ(m->GetPitPrizeRow(), run - 3);
        const WinRecord record = m->MakeFeatureWin(T::SymbolBonus);
        EXPECT_EQ(record.kind, WinKindPayline);
        EXPECT_EQ(record.line, 0);
        EXPECT_EQ(record.count, run);
        EXPECT_EQ(record.text, "Bonus Paid:0");
    }
    // Rows 1, 3 and 1 lie on line 16 (1 3 1 3 1) only: a trigger with 16 lines played, not with 15.
    m->SetWindow({Row{9, 3, 9, 4, 5}, Row{3, 4, 5, 3, 4}, Row{5, 9, 3, 5, 3}});
    m->SetBetAndLines(1, 15);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->SetBetAndLines(1, 16);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotCallisvaneTest, TheTriggerDrawsRavenOrPitFromTheGeneratorAndTheSymbolSoundFollowsIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow({Row{3, 4, 5, 4, 5}, Row{9, 9, 9, 3, 4}, Row{5, 3, 3, 5, 3}});
    SeedRandom(4242u);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 40; ++i)
        draws.push_back(RandomUInt32() & 1u);
    SeedRandom(4242u);
    int pits = 0;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(m->CheckBonusGameTrigger());
        EXPECT_EQ(m->GetBonusKind(), static_cast<int32_t>(draws[static_cast<size_t>(i)])) << i;
        pits += m->GetBonusKind();
        const std::string sound = m->GetFeatureSymbolSoundName(T::SymbolBonus);
        EXPECT_EQ(sound, std::string(VideoSlotCallisvane::SoundFolder) +
                             (m->GetBonusKind() == 1 ? "CallisvanePendulumBonus.ogg" : "CallisvaneRavenBonus.ogg"));
    }
    EXPECT_GT(pits, 5);
    EXPECT_LT(pits, 35);
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolHeart),
              std::string(VideoSlotCallisvane::SoundFolder) + "CallisvaneTellTaleHeartBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolBlackCat), "");
}

TEST(VideoSlotCallisvaneTest, TheHeartInAnyRowOfReelFiveStartsTheHeartFeatureAndNowhereElse) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    for (int row = 0; row < 3; ++row) {
        std::array<Row, 3> window{};
        for (auto& r : window)
            r = {3, 4, 5, 3, 4};
        window[static_cast<size_t>(row)][4] = T::SymbolHeart;
        m->SetWindow(window);
        EXPECT_TRUE(m->CheckInGameBonusTrigger()) << row;
        window[static_cast<size_t>(row)][4] = 4;
        window[static_cast<size_t>(row)][3] = T::SymbolHeart;
        m->SetWindow(window);
        EXPECT_FALSE(m->CheckInGameBonusTrigger()) << row;
    }
    const WinRecord heart = m->MakeFeatureWin(T::SymbolHeart);
    EXPECT_EQ(heart.kind, WinKindScatterAnywhere);
    EXPECT_EQ(heart.line, -1);
    EXPECT_EQ(heart.count, 0);
    EXPECT_EQ(heart.amount, 0);
    EXPECT_EQ(heart.text, "In Game Bonus Paid:0");
    EXPECT_TRUE(m->MakeFeatureWin(T::SymbolBlackCat).text.empty());
}

// --- developer outcomes ----------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneTest, DeveloperOutcomesStopTheReelsTheyFix) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    struct Outcome {
        int key;
        std::array<int, 5> stops; // -1: drawn
    };
    const Outcome outcomes[3] = {
        {OIS::KC_1, {0, 0, 0, 4, 0}}, {OIS::KC_2, {4, 2, 4, -1, 4}}, {OIS::KC_3, {3, 0, 3, 0, -1}}};
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.key);
        ASSERT_TRUE(driver.ReleaseKey(o.key));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        ASSERT_TRUE(driver.WaitForIdle());
        for (int r = 0; r < 5; ++r) {
            if (o.stops[static_cast<size_t>(r)] < 0) continue;
            EXPECT_EQ(m->GetWindow()[0][static_cast<size_t>(r)], T::Strips[0][r][o.stops[static_cast<size_t>(r)]]) << r;
        }
    }
}

// --- sounds ----------------------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneTest, TriggerSoundsRiseOnlyWhileTheBonusRunGoesOnFromReelOne) {
    struct Case {
        std::array<Row, 3> window;
        int sounds;
    };
    const Case cases[3] = {
        // The run breaks at reel 3: two sounds.
        {{Row{3, 4, 5, 4, 5}, Row{9, 9, 3, 9, 4}, Row{5, 3, 5, 5, 3}}, 2},
        // A Bonus on reel 2 without one on reel 1: none.
        {{Row{3, 4, 5, 4, 5}, Row{4, 9, 9, 3, 4}, Row{5, 3, 3, 5, 3}}, 0},
        // Five along line 1: five.
        {{Row{3, 4, 5, 4, 5}, Row{9, 9, 9, 9, 9}, Row{5, 3, 3, 5, 3}}, 5},
    };
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->SetWindow(c.window);
        for (int reel = 0; reel < 5; ++reel) {
            m->SetReelDueToStop(reel);
            m->PlayReelStopSound(reel);
        }
        EXPECT_EQ(m->GetFeatureStopSoundCount(), c.sounds);
    }
}

TEST(VideoSlotCallisvaneTest, TheLargestWinChoosesItsSymbolsSoundAndABonusRecordAloneNone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotCallisvane::SoundFolder;
    m->SetBetAndLines(1, 25);
    m->SetWindow({Row{3, 4, 5, 4, 5}, Row{9, 9, 9, 3, 4}, Row{5, 3, 3, 5, 3}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->ClearWinList();
    m->SetBonusTotal(500);
    m->AddWin(m->MakeFeatureWin(T::SymbolBonus));
    EXPECT_EQ(m->GetWinSoundName(), "");
    // Three FallOfUshers (15) on line 1 beside a scatter pay of 75: the scatter's sound.
    m->SetWindow({Row{8, 3, 5, 3, 8}, Row{4, 4, 4, 3, 5}, Row{5, 3, 8, 5, 3}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "CallisvaneScatter.ogg");
    // Five wilds on line 1: the wild's own sound, and the separate wild sound is cleared.
    m->SetWindow({Row{3, 4, 5, 4, 5}, Row{11, 11, 11, 11, 11}, Row{5, 3, 3, 5, 3}});
    m->RunEvaluation();
    m->AddWin(m->MakeFeatureWin(T::SymbolBonus));
    EXPECT_EQ(m->GetWinSoundName(), folder + "CallisvaneWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->SetWindow({Row{3, 4, 5, 4, 5}, Row{4, 11, 4, 3, 5}, Row{5, 3, 3, 5, 3}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "CallisvaneFallofUsher.ogg");
    EXPECT_TRUE(m->WildWinFlag());
}

TEST(VideoSlotCallisvaneTest, EachReelStopNameDrawsAFreshVariantAndTheOtherNamesAreFixed) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotCallisvane::SoundFolder;
    SeedRandom(99u);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 30; ++i)
        draws.push_back(RandomUInt32() % 5 + 1);
    SeedRandom(99u);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        const std::string name = m->GetSoundName(2);
        EXPECT_EQ(name, folder + "CallisvaneReelStop" + std::to_string(draws[static_cast<size_t>(i)]) + ".ogg");
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(m->GetSoundName(0), folder + "CallisvaneIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "CallisvaneLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(3), folder + "CallisvaneSmallJack.ogg");
    EXPECT_EQ(m->GetSoundName(4), folder + "CallisvaneLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "CallisvaneStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "CallisvaneWild.ogg");
}

TEST(VideoSlotCallisvaneTest, TheStingerTierFollowsTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotCallisvane::SoundFolder;
    struct Tier {
        int64_t win; // at a total bet of 25
        const char* loop;
        const char* end;
        double loopMs;
    };
    const Tier tiers[6] = {
        {25 * 24 + 24, "CallisvaneCounterLoop.ogg", "CallisvaneCounterEnd.ogg", 500.0},
        {25 * 25, "CallisvaneSmallJackLoop.ogg", "CallisvaneSmallJackStinger.ogg", 375.0},
        {25 * 99 + 24, "CallisvaneSmallJackLoop.ogg", "CallisvaneSmallJackStinger.ogg", 375.0},
        {25 * 100, "CallisvaneLargeJackLoop.ogg", "CallisvaneLargeJackStinger.ogg", 375.0},
        {1, "CallisvaneCounterLoop.ogg", "CallisvaneCounterEnd.ogg", 500.0},
        {25 * 4000, "CallisvaneLargeJackLoop.ogg", "CallisvaneLargeJackStinger.ogg", 375.0},
    };
    m->SetBetAndLines(1, 25);
    for (const Tier& t : tiers) {
        SCOPED_TRACE(t.win);
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + t.loop);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + t.end);
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, t.loopMs);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, scatters, Bonus symbols and the
    // heart among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<CallisvaneProbe>(
        1, 25, {{{28, 38, 24, 13}, {24, 27, 32, 15}, {28, 27, 15, 2}}});
}
