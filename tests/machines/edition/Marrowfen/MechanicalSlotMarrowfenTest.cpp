// Marrowfen's line rule, strips and developer stops, without a window: a table of lines worked out
// by hand from the pay table, the forced outcomes of keys 1-4 on the strips as the reels show them
// (a reel at row-0 stop s shows s+2, s+3, s+4), and a forced spin paid through the whole machine.
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfenTables.h"
#include "machines/edition/Marrowfen/MarrowfenProbe.h"

#include "app/GameFactory.h"
#include "app/SettingsClass.h"
#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace MarrowfenTesting;

namespace {

namespace T = MechanicalSlotMarrowfenTables;
using M = MechanicalSlotMarrowfen;

constexpr int B = T::SymbolBonus, SB = T::SymbolSingleBar, DB = T::SymbolDoubleBar, TB = T::SymbolTripleBar,
              SN = T::SymbolSnake, S7 = T::SymbolSeven, W = T::SymbolWild, X4 = T::SymbolFourXWild, BL = T::SymbolBlank;

struct LineCase {
    const char* name;
    std::array<int32_t, 3> symbols;
    int64_t pays; // credits per coin, worked out from the pay table by hand
    int32_t achievement;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class MarrowfenLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(MarrowfenLineTest, PaysByTheLineRule) {
    const LineCase& c = GetParam();
    const int32_t symbols[3] = {c.symbols[0], c.symbols[1], c.symbols[2]};
    const M::LinePay pay = M::ComputeLinePay(symbols);
    EXPECT_EQ(pay.creditsPerCoin, c.pays);
    EXPECT_EQ(pay.achievement, c.achievement);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MarrowfenLineTest,
    testing::Values(
        // three of the wild pay 1000 either way; the 4x wild makes it 4000; both all-wild lines award 0
        LineCase{"W W 4xWild = 1000 x 4", {W, X4, W}, 4000, 0}, LineCase{"W W W = 1000", {W, W, W}, 1000, 0},
        // seven 150 with the 4x wild standing in, times 4; the high pay 50 is smaller
        LineCase{"seven 4xWild seven = 150 x 4", {S7, X4, S7}, 600, 1},
        // cobra and seven make no run (cobra x2 pays 0); the wild pay 2 loses to any three highs 50
        LineCase{"cobra seven wild = any highs 50", {SN, S7, W}, 50, -1},
        // any three bars 5 beats the wild pay 2
        LineCase{"SB DB W = any bars 5", {SB, DB, W}, 5, -1},
        // one wild pays 2, the 4x wild quadruples it
        LineCase{"blank 4xWild blank = 2 x 4", {BL, X4, BL}, 8, -1}, LineCase{"blank W blank = 2", {BL, W, BL}, 2, -1},
        LineCase{"SB SB SB = 10 no achievement", {SB, SB, SB}, 10, -1},
        LineCase{"bonus W bonus = wild 2", {B, W, B}, 2, -1}, LineCase{"TB DB TB = any bars 5", {TB, DB, TB}, 5, -1},
        LineCase{"seven seven seven = 150", {S7, S7, S7}, 150, 1},
        LineCase{"cobra cobra wild = 100", {SN, SN, W}, 100, 2},
        LineCase{"TB W TB = 30 beats bars", {TB, W, TB}, 30, 3}, LineCase{"DB DB DB = 20", {DB, DB, DB}, 20, 4},
        LineCase{"seven cobra SB = nothing", {S7, SN, SB}, 0, -1}, LineCase{"blanks = nothing", {BL, BL, BL}, 0, -1},
        LineCase{"W 4xWild blank = two wilds 5 x 4", {W, X4, BL}, 20, -1}),
    [](const testing::TestParamInfo<LineCase>& p) {
        std::ostringstream os;
        PrintCaseName(p.param.name, &os);
        return os.str();
    });

struct StopsCase {
    const char* name;
    int world;
    int outcome; // developer outcome (key k is k + 1)
    std::array<int, 3> rowZero;
    int64_t paysPerCoin; // all five lines, worked out by hand from the strips
};

void PrintTo(const StopsCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class MarrowfenForcedStopsTest : public testing::TestWithParam<StopsCase> {};

// Real World, key 1 (9, 9, 9): every reel shows TB, blank, SB: line 2 TB TB TB 30, line 3 SB SB SB 10.
// Key 2 (16, 2, 4): blank rows around seven, TB, DB in the middle: nothing pays.
// Key 3 (3, 0, 3): TB/blank/DB, blank/TB/blank, TB/blank/DB: the diagonals TB TB DB and DB TB TB
// are any bars, 5 each. Key 4 (0, 46, 0): TB, bonus, TB across the middle: two bars, nothing.
// Dream World, key 3: reel 2 stop 2 is a 4x wild: line 2 TB 4xWild TB pays 30 x 4 = 120, the
// diagonals 5 each. Key 4: reel 3 stop 2 is a wild: line 2 blank blank wild and line 5 blank bonus
// wild pay the wild's 2 each.
INSTANTIATE_TEST_SUITE_P(Keys, MarrowfenForcedStopsTest,
                         testing::Values(StopsCase{"Real key 1", RealWorld, 2, {9, 9, 9}, 40},
                                         StopsCase{"Real key 2", RealWorld, 3, {16, 2, 4}, 0},
                                         StopsCase{"Real key 3", RealWorld, 4, {3, 0, 3}, 10},
                                         StopsCase{"Real key 4", RealWorld, 5, {0, 46, 0}, 0},
                                         StopsCase{"Dream key 3", DreamWorld, 4, {3, 0, 3}, 130},
                                         StopsCase{"Dream key 4", DreamWorld, 5, {0, 46, 0}, 4}),
                         [](const testing::TestParamInfo<StopsCase>& p) {
                             std::ostringstream os;
                             PrintCaseName(p.param.name, &os);
                             return os.str();
                         });

TEST_P(MarrowfenForcedStopsTest, ShowsAndPaysTheHandWorkedWin) {
    const StopsCase& c = GetParam();
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_EQ(M::ForcedRowZeroStop(c.outcome, reel), c.rowZero[static_cast<size_t>(reel)]);
    // The spin's frames are not drawn: the reels turning show nothing of the outcome; the settled
    // win is drawn once below.
    HeadlessMachineDriver::Options options = Options(true, c.world);
    options.draw = false;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<MarrowfenProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops(c.rowZero);
    for (int r = 0; r < 3; ++r)
        for (int row = 2; row <= 4; ++row)
            EXPECT_EQ(m->GetReel(r).cells[row].symbol,
                      T::Strips[c.world == DreamWorld ? 1 : 0][r][(c.rowZero[static_cast<size_t>(r)] + row) % 64]);
    EXPECT_EQ(m->EvaluateShown(1), c.paysPerCoin);
    EXPECT_EQ(m->EvaluateShown(10), 10 * c.paysPerCoin);

    // The same outcome from the developer key through a real spin at the maximum bet (10 coins on
    // 5 lines): the credits move by the hand-worked win less the bet.
    ASSERT_TRUE(driver.Insert("100"));
    const int64_t before = m->GetCredits();
    m->SetForcedOutcome(c.outcome);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    m->Draw();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->GetReel(r).stop, c.rowZero[static_cast<size_t>(r)]) << "reel " << r;
    EXPECT_EQ(m->GetCredits(), before - 50 + 10 * c.paysPerCoin);
}

TEST(MarrowfenMachineTest, StripsAndTheirDreamWorldWilds) {
    // The Dream World strips are the Real World's with five blanks made wilds.
    const std::vector<std::array<int, 3>> changed = {{0, 24, W}, {1, 2, X4}, {1, 24, W}, {2, 2, W}, {2, 24, W}};
    int differences = 0;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 64; ++i)
            if (T::Strips[0][r][i] != T::Strips[1][r][i]) {
                ++differences;
                EXPECT_EQ(T::Strips[0][r][i], BL);
            }
    EXPECT_EQ(differences, 5);
    for (const auto& c : changed)
        EXPECT_EQ(T::Strips[1][c[0]][c[1]], c[2]);
    // The 4x wild stands on the middle reel only.
    for (int world = 0; world < 2; ++world)
        for (int i = 0; i < 64; ++i) {
            EXPECT_NE(T::Strips[world][0][i], X4);
            EXPECT_NE(T::Strips[world][2][i], X4);
        }
}

TEST(MarrowfenMachineTest, MachineFactsAndRegistration) {
    HeadlessMachineDriver driver(Options(false));
    auto* m = driver.Start<MechanicalSlotMarrowfen>();
    EXPECT_EQ(m->GetGameId(), 283);
    EXPECT_EQ(m->GetMaxLines(), 5);
    EXPECT_EQ(m->GetMaxBetPerLine(), 10);
    EXPECT_EQ(m->GetReelCount(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 1);
    EXPECT_EQ(GetStatsRecordSize(283), M::StatsRecordSize);
    EXPECT_EQ(m->GetPay(W, 1), 2);
    EXPECT_EQ(m->GetPay(W, 2), 5);
    EXPECT_EQ(m->GetPay(W, 3), 1000);
    EXPECT_EQ(m->GetPay(S7, 3), 150);
    EXPECT_FALSE(m->IsTopJackpotWin());
    ExpectRegisteredAtStartUp(283, &M::MergeStats, &M::BuildStatsPage, [&] {
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(283, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_NE(dynamic_cast<MechanicalSlotMarrowfen*>(made.get()), nullptr);
    });
}

TEST(MarrowfenMachineTest, TheEvaluatingSpinAwardsTheLineAchievements) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(Options(true, DreamWorld));
    auto* m = driver.Start<MarrowfenProbe>();
    ASSERT_TRUE(driver.Load());
    auto earned = [&](int index) { return achievements.IsEarned(driver.PlayerId(), 283, index); };
    // Dream World key 3: TB 4xWild TB on line 2 awards the triple bar's 3, and nothing else.
    m->ShowStops({3, 0, 3});
    EXPECT_EQ(m->EvaluateShown(1), 130);
    EXPECT_TRUE(earned(3));
    EXPECT_FALSE(earned(0));
    EXPECT_FALSE(earned(1));
    // Key 4 pays the wild's 2 twice, but not all three symbols are wilds: no achievement 0.
    m->ShowStops({0, 46, 0});
    EXPECT_EQ(m->EvaluateShown(1), 4);
    EXPECT_FALSE(earned(0));
}

} // namespace
