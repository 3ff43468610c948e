// The Bindlemar machine's rules without a window: its tables and roles, the line rule and the scatters,
// windows worked by hand from the strips and pays of each money world, the reel-5 marks (their draw and
// odds, all 64 again every spin), the trigger and its record, the tease sounds and the developer
// outcomes (outcome 2 walks in the Dream World only).
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

#include "engine/VarnixRandom.h"
#include <OIS/OISKeyboard.h>
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Bindlemar/BindlemarProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace BindlemarTesting;

namespace BindlemarRulesTesting {

HeadlessMachineDriver::Options Quiet(int world = RealWorld) {
    return HeadlessOptions::Undrawn().InWorld(world);
}

} // namespace BindlemarRulesTesting

using BindlemarRulesTesting::Quiet;

TEST(VideoSlotBindlemarTest, TwentyLinesThreePagesAndTheSymbolRoles) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BindlemarProbe>();
    EXPECT_EQ(m->GetGameId(), 251);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotBindlemar");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == S) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 8);
    EXPECT_EQ(m->GetScatterSymbol(), 7);
    EXPECT_EQ(m->GetInGameBonusSymbol(), 8);
    EXPECT_EQ(m->GetJackpotSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    // The pay table: Ace over King at three and four, the Wild for five only.
    const int pays[9][5] = {{0, 0, 20, 75, 250},     {0, 0, 20, 50, 200},  {0, 0, 10, 50, 125},
                            {0, 0, 5, 40, 100},      {0, 2, 15, 100, 750}, {0, 2, 15, 100, 750},
                            {0, 10, 100, 400, 2000}, {0, 0, 2, 10, 50},    {0, 0, 0, 0, 2000}};
    for (int s = 0; s < 9; ++s)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(m->GetPay(s, c), pays[s][c - 1]) << s << " x" << c;
}

// The symbol counts of every strip, and the five stops where the Dream World adds a Wild.
TEST(VideoSlotBindlemarTest, EachWorldLoadsItsStripsWithTheDreamWorldsFiveExtraWilds) {
    const int counts[2][5][9] = {{{7, 12, 8, 13, 10, 5, 3, 5, 1},
                                  {10, 5, 13, 13, 6, 8, 3, 5, 1},
                                  {7, 12, 9, 13, 8, 6, 6, 2, 1},
                                  {12, 7, 13, 8, 6, 9, 6, 2, 1},
                                  {8, 12, 8, 13, 10, 5, 5, 2, 1}},
                                 {{7, 12, 8, 12, 10, 5, 3, 5, 2},
                                  {9, 5, 13, 13, 6, 8, 3, 5, 2},
                                  {7, 12, 9, 13, 7, 6, 6, 2, 2},
                                  {12, 7, 12, 8, 6, 9, 6, 2, 2},
                                  {8, 12, 8, 13, 9, 5, 5, 2, 2}}};
    const int extraWild[5] = {24, 24, 29, 30, 16};
    const int realSymbol[5] = {J, A, Ko, Q, Ko};
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(Quiet(world));
        auto* m = driver.Start<BindlemarProbe>();
        const int w = world == DreamWorld ? 1 : 0;
        for (int r = 0; r < 5; ++r) {
            int seen[9] = {};
            for (int i = 0; i < 64; ++i)
                ++seen[m->GetReelStrip(r, i)];
            for (int s = 0; s < 9; ++s)
                EXPECT_EQ(seen[s], counts[w][r][s]) << "world " << w << " reel " << r + 1 << " symbol " << s;
            EXPECT_EQ(m->GetReelStrip(r, extraWild[r]), w ? W : realSymbol[r]) << "reel " << r + 1;
        }
    }
}

