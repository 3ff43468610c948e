// The Haverel machine's base: construction without a window, its symbols, pay table and strips of both
// money worlds (main and bonus), the developer outcomes, the line rule as a table of cases, the
// scatters, the bonus trigger, a window of each world paid line by line, and the exact payback against
// a partial walk.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/HaverelRemastered/HaverelRemasteredProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace HaverelRemasteredTesting {

constexpr int Ap = T::SymbolApple;
constexpr int Kw = T::SymbolKiwi;
constexpr int Le = T::SymbolLemon;
constexpr int Li = T::SymbolLime;
constexpr int Me = T::SymbolMelon;
constexpr int Pi = T::SymbolPineapple;
constexpr int St = T::SymbolStrawberry;
constexpr int Wa = T::SymbolWatermelon;
constexpr int Sc = T::SymbolScatter;
constexpr int Bo = T::SymbolBonus;

} // namespace HaverelRemasteredTesting

using namespace HaverelRemasteredTesting;

TEST(VideoSlotHaverelRemasteredTest, BuildsWithoutAWindowWithTwentyLinesAndThreePages) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 111);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotHaverelRemastered");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetBonusState(), VideoSlotHaverelRemastered::BonusIdle);
    EXPECT_EQ(m->GetPickedFruitSymbol(), 16);
    EXPECT_EQ(m->GetPointedFruit(), -1);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    ASSERT_EQ(m->GetPaylines().size(), 20u);
}

TEST(VideoSlotHaverelRemasteredTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    for (int s = 0; s < 17; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 15) << s;
        EXPECT_EQ(m->IsScatter(s), s == 8) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 9) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 15);
    EXPECT_EQ(m->GetScatterSymbol(), 8);
    EXPECT_EQ(m->GetInGameBonusSymbol(), 9);
    EXPECT_EQ(m->GetJackpotSymbol(), 5);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    const std::vector<std::pair<int, std::array<int, 5>>> pays = {
        {0, {0, 0, 25, 75, 200}},    {1, {0, 0, 25, 100, 200}}, {2, {0, 0, 50, 1000, 2000}},
        {3, {0, 0, 50, 1000, 2000}}, {4, {0, 10, 15, 50, 150}}, {5, {2, 5, 100, 1000, 2000}},
        {6, {0, 0, 20, 50, 200}},    {7, {0, 5, 10, 40, 150}},  {8, {0, 0, 3, 25, 100}}};
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            int expected = 0;
            for (const auto& p : pays)
                if (p.first == s) expected = p.second[static_cast<size_t>(c - 1)];
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

// Stops typed from the strips, the ten that tell the worlds' main strips apart, the bonus symbols'
// reels, and the bonus strips (only fruits 10..14 and the bonus symbol; two more bonus symbols in the
// Dream World).
TEST(VideoSlotHaverelRemasteredTest, MainAndBonusStripsOfBothWorlds) {
    struct Stop {
        int reel, stop, real, dream;
    };
    const std::vector<Stop> main = {{1, 0, 5, 5},  {1, 32, 1, 5}, {1, 45, 6, 5}, {1, 63, 6, 6}, {2, 3, 9, 9},
                                    {2, 20, 6, 4}, {2, 27, 6, 5}, {2, 29, 6, 4}, {2, 30, 0, 5}, {2, 36, 6, 9},
                                    {3, 33, 4, 9}, {3, 61, 0, 9}, {3, 55, 9, 9}, {4, 20, 6, 5}, {4, 58, 6, 6},
                                    {5, 13, 8, 8}, {5, 63, 2, 2}};
    const std::vector<Stop> bonus = {{1, 3, 9, 9},   {1, 0, 10, 10}, {2, 14, 9, 9}, {2, 29, 12, 9},  {3, 55, 9, 9},
                                     {4, 32, 13, 9}, {4, 58, 9, 9},  {5, 52, 9, 9}, {5, 63, 12, 12}, {3, 20, 13, 13}};
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<HaverelRemasteredProbe>();
        for (const Stop& s : main)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "reel " << s.reel << " stop " << s.stop;
        int differences = 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                EXPECT_TRUE(s >= 0 && s <= 9);
                if (s == Bo) {
                    EXPECT_TRUE(r >= 1 && r <= 3) << "bonus symbols on reels 2, 3 and 4 only";
                }
                differences += T::Strips[0][r][i] != T::Strips[1][r][i];
            }
        EXPECT_EQ(differences, 10);
        m->LoadFreeSpinReelStrips();
        int bonusSymbols = 0;
        for (const Stop& s : bonus)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "bonus reel " << s.reel << " stop " << s.stop;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                EXPECT_TRUE(s == Bo || (s >= 10 && s <= 14)) << r << " " << i;
                bonusSymbols += s == Bo;
            }
        EXPECT_EQ(bonusSymbols, world == RealWorld ? 5 : 7);
        m->LoadReelStrips();
        EXPECT_EQ(m->GetReelStrip(0, 0), Pi) << "the main strips again";
    }
}

