// Plimsover without a window: a table of lines worked out by hand from the pay table, the shared
// developer stops on its strips (a reel at row-0 stop s shows s+2, s+3, s+4), the top jackpot, and
// the free spins (x2 ... x15, +5 a retrigger, at most 999) with every credit checked against a
// ledger from the pay table: the key-1 stops pay TB TB TB 15 per coin, 150 at 10 coins.
#include "machines/edition/Plimsover/MechanicalSlotPlimsover.h"
#include "machines/edition/Plimsover/PlimsoverProbe.h"

#include "app/GameFactory.h"
#include "app/PlayerRecord.h"
#include "app/SettingsClass.h"
#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace PlimsoverTesting;

namespace {

namespace T = MechanicalSlotPlimsoverTables;
using P = MechanicalSlotPlimsover;

constexpr int SB = T::SymbolSingleBar, DB = T::SymbolDoubleBar, TB = T::SymbolTripleBar, S7 = T::SymbolSeven,
              CH = T::SymbolCherries, W = T::SymbolWild, DW = T::SymbolDoubleWild, BL = T::SymbolBlank,
              BO = T::SymbolBonus;
constexpr int64_t KeyOneSpin = 15 * 10; // TB TB TB across the middle at 10 coins

struct LineCase {
    const char* name;
    std::array<int32_t, 3> symbols;
    int64_t pays;
    int32_t achievement;
    bool topJackpot;
};

class PlimsoverLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(PlimsoverLineTest, PaysByTheLineRule) {
    const LineCase& c = GetParam();
    const int32_t symbols[3] = {c.symbols[0], c.symbols[1], c.symbols[2]};
    const P::LinePay pay = P::ComputeLinePay(symbols);
    EXPECT_EQ(pay.creditsPerCoin, c.pays);
    EXPECT_EQ(pay.achievement, c.achievement);
    EXPECT_EQ(pay.topJackpot, c.topJackpot);
}

INSTANTIATE_TEST_SUITE_P(Lines, PlimsoverLineTest,
                         testing::Values(LineCase{"DW DW DW = 1000 flat, top jackpot", {DW, DW, DW}, 1000, 0, true},
                                         LineCase{"DW DW W = wild 80 x 4", {DW, DW, W}, 320, 1, false},
                                         LineCase{"SB DW TB = bars 3 x 2", {SB, DW, TB}, 6, -1, false},
                                         LineCase{"seven DW seven = 30 x 2", {S7, DW, S7}, 60, 2, false},
                                         LineCase{"seven DW blank = nothing", {S7, DW, BL}, 0, -1, false},
                                         LineCase{"SB seven TB = nothing", {SB, S7, TB}, 0, -1, false},
                                         LineCase{"W W W = 80", {W, W, W}, 80, 1, false},
                                         LineCase{"TB TB TB = 15", {TB, TB, TB}, 15, 3, false},
                                         LineCase{"DB W DB = 10", {DB, W, DB}, 10, 4, false},
                                         LineCase{"cherries x3 = 3", {CH, CH, CH}, 3, -1, false},
                                         LineCase{"SB SB SB = 6 beats bars", {SB, SB, SB}, 6, -1, false},
                                         LineCase{"W DW cherries = 3 x 2", {W, DW, CH}, 6, -1, false},
                                         LineCase{"bonus W W = nothing", {BO, W, W}, 0, -1, false},
                                         LineCase{"DB DW DW = 10 x 4", {DB, DW, DW}, 40, 4, false}),
                         [](const testing::TestParamInfo<LineCase>& p) {
                             std::ostringstream os;
                             PrintCaseName(p.param.name, &os);
                             return os.str();
                         });

struct StopsCase {
    const char* name;
    int world;
    int outcome;
    std::array<int, 3> rowZero;
    int64_t paysPerCoin;
};

class PlimsoverForcedStopsTest : public testing::TestWithParam<StopsCase> {};

// Real World key 1 (0, 0, 0): blank, TB, blank on every reel: TB TB TB across the middle, 15.
// Key 2 (16, 2, 4): seven, TB, DB across the middle, blanks around: nothing.
// Key 3 (3, 0, 3): TB/blank/DB, blank/TB/blank, TB/blank/DB: lines 4 and 5 (TB TB DB, DB TB TB) and
// 8 (DB TB DB) any bars 3 each, line 9 (TB TB TB) 15: 24. Key 4 (0, 46, 0): TB DB TB across the
// middle, any bars 3. Dream World key 1: stop 2 is a wild on every reel: line 2 W W W 80, lines 1,
// 6 and 9 TB TB TB (with a wild) 15 each: 125.
INSTANTIATE_TEST_SUITE_P(Keys, PlimsoverForcedStopsTest,
                         testing::Values(StopsCase{"Real key 1", RealWorld, 2, {0, 0, 0}, 15},
                                         StopsCase{"Real key 2", RealWorld, 3, {16, 2, 4}, 0},
                                         StopsCase{"Real key 3", RealWorld, 4, {3, 0, 3}, 24},
                                         StopsCase{"Real key 4", RealWorld, 5, {0, 46, 0}, 3},
                                         StopsCase{"Dream key 1", DreamWorld, 2, {0, 0, 0}, 125}),
                         [](const testing::TestParamInfo<StopsCase>& p) {
                             std::ostringstream os;
                             PrintCaseName(p.param.name, &os);
                             return os.str();
                         });

TEST_P(PlimsoverForcedStopsTest, ShowsAndPaysTheHandWorkedWin) {
    const StopsCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(c.world));
    auto* m = driver.Start<PlimsoverProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops(c.rowZero);
    EXPECT_EQ(m->EvaluateShown(1), c.paysPerCoin);
    ASSERT_TRUE(driver.Insert("100"));
    const int64_t before = m->GetCredits();
    m->SetForcedOutcome(c.outcome);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->GetReel(r).stop, c.rowZero[static_cast<size_t>(r)]) << "reel " << r;
    EXPECT_EQ(m->GetCredits(), before - Bet + 10 * c.paysPerCoin);
}