class BindlemarLinePays : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(BindlemarLinePays, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BindlemarProbe>();
    ExpectLinePays(*m, GetParam(), {1, 3, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(VideoSlotBindlemarTest, BindlemarLinePays,
                         ::testing::Values(LinePayCase{"WildWildKingKingQueenPaysFourKings", {W, W, K, K, Q}, 50, K, 4},
                                           LinePayCase{"FiveWildsPay2000", {W, W, W, W, W}, 2000, W, 5},
                                           LinePayCase{"FourWildsTakeTheRhino", {W, W, W, W, R}, 2000, R, 5},
                                           LinePayCase{"FourWildsAndAScatterPayNothing", {W, W, W, W, S}, 0, -1, 0},
                                           LinePayCase{"WildScatterPaysNothing", {W, S, K, K, K}, 0, -1, 0},
                                           LinePayCase{"AceOverKingAtThree", {A, A, W, Q, Q}, 20, A, 3},
                                           LinePayCase{"AceFour", {A, W, A, A, J}, 75, A, 4},
                                           LinePayCase{"KingFour", {K, K, K, W, J}, 50, K, 4},
                                           LinePayCase{"TwoRhinos", {R, W, J, J, J}, 10, R, 2},
                                           LinePayCase{"TwoKoalas", {Ko, Ko, A, A, A}, 2, Ko, 2},
                                           LinePayCase{"TwoJacksPayNothing", {J, J, Q, Q, Q}, 0, -1, 0},
                                           LinePayCase{"ScattersOnALinePayNothingThere", {S, S, S, S, S}, 0, -1, 0},
                                           LinePayCase{"FivePumas", {P, P, P, P, P}, 750, P, 5},
                                           LinePayCase{"ARunBrokenByAScatter", {Q, Q, S, Q, Q}, 0, -1, 0}),
                         [](const ::testing::TestParamInfo<LinePayCase>& c) { return std::string(c.param.name); });

// Scatters anywhere: two pay nothing, 3, 4 and 5 pay 2, 10 and 50 total bets, seven pay as five with
// count 7.
TEST(VideoSlotBindlemarTest, ScattersPayAnywhereTimesTheTotalBet) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BindlemarProbe>();
    m->SetBetAndLines(2, 20);
    struct Case {
        BindlemarProbe::Window window;
        int count;
        int64_t amount;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{{{S, J, Q, J, Q}, {A, S, A, J, A}, {Q, J, Q, A, Q}}}, 2, 0, ""},
        {{{{S, J, Q, J, Q}, {A, S, A, J, A}, {Q, J, S, A, Q}}}, 3, 80, "Scatter Paid:80"},
        {{{{S, J, Q, J, S}, {A, S, A, J, A}, {Q, J, S, A, Q}}}, 4, 400, "Scatter Paid:400"},
        {{{{S, J, Q, J, S}, {A, S, A, S, A}, {Q, J, S, A, Q}}}, 5, 2000, "Scatter Paid:2,000"},
        {{{{S, S, Q, J, S}, {A, S, A, S, A}, {Q, J, S, A, S}}}, 7, 2000, "Scatter Paid:2,000"},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->RunEvaluation();
        const auto& wins = m->GetWins();
        if (c.amount == 0) {
            EXPECT_TRUE(wins.empty()) << c.count;
            continue;
        }
        ASSERT_EQ(wins.size(), 1u) << c.count;
        EXPECT_EQ(wins[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(wins[0].line, -1);
        EXPECT_EQ(wins[0].count, c.count);
        EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{S});
        EXPECT_EQ(wins[0].amount, c.amount);
        EXPECT_EQ(wins[0].text, c.text);
    }
}

// Fixed stops against the wins worked by hand from the strips (rows read at stop, stop + 1, stop + 2)
// and the pay table, at 1 and 2 credits on 20 lines.
TEST(VideoSlotBindlemarTest, FixedStopsPayTheHandWorkedWinsInEachWorld) {
    struct Win {
        int line;
        int symbol;
        int count;
        int64_t perCredit;
    };
    struct Case {
        int world;
        BindlemarProbe::Stops stops;
        std::vector<Win> wins;
    };
    const std::vector<Case> cases = {
        // Q P Q P Ko / J A K R R / K K A A A: lines 7 and 11 read King, King, King.
        {RealWorld, {20, 9, 17, 56, 16}, {{6, K, 3, 20}, {10, K, 3, 20}}},
        // Ko R R Q J / R Ko Ko J Ko / A Q Q Ko J.
        {RealWorld,
         {16, 0, 0, 26, 27},
         {{3, Ko, 2, 2}, {7, R, 2, 10}, {11, R, 3, 100}, {13, Ko, 3, 15}, {19, Ko, 2, 2}}},
        // J J J J P / K K K K K / A Q Q Q J: five Kings on the middle row, four Jacks on the top.
        {RealWorld, {21, 21, 37, 40, 25}, {{0, K, 5, 200}, {1, J, 4, 40}}},
        // Q Q P Q K / J W Q R Q / Ko P K P Ko: reel 2's Wild (stop 24, the Dream World's own).
        {DreamWorld,
         {26, 23, 25, 49, 38},
         {{4, Ko, 2, 2}, {5, Q, 3, 10}, {9, Q, 4, 50}, {13, Q, 3, 10}, {14, Ko, 2, 2}}},
        {DreamWorld, {43, 8, 39, 45, 39}, {{5, J, 3, 5}, {9, J, 3, 5}}},
        {DreamWorld, {4, 55, 11, 26, 43}, {{0, Q, 3, 10}, {2, J, 3, 5}}},
    };
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(Quiet(c.world));
        auto* m = driver.Start<BindlemarProbe>();
        m->ShowStops(c.stops);
        for (int bet : {1, 2}) {
            SCOPED_TRACE("world " + std::to_string(c.world) + " stop " + std::to_string(c.stops[0]) + " bet " +
                         std::to_string(bet));
            m->SetBetAndLines(bet, 20);
            int64_t expected = 0;
            for (const Win& w : c.wins)
                expected += w.perCredit * bet;
            EXPECT_EQ(m->RunEvaluation(), expected);
            const auto& wins = m->GetWins();
            ASSERT_EQ(wins.size(), c.wins.size());
            for (size_t i = 0; i < wins.size(); ++i) {
                EXPECT_EQ(wins[i].line, c.wins[i].line);
                EXPECT_EQ(wins[i].symbols.front(), c.wins[i].symbol);
                EXPECT_EQ(wins[i].count, c.wins[i].count);
                EXPECT_EQ(wins[i].amount, c.wins[i].perCredit * bet);
                EXPECT_EQ(wins[i].text, "Line " + std::to_string(c.wins[i].line + 1) +
                                            " Paid:" + std::to_string(c.wins[i].perCredit * bet));
            }
        }
    }
}

// Each mark is a draw & 127 below 8 (Real World) or 7 (Dream World), all 64 in strip order.
TEST(VideoSlotBindlemarTest, TheMarksAreDrawnInStripOrderWithEachWorldsOdds) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(Quiet(world));
        auto* m = driver.Start<BindlemarProbe>();
        for (uint32_t seed : {1u, 77u, 2026u}) {
            SeedRandom(seed);
            m->RollMarks();
            std::mt19937 gen(seed);
            const uint32_t odds = world == DreamWorld ? 7 : 8;
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(m->GetMark(i), (gen() & 127u) < odds)
                    << "world " << world << " seed " << seed << " stop " << i;
            EXPECT_EQ(RandomUInt32(), gen()) << "exactly 64 draws";
        }
    }
}