// Outcome 2 stops reels 2, 3 and 4 at 1, 2 and 1 (a bonus symbol in rows 3, 2 and 3), outcome 3 at
// 4, 2, 4, -, 4 and outcome 4 at 3, 0, 3, 0, -; every other outcome or "-" is a stop of the strip.
TEST(VideoSlotHaverelRemasteredTest, DeveloperOutcomesGiveTheirStopsAndOutcomeTwoTriggersInBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<HaverelRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        const int expected[3][5] = {{-1, 1, 2, 1, -1}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
        for (int round = 0; round < 20; ++round)
            for (int outcome = 2; outcome <= 4; ++outcome) {
                m->SetForcedOutcome(outcome);
                for (int r = 0; r < 5; ++r) {
                    const int stop = m->TableStop(r);
                    if (expected[outcome - 2][r] >= 0)
                        EXPECT_EQ(stop, expected[outcome - 2][r]) << "outcome " << outcome << " reel " << r + 1;
                    else
                        EXPECT_TRUE(stop >= 0 && stop < 64);
                }
            }
        for (int first : {0, 17, 63}) {
            m->ShowStops({first, 1, 2, 1, first});
            EXPECT_TRUE(m->Triggers()) << "bonus symbols on reels 2, 3 and 4";
            EXPECT_EQ(m->GetWindow()[2][1], Bo);
            EXPECT_EQ(m->GetWindow()[1][2], Bo);
            EXPECT_EQ(m->GetWindow()[2][3], Bo);
        }
        m->SetForcedOutcome(7);
        const int any = m->TableStop(0);
        EXPECT_TRUE(any >= 0 && any < 64);
    }
}

class HaverelRemasteredLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(HaverelRemasteredLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<HaverelRemasteredProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HaverelRemasteredLineTest,
    ::testing::Values(LinePayCase{"one pineapple pays two", {Pi, Ap, Ap, Ap, Ap}, 2, Pi, 1},
                      LinePayCase{"two melons pay ten", {Me, Me, Ap, Ap, Ap}, 10, Me, 2},
                      LinePayCase{"two pineapples", {Pi, Pi, Kw, Kw, Kw}, 5, Pi, 2},
                      LinePayCase{"five pineapples", {Pi, Pi, Pi, Pi, Pi}, 2000, Pi, 5},
                      LinePayCase{"two watermelons", {Wa, Wa, St, St, St}, 5, Wa, 2},
                      LinePayCase{"two apples pay nothing", {Ap, Ap, Kw, Kw, Kw}, 0, -1, 0},
                      LinePayCase{"three apples", {Ap, Ap, Ap, Kw, Kw}, 25, Ap, 3},
                      LinePayCase{"four kiwis", {Kw, Kw, Kw, Kw, Ap}, 100, Kw, 4},
                      LinePayCase{"four lemons", {Le, Le, Le, Le, Li}, 1000, Le, 4},
                      LinePayCase{"five limes", {Li, Li, Li, Li, Li}, 2000, Li, 5},
                      LinePayCase{"three strawberries", {St, St, St, Wa, Wa}, 20, St, 3},
                      LinePayCase{"a pineapple not on reel 1 pays nothing", {Ap, Pi, Pi, Pi, Pi}, 0, -1, 0},
                      LinePayCase{"scatters on a line pay nothing there", {Sc, Sc, Sc, Sc, Sc}, 0, -1, 0},
                      LinePayCase{"bonus symbols pay nothing", {Bo, Bo, Bo, Bo, Bo}, 0, -1, 0},
                      LinePayCase{"bonus fruits pay nothing", {12, 12, 12, 12, 12}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotHaverelRemasteredTest, ALineWinNamesItsLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<HaverelRemasteredProbe>(50, 20, {Le, Le, Le, Le, Ap},
                                                                           "Line 7 Paid:50,000");
}

// Three scatters pay 3 total bets, four 25, five 100, six as five, wherever they stand (two on one reel
// count both); fewer nothing.
TEST(VideoSlotHaverelRemasteredTest, ScattersPayTheTotalBetAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    m->SetBetAndLines(1, 20);
    const std::array<std::pair<int, int>, 6> cells = {{{0, 0}, {0, 2}, {4, 1}, {2, 2}, {3, 0}, {1, 2}}};
    std::vector<FiveReelVideoChecks::ScatterCase<HaverelRemasteredProbe::Window>> cases;
    const int64_t pays[7] = {0, 0, 0, 60, 500, 2000, 2000};
    for (int n = 0; n <= 6; ++n) {
        HaverelRemasteredProbe::Window w = Quiet;
        for (int i = 0; i < n; ++i)
            w[static_cast<size_t>(cells[static_cast<size_t>(i)].second)]
             [static_cast<size_t>(cells[static_cast<size_t>(i)].first)] = Sc;
        cases.push_back({n, w, pays[n]});
    }
    FiveReelVideoChecks::ExpectScattersPay(*m, Sc, cases);
}

// A bonus symbol in view on three reels (they stand on reels 2, 3 and 4 only) opens the fruit pick;
// two do not. The trigger's record starts at 0.
TEST(VideoSlotHaverelRemasteredTest, ThreeBonusSymbolsInViewTrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    struct Case {
        const char* name;
        HaverelRemasteredProbe::Window window;
        bool triggers;
    };
    const std::vector<Case> cases = {
        {"top, middle, bottom", {{{Ap, Bo, Kw, Le, Ap}, {Kw, Ap, Bo, Ap, Kw}, {Le, Kw, Ap, Bo, Le}}}, true},
        {"all in the bottom row", {{{Ap, Kw, Le, Li, Ap}, {Kw, Ap, Kw, Ap, Kw}, {Le, Bo, Bo, Bo, Le}}}, true},
        {"reels 2 and 3", {{{Ap, Bo, Bo, Li, Ap}, {Kw, Ap, Kw, Ap, Kw}, {Le, Kw, Ap, Kw, Le}}}, false},
        {"reels 3 and 4", {{{Ap, Kw, Bo, Bo, Ap}, {Kw, Ap, Kw, Ap, Kw}, {Le, Kw, Ap, Kw, Le}}}, false},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->SetInGameBonusTotal(500);
        EXPECT_EQ(m->Triggers(), c.triggers) << c.name;
        EXPECT_EQ(m->InGameBonusTotal(), c.triggers ? 0 : 500) << c.name;
    }
}

// Real World, stops 11, 12, 12, 58, 51 in row 1:
//   row 1  Apple       Watermelon  Watermelon  Strawberry  Lemon
//   row 2  Watermelon  Scatter     Scatter     Lemon       Apple
//   row 3  Scatter     Kiwi        Kiwi        Melon       Melon
// Line 8 (2 1 2 3 2): Watermelon Watermelon Scatter: two Watermelons, 5. Line 12 (2 1 1 1 2):
// Watermelon Watermelon Watermelon Strawberry: three, 10. Three scatters: 3 total bets, 60 at 1 a line.
// Dream World, stops 5, 47, 19, 13, 59:
//   row 1  Strawberry  Pineapple   Watermelon  Scatter  Lemon
//   row 2  Watermelon  Scatter     Strawberry  Kiwi     Melon
//   row 3  Strawberry  Strawberry  Scatter     Lime     Apple
// Line 7 (3 3 2 1 1): Strawberry Strawberry Strawberry Scatter: 20. Line 11 (3 3 2 3 3): Strawberry
// Strawberry Strawberry Lime: 20. Three scatters, 60. Every other line pays nothing.
TEST(VideoSlotHaverelRemasteredTest, AWindowOfEachWorldPaysLineByLine) {
    using Case = FiveReelVideoChecks::FixedStopsCase<HaverelRemasteredProbe::Window>;
    const std::vector<Case> cases = {
        {RealWorld,
         {11, 12, 12, 58, 51},
         {{{Ap, Wa, Wa, St, Le}, {Wa, Sc, Sc, Le, Ap}, {Sc, Kw, Kw, Me, Me}}},
         {{7, Wa, 2, 5}, {11, Wa, 3, 10}},
         60,
         75},
        {DreamWorld,
         {5, 47, 19, 13, 59},
         {{{St, Pi, Wa, Sc, Le}, {Wa, Sc, St, Kw, Me}, {St, St, Sc, Li, Ap}}},
         {{6, St, 3, 20}, {10, St, 3, 20}},
         60,
         100},
    };
    FiveReelVideoChecks::ExpectFixedStopsPay<HaverelRemasteredProbe>(20, cases, true);
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<HaverelRemasteredProbe>();
        m->ShowStops(c.stops);
        EXPECT_FALSE(m->Triggers());
    }
}

TEST(VideoSlotHaverelRemasteredTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<HaverelRemasteredProbe>(1, 20);
}

// A bonus win waiting for its spin's evaluation is left out of a payback evaluation of given stops.
TEST(VideoSlotHaverelRemasteredTest, EvaluatingStopsLeavesAnAwardedBonusAside) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->PlayBonusAtOnce();
    ASSERT_TRUE(m->IsBonusAwarded());
    const int stops[5] = {11, 12, 12, 58, 51};
    EXPECT_EQ(m->EvaluateStops(stops, 1, 20), 75);
    EXPECT_TRUE(m->IsBonusAwarded());
}