TEST(PlimsoverMachineTest, ThreeDoubleWildsPayTheTopAwardFlatAndRaiseTheFlag) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<PlimsoverProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_FALSE(m->IsTopJackpotWin());
    ASSERT_TRUE(driver.Insert("100"));
    const int64_t before = m->GetCredits();
    // Row-0 stop 40 shows 42, 43, 44: blank, DW, blank on every reel.
    m->FixStops({40, 40, 40});
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), before - Bet + 1000 * 10);
    EXPECT_TRUE(m->IsTopJackpotWin());
    EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), 282, 0));
    EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), 282, 1));
}

TEST(PlimsoverMachineTest, MachineFactsAndRegistration) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<MechanicalSlotPlimsover>();
    EXPECT_EQ(m->GetGameId(), 282);
    EXPECT_EQ(m->GetMaxLines(), 9);
    EXPECT_EQ(m->GetMaxBetPerLine(), 10);
    EXPECT_EQ(GetStatsRecordSize(282), 112);
    EXPECT_EQ(GetStatsMergeFunction(282), &MergeMechanicalBonusStats);
    EXPECT_EQ(GetStatsPageFunction(282), &BuildMechanicalBonusStatsPage);
    ExpectFactoryRegisteredAtStartUp(282, [&] {
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(282, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_NE(dynamic_cast<MechanicalSlotPlimsover*>(made.get()), nullptr);
    });
    // The Dream World strips differ from the Real World's in six blanks made wilds.
    int differences = 0;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 64; ++i)
            if (T::Strips[0][r][i] != T::Strips[1][r][i]) {
                ++differences;
                EXPECT_EQ(T::Strips[0][r][i], BL);
            }
    EXPECT_EQ(differences, 6);
}

// The multiplier of the k-th free spin: k + 1, at most 15.
int64_t Multiplier(int k) {
    return std::min(k + 1, 15);
}

// The driver draws nothing by itself: each frame is drawn here while `drawing` is on (as the
// driver would, after the update), so that a long round can leave out the spins that only repeat
// screens already drawn.
struct FreeSpins {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    PlimsoverProbe* m = nullptr;
    bool drawing = true;
    int64_t start = 0;
    int64_t balanceBefore = 0;
    FreeSpins() {
        m = driver.Start<PlimsoverProbe>();
        EXPECT_TRUE(driver.Load());
        balanceBefore = driver.RealBalanceOnDisk();
        EXPECT_TRUE(driver.Insert("100"));
        start = m->GetCredits();
        // Row-0 stop 6 shows seven (reels 1, 2) and the bonus symbol (reel 3) across the middle,
        // blanks above and below: it pays nothing and starts the free spins.
        m->FixStops({6, 6, 6});
        EXPECT_TRUE(driver.MaxBet());
        EXPECT_TRUE(Until([&] { return m->IsInFreeSpins(); }));
        m->FixStops({0, 0, 0});
    }
    template <class F> bool Until(F done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            driver.Frame();
            if (drawing) m->Draw();
        }
        return done();
    }
};