// Every spin draws all 64 marks again: over many spins each stop is marked about 8 times in 128.
TEST(VideoSlotBindlemarTest, EverySpinDrawsAllSixtyFourMarksAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("1000"));
    m->SetBetAndLines(1, 1);
    m->SetFeaturesOff(true);
    int marked = 0;
    int changedSpins = 0;
    constexpr int Spins = 300;
    std::vector<bool> before(64);
    for (int spin = 0; spin < Spins; ++spin) {
        for (int i = 0; i < 64; ++i)
            before[static_cast<size_t>(i)] = m->GetMark(i);
        ASSERT_TRUE(driver.InstaSpin());
        bool changed = false;
        for (int i = 0; i < 64; ++i) {
            marked += m->GetMark(i) ? 1 : 0;
            changed = changed || before[static_cast<size_t>(i)] != m->GetMark(i);
        }
        changedSpins += changed ? 1 : 0;
    }
    const double rate = static_cast<double>(marked) / (64.0 * Spins);
    EXPECT_NEAR(rate, 8.0 / 128.0, 0.01);
    EXPECT_GT(changedSpins, Spins * 9 / 10);
}

// The trigger: a Wild on reel 1 and a mark on a visible stop of reel 5; neither alone; not from a walk's
// evaluation, nor while the last walk's evaluation is still the last one (until a spin starts).
TEST(VideoSlotBindlemarTest, AWildOnReelOneAndAMarkedVisibleStopOfReelFiveTrigger) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BindlemarProbe>();
    // Reel 1 at stop 32 shows its Wild (stop 33) in row 2; reel 5 at stop 11 shows positions 11..13.
    m->ShowStops(ScatterWalkStops);
    for (int position : {11, 12, 13}) {
        m->MarkOnly({position});
        EXPECT_TRUE(m->Triggers()) << position;
    }
    for (int position : {10, 14, 40}) {
        m->MarkOnly({position});
        EXPECT_FALSE(m->Triggers()) << "a mark out of view: " << position;
    }
    // The same marks without the Wild on reel 1 (stop 20: rows 20..22).
    m->ShowStops({20, 31, 7, 48, 11});
    m->MarkOnly({11, 12, 13});
    EXPECT_FALSE(m->Triggers()) << "no Wild on reel 1";
    // A Wild elsewhere does not count.
    m->SetWindow({{{J, W, W, W, W}, {A, W, A, J, A}, {Q, J, Q, A, Q}}});
    EXPECT_FALSE(m->Triggers());
}

// The trigger's record: the Wilds of reel 1 and the marked cells of reel 5 (their symbols after the
// Wild), "In Game Bonus Paid:0".
TEST(VideoSlotBindlemarTest, TheTriggerRecordListsReelOnesWildsAndReelFivesMarkedCells) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BindlemarProbe>();
    m->ShowStops(ScatterWalkStops);
    m->MarkOnly({11, 13});
    const WinRecord record = m->MakeFeatureWin(W);
    EXPECT_EQ(record.kind, WinKindCellList);
    EXPECT_EQ(record.line, -1);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.amount, 0);
    EXPECT_EQ(record.symbols, (std::vector<int32_t>{W, K, S}));
    ASSERT_EQ(record.cells.size(), 3u);
    EXPECT_EQ(record.cells[0], (CellPos{4, 1}));
    EXPECT_EQ(record.cells[1], (CellPos{0, 2}));
    EXPECT_EQ(record.cells[2], (CellPos{4, 3}));
    EXPECT_EQ(record.text, "In Game Bonus Paid:0");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), Sounds + "BindlemarBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
}

// The tease sounds: reel 1 stopping with a Wild in view, reel 5 stopping with the trigger made.
TEST(VideoSlotBindlemarTest, TheTeaseSoundsPlayAsReelOneAndReelFiveStop) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BindlemarProbe>();
    m->ShowStops(ScatterWalkStops);
    m->MarkOnly({40});
    m->PlayReelStopSound(0);
    m->PlayReelStopSound(4);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<std::string>{"BindlemarBonusTrig1.ogg"}) << "no mark in view";
    m->MarkOnly({12});
    m->PlayReelStopSound(4);
    m->PlayReelStopSound(2);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"BindlemarBonusTrig1.ogg", "BindlemarBonusTrig2.ogg"}));
    m->ShowStops({20, 31, 7, 48, 11});
    m->PlayReelStopSound(0);
    m->PlayReelStopSound(4);
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), 2u) << "no Wild on reel 1";
}

// The developer outcomes' stops; outcome 2 marks every stop each time a stop is asked for.
TEST(VideoSlotBindlemarTest, TheDeveloperOutcomesStopsAndOutcomeTwosMarks) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BindlemarProbe>();
    m->MarkOnly({});
    m->SetForcedOutcome(2);
    EXPECT_EQ(m->TableStop(0), 24);
    EXPECT_EQ(m->MarkCount(), 64);
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(m->TableStop(r), 0);
    m->MarkOnly({});
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->TableStop(0), 4);
    EXPECT_EQ(m->TableStop(1), 2);
    EXPECT_EQ(m->TableStop(2), 4);
    EXPECT_EQ(m->TableStop(4), 4);
    SeedRandom(9);
    std::mt19937 gen(9);
    EXPECT_EQ(m->TableStop(3), static_cast<int>(gen() & 63u)) << "reel 4 random";
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->TableStop(0), 3);
    EXPECT_EQ(m->TableStop(1), 0);
    EXPECT_EQ(m->TableStop(2), 3);
    EXPECT_EQ(m->TableStop(3), 0);
    EXPECT_EQ(m->TableStop(4), static_cast<int>(gen() & 63u)) << "reel 5 random";
    m->SetForcedOutcome(7);
    EXPECT_EQ(m->TableStop(2), static_cast<int>(gen() & 63u)) << "an outcome the machine does not define";
    EXPECT_EQ(m->MarkCount(), 0) << "only outcome 2 marks";
}

// Outcome 2 (key 1, then B) puts reel 1's stop 24 in the top row and marks every stop: a Wild in the
// Dream World, so the walk starts; a Jack in the Real World, so it does not.
TEST(VideoSlotBindlemarTest, OutcomeTwoWalksInTheDreamWorldButNotInTheRealWorld) {
    for (int world : {DreamWorld, RealWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<BindlemarProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 20);
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        m->LandSpin(driver);
        EXPECT_EQ(m->GetReel(0).stop + 1, 24) << "stop 24 in the top row";
        EXPECT_EQ(m->GetReel(0).cells[1].symbol, world == DreamWorld ? W : J);
        EXPECT_EQ(m->MarkCount(), 64);
        EXPECT_EQ(m->GetPhase() == PhaseInGameBonusTriggered, world == DreamWorld) << "world " << world;
    }
}

// The benchmark's exact figure agrees to the credit with the machine's own evaluation: reels 1 and 2
// whole, reels 3 to 5 on four stops each that show the Wilds (both worlds' own) and the Scatters. The
// figure is the base game's: no mark is set, so no stops start the walk (the marks are drawn as each
// spin starts, not fixed by the stops).
TEST(VideoSlotBindlemarTest, TheExactPaybackAgreesWithAWalkThroughTheMachinesEvaluation) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<BindlemarProbe>(
        1, 20, {{{{43, 28, 7, 1}}, {{36, 29, 12, 2}}, {{32, 15, 53, 3}}}},
        [](BindlemarProbe& m) { m.SetSpinPriceState(std::vector<int64_t>(T::StripLength, 0)); });
}