TEST(PlimsoverFreeSpinsTest, FiveSpinsPayTwoToSixTimesAndOneRoundIsBooked) {
    FreeSpins f;
    EXPECT_EQ(f.m->GetFreeSpinsLeft(), 5);
    EXPECT_EQ(f.m->GetCurrentMovie() == 0 || f.m->GetCurrentMovie() == 1, true);
    // Drawn: the first free spin and the end of the round; the spins after the first show the same
    // screens with other counters.
    ASSERT_TRUE(f.Until(
        [&] {
            f.drawing =
                f.m->GetFreeSpinsPlayed() <= 1 || f.m->GetPhase() == PhaseFreeSpinsEnded || !f.m->IsInFreeSpins();
            return f.driver.IsIdle();
        },
        200000));
    const int64_t won = KeyOneSpin * (2 + 3 + 4 + 5 + 6);
    EXPECT_EQ(f.m->GetCredits(), f.start - Bet + won);
    ASSERT_FALSE(f.m->GetWins().empty());
    EXPECT_EQ(f.m->GetWins()[0].text,
              "Free Spins Paid:" + FormatMoney(static_cast<int>(won), MoneyFormatUnitsNoSymbol));
    f.driver.Leave();
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(f.driver.Stats().ReadStats(282, f.driver.PlayerId(), record.data(), 112, false), 112);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
}

TEST(PlimsoverFreeSpinsTest, ARetriggerAddsFiveShowsTheNoticeAndTheMultiplierStopsAtFifteen) {
    FreeSpins f;
    // The first free spin shows the bonus symbol again (it pays nothing): five more, the notice.
    f.m->FixStops({6, 6, 6});
    ASSERT_TRUE(f.Until([&] { return f.m->GetFreeSpinsPlayed() == 1 && f.m->GetPhase() != PhaseSpinning; }));
    f.m->FixStops({0, 0, 0});
    EXPECT_EQ(f.m->GetFreeSpinsLeft(), 9);
    EXPECT_TRUE(f.m->IsRetriggerNoticeOn());
    EXPECT_EQ(f.m->GetCounterText(), "2:");
    // Seven more, so that the round runs to 17 spins and the multiplier reaches its stop.
    f.m->SetFreeSpinsLeft(f.m->GetFreeSpinsLeft() + 7);
    // Drawn while the notice shows (its drawing takes it down when its time is over); the spins
    // after it show the screens of the round without a retrigger, drawn by the test above.
    ASSERT_TRUE(f.Until(
        [&] {
            f.drawing = f.m->IsRetriggerNoticeOn();
            return f.driver.IsIdle();
        },
        400000));
    EXPECT_FALSE(f.m->IsRetriggerNoticeOn());
    int64_t won = 0;
    for (int k = 2; k <= 17; ++k)
        won += KeyOneSpin * Multiplier(k);
    EXPECT_EQ(f.m->GetFreeSpinCounter(), 15);
    EXPECT_EQ(f.m->GetCredits(), f.start - Bet + won);
}

TEST(PlimsoverFreeSpinsTest, SpinsNeverExceed999) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<PlimsoverProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops({6, 6, 6});
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(997);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger()) << "a retrigger adds spins itself";
    EXPECT_EQ(m->GetFreeSpinsLeft(), 999);
    // Only the centre row of reel 3 counts: stop 5 puts the bonus symbol in its top row.
    m->ShowStops({6, 6, 5});
    m->SetFreeSpinsLeft(3);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    m->SetInFreeSpins(false);
}

TEST(PlimsoverFreeSpinsTest, LeavingDuringTheFreeSpinsPaysTheWholeRoundOnce) {
    for (int spinsBeforeLeaving : {0, 1, 3}) {
        SCOPED_TRACE(spinsBeforeLeaving);
        FreeSpins f;
        const int64_t denomination = f.m->GetDenominationValue();
        if (spinsBeforeLeaving > 0) {
            ASSERT_TRUE(f.Until(
                [&] { return f.m->GetFreeSpinsPlayed() == spinsBeforeLeaving && f.m->GetPhase() == PhaseSpinning; }));
        }
        // A spin still turning is paid at its own multiplier, and the spins left of the five are
        // played at once, each at its own.
        int64_t won = 0;
        for (int k = 1; k <= 5; ++k)
            won += KeyOneSpin * Multiplier(k);
        f.driver.Leave();
        EXPECT_EQ(f.driver.RealBalanceOnDisk(), f.balanceBefore - 10000 + (f.start - Bet + won) * denomination);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(f.driver.Stats().ReadStats(282, f.driver.PlayerId(), record.data(), 112, false), 112);
        // The round is booked once: one round, its total and its largest.
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
    }
}

} // namespace
