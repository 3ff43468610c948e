// VideoSlotDunvarrow without a window: its roles and names, the strips of each world and of the free
// spins, line and scatter pays against the pay table worked by hand (doubled in free spins, scatters
// on a blasted reel left out), fixed stops per world, the branch triggers and the developer outcomes,
// the spin message, the sounds and the stinger, and the exact payback.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DunvarrowTesting;

TEST(VideoSlotDunvarrowTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    EXPECT_EQ(m->GetGameId(), 221);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotDunvarrow");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(221), VideoSlotDunvarrow::StatsRecordSize);
    EXPECT_EQ(VideoSlotDunvarrow::StatsRecordSize, 184);
    for (int s = 0; s < 15; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s >= AFB && s <= NaB);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == NaB);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == BS);
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetFreeSpinSymbol(), NaB);
    EXPECT_EQ(m->GetInGameBonusSymbol(), BS);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetActiveBranch(), T::DunvarrowBranchNone);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1) << "no branch triggered yet";
    for (int branch = 0; branch < 4; ++branch) {
        m->SetActiveBranch(branch);
        EXPECT_EQ(m->GetBonusGameSymbol(), AFB + branch);
    }
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    EXPECT_EQ(m->GetBonusState(), D::NavyIdle);
    EXPECT_EQ(m->GetExtraFeatureTriggerTime(), 0);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 4000);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
}

// Stops typed from the strip tables: each world its main set, the free spins their one strip.
TEST(VideoSlotDunvarrowTest, EachWorldLoadsItsOwnStripsAndFreeSpinsTheirOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<DunvarrowProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<DunvarrowProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s :
         {Stop{0, 29, Mar1, W}, Stop{1, 17, AF1, W}, Stop{1, 28, Army1, W}, Stop{2, 4, AF1, Navy}, Stop{2, 22, Mar1, W},
          Stop{2, 28, Navy, MaB}, Stop{2, 47, Navy, W}, Stop{3, 20, Army1, W}, Stop{4, 27, Navy1, S},
          Stop{4, 45, Army1, W}, Stop{0, 3, AFB, AFB}, Stop{2, 3, MaB, MaB}, Stop{4, 3, ArB, ArB},
          Stop{4, 11, MaB, MaB}, Stop{4, 21, NaB, NaB}, Stop{4, 34, AFB, AFB}, Stop{0, 15, W, W}, Stop{4, 60, S, S}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    // Branch symbols only on reels 1, 3 and 5; reel 5 holds one of each; no Special Battleship.
    for (auto* machine : {m, d}) {
        int onReel5[4] = {};
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = machine->GetReelStrip(r, i);
                EXPECT_NE(s, BS);
                if (s >= AFB && s <= NaB) {
                    EXPECT_TRUE(r == 0 || r == 2 || r == 4) << r << " " << i;
                    if (r == 4) ++onReel5[s - AFB];
                }
            }
        for (int count : onReel5)
            EXPECT_EQ(count, 1);
    }
    // The free spins: one strip on all five reels, one Special Battleship (stop 21), no wild, no branch.
    m->LoadFreeSpinReelStrips();
    for (int r = 0; r < 5; ++r) {
        int battleships = 0;
        for (int i = 0; i < 64; ++i) {
            const int s = m->GetReelStrip(r, i);
            EXPECT_EQ(s, m->GetReelStrip(0, i));
            EXPECT_NE(s, W);
            EXPECT_FALSE(s >= AFB && s <= NaB);
            battleships += s == BS;
        }
        EXPECT_EQ(battleships, 1);
        EXPECT_EQ(m->GetReelStrip(r, 21), BS);
        EXPECT_EQ(m->GetReelStrip(r, 54), S);
    }
    m->LoadReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 15), W);
}

// --- lines ----------------------------------------------------------------------------------------------

class DunvarrowLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(DunvarrowLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<DunvarrowProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DunvarrowLineTest,
    ::testing::Values(LinePayCase{"five wilds", {W, W, W, W, W}, 3000, W, 5},
                      LinePayCase{"three wilds and two Army pay the Army five", {W, W, W, Army, Army}, 1000, Army, 5},
                      LinePayCase{"four wilds and an Army1 pay the wild four", {W, W, W, W, Army1}, 500, W, 4},
                      LinePayCase{"two wilds and AirForce1 tie to the symbol", {W, W, AF1, Navy1, Mar1}, 10, AF1, 3},
                      LinePayCase{"one wild before a branch symbol", {W, AFB, AF, AF, AF}, 2, W, 1},
                      LinePayCase{"one wild before two Navy1 pays the wild", {W, Navy1, Mar1, AF1, AF1}, 2, W, 1},
                      LinePayCase{"two wilds before a scatter", {W, W, S, AF, AF}, 10, W, 2},
                      LinePayCase{"a wild then Special Battleships", {W, BS, BS, BS, BS}, 2, W, 1},
                      LinePayCase{"a scatter first pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a branch symbol first pays nothing", {MaB, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"Marines then four wilds", {Mar, W, W, W, W}, 500, Mar, 5},
                      LinePayCase{"two Air Force", {AF, AF, Navy1, Mar1, AF1}, 5, AF, 2},
                      LinePayCase{"two Marines", {Mar, W, Navy1, Mar1, AF1}, 3, Mar, 2},
                      LinePayCase{"two Navy pay nothing", {Navy, Navy, Mar1, AF1, Army1}, 0, -1, 0},
                      LinePayCase{"three Navy", {Navy, Navy, Navy, AF1, Army1}, 25, Navy, 3},
                      LinePayCase{"four Army1", {Army1, W, Army1, Army1, Navy}, 50, Army1, 4},
                      LinePayCase{"five AirForce1", {AF1, AF1, AF1, AF1, AF1}, 200, AF1, 5},
                      LinePayCase{"four Marines1", {Mar1, Mar1, Mar1, Mar1, Navy1}, 25, Mar1, 4}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotDunvarrowTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<DunvarrowProbe>(4, 20, {AF, AF, AF, AF, Navy}, "Line 7 Paid:1,000");
}

// In free spins every line win is doubled: five wilds 6000, a single wild 4.
TEST(VideoSlotDunvarrowTest, FreeSpinsDoubleEveryLineWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    for (const auto& [line, pay] : {std::pair<DunvarrowProbe::Stops, int>{{W, W, W, W, W}, 6000},
                                    std::pair<DunvarrowProbe::Stops, int>{{W, Navy1, Mar1, AF1, AF1}, 4},
                                    std::pair<DunvarrowProbe::Stops, int>{{W, W, W, Army, Army}, 2000}}) {
        m->RunLine(line);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, pay);
        EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:" + FormatMoney(pay, MoneyFormatUnitsNoSymbol));
    }
}

// A reel blasted wild reads as the wild on every line: Quiet with reel 1 wild pays each line's own
// run; with reels 1 to 5 all wild every line pays five wilds.
TEST(VideoSlotDunvarrowTest, AFullReelWildJoinsEveryLinesRun) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    EXPECT_EQ(m->RunEvaluation(), 0);
    for (int r = 0; r < 5; ++r)
        m->SetReelWild(r, true);
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->RunEvaluation(), 20 * 3000 * 2);
    ASSERT_EQ(m->GetWins().size(), 20u);
    for (const WinRecord& win : m->GetWins()) {
        EXPECT_EQ(win.symbols[0], W);
        EXPECT_EQ(win.count, 5);
    }
}

// --- scatters --------------------------------------------------------------------------------------------

// 1 credit on 20 lines: one scatter nothing, two 2 total bets, three 5, four 20, five 50, six as five.
TEST(VideoSlotDunvarrowTest, ScattersPayAnywhereAndSixPayAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    m->SetBetAndLines(1, 20);
    using Case = FiveReelVideoChecks::ScatterCase<DunvarrowProbe::Window>;
    DunvarrowProbe::Window w1 = Quiet, w2 = Quiet, w3 = Quiet, w4 = Quiet, w5 = Quiet, w6 = Quiet;
    w1[0][4] = S;
    w2[0][4] = S, w2[2][0] = S;
    w3 = w2, w3[1][2] = S;
    w4 = w3, w4[0][1] = S;
    w5 = w4, w5[2][3] = S;
    w6 = w5, w6[0][0] = S;
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        {Case{1, w1, 0}, Case{2, w2, 40}, Case{3, w3, 100}, Case{4, w4, 400}, Case{5, w5, 1000}, Case{6, w6, 1000}});
}

// In free spins the scatter pay is doubled; scatters on a blasted reel are not counted.
TEST(VideoSlotDunvarrowTest, FreeSpinScattersDoubleAndSkipBlastedReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    m->SetBetAndLines(2, 20);
    DunvarrowProbe::Window w = Quiet;
    w[0][0] = S, w[1][2] = S, w[2][4] = S;
    m->SetWindow(w);
    m->SetInFreeSpins(true);
    m->RunEvaluation();
    ASSERT_FALSE(m->GetWins().empty());
    const WinRecord& three = m->GetWins().back();
    EXPECT_EQ(three.count, 3);
    EXPECT_EQ(three.amount, 5 * 40 * 2);
    EXPECT_EQ(three.text, "Scatter Paid:400");
    m->SetReelWild(2, true);
    m->RunEvaluation();
    ASSERT_FALSE(m->GetWins().empty());
    const WinRecord& two = m->GetWins().back();
    EXPECT_EQ(two.kind, WinKindScatterAnywhere);
    EXPECT_EQ(two.count, 2);
    EXPECT_EQ(two.amount, 2 * 40 * 2);
}

// --- fixed stops -----------------------------------------------------------------------------------------

// Real World stops 15, 6, 37, 35, 59 show
//   row 1: Wild Navy1 Army1 Marines1 Army
//   row 2: Navy1 Marines1 Scatter Navy1 Scatter
//   row 3: Marines1 Army1 Army1 Army1 AirForce
// Lines 2, 4, 6, 10, 14 and 20 start with the wild and a low insignia that two of pay nothing: the
// single wild's 2 each; line 16 (1,3,1,3,1) Wild Army1 Army1 Army1 Army: four Army1, 50; two scatters,
// 2 x 20 = 40. Total 12 + 50 + 40 = 102 a credit.
// Dream World stops 29, 45, 63, 59, 60 show
//   row 1: Wild Army1 Marines1 Army Scatter
//   row 2: Navy1 Marines1 Navy Scatter AirForce
//   row 3: Marines Navy Marines AirForce Marines
// Lines 2, 4, 6, 10, 14 and 16: the single wild's 2 each; line 20 (1,2,1,2,1) Wild Marines1 Marines1
// Scatter: three Marines1, 5; two scatters 40. Total 12 + 5 + 40 = 57 a credit.
TEST(VideoSlotDunvarrowTest, FixedStopsPayTheirHandWorkedWinsInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<DunvarrowProbe::Window>;
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<DunvarrowProbe>(
        20,
        {Case{
             RealWorld,
             {15, 6, 37, 35, 59},
             {{{W, Navy1, Army1, Mar1, Army}, {Navy1, Mar1, S, Navy1, S}, {Mar1, Army1, Army1, Army1, AF}}},
             {{1, W, 1, 2}, {3, W, 1, 2}, {5, W, 1, 2}, {9, W, 1, 2}, {13, W, 1, 2}, {15, Army1, 4, 50}, {19, W, 1, 2}},
             40,
             102},
         Case{DreamWorld,
              {29, 45, 63, 59, 60},
              {{{W, Army1, Mar1, Army, S}, {Navy1, Mar1, Navy, S, AF}, {Mar, Navy, Mar, AF, Mar}}},
              {{1, W, 1, 2}, {3, W, 1, 2}, {5, W, 1, 2}, {9, W, 1, 2}, {13, W, 1, 2}, {15, W, 1, 2}, {19, Mar1, 3, 5}},
              40,
              57}},
        options);
}

// --- triggers and developer outcomes -----------------------------------------------------------------------

struct OutcomeCase {
    const char* name;
    int outcome;
    int reel5Stop;
    bool freeSpins;
    int branch;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class DunvarrowOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

// Keys 1 to 4 (outcomes 2 to 5) stop reels 1 and 3 at 3 and reel 5 at 3, 11, 21 or 34: the Army,
// Marines, Navy and Air Force features in both worlds; reels 2 and 4 are drawn.
TEST_P(DunvarrowOutcomeTest, StopsItsTablesStopsAndOpensItsBranch) {
    const OutcomeCase& c = GetParam();
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world).Developer());
        auto* m = driver.Start<DunvarrowProbe>();
        m->SetForcedOutcome(c.outcome);
        SeedRandom(77);
        const int r2 = static_cast<int>(RandomUInt32() % 64), r4 = static_cast<int>(RandomUInt32() % 64);
        SeedRandom(77);
        const DunvarrowProbe::Stops stops = {m->TableStop(0), m->TableStop(1), m->TableStop(2), m->TableStop(3),
                                             m->TableStop(4)};
        EXPECT_EQ(stops, (DunvarrowProbe::Stops{3, r2, 3, r4, c.reel5Stop}));
        m->ShowStops(stops);
        EXPECT_EQ(m->FreeSpinsTrigger(), c.freeSpins);
        if (c.freeSpins) {
            EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
        } else {
            EXPECT_TRUE(m->BonusGameTrigger());
        }
        EXPECT_EQ(m->GetActiveBranch(), c.branch);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DunvarrowOutcomeTest,
                         ::testing::Values(OutcomeCase{"key 1 Army", 2, 3, false, T::DunvarrowBranchArmy},
                                           OutcomeCase{"key 2 Marines", 3, 11, false, T::DunvarrowBranchMarines},
                                           OutcomeCase{"key 3 Navy", 4, 21, true, T::DunvarrowBranchNavy},
                                           OutcomeCase{"key 4 Air Force", 5, 34, false, T::DunvarrowBranchAirForce}),
                         CaseNameOf<OutcomeCase>);

// In free spins outcome 5 leaves reel 5 to a draw (the free-spin strips have no branch symbol); other
// outcomes and none draw every reel.
TEST(VideoSlotDunvarrowTest, OutcomeFiveInFreeSpinsAndOtherOutcomesDrawTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunvarrowProbe>();
    m->SetInFreeSpins(true);
    m->SetForcedOutcome(5);
    EXPECT_EQ(m->TableStop(0), 3);
    SeedRandom(9);
    const int drawn = static_cast<int>(RandomUInt32() & 63);
    SeedRandom(9);
    EXPECT_EQ(m->TableStop(4), drawn);
    m->SetInFreeSpins(false);
    for (int outcome : {0, 6, 7}) {
        m->SetForcedOutcome(outcome);
        SeedRandom(9);
        EXPECT_EQ(m->TableStop(0), drawn) << outcome;
    }
}

// Three branch symbols in any mix: reel 5 decides, Navy first, then Marines, Air Force, Army.
TEST(VideoSlotDunvarrowTest, ReelFiveDecidesTheBranchAndNavyComesFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    DunvarrowProbe::Window w = Quiet;
    w[0][0] = MaB;
    w[1][2] = MaB;
    w[2][4] = NaB;
    m->SetWindow(w);
    EXPECT_TRUE(m->FreeSpinsTrigger()) << "Navy on reel 5 beats the Marines elsewhere";
    EXPECT_EQ(m->GetActiveBranch(), T::DunvarrowBranchNavy);
    EXPECT_FALSE(m->BonusGameTrigger()) << "no bonus game from the same window";
    struct Case {
        int reel5;
        bool opens;
        int branch;
    };
    for (const Case& c : {Case{MaB, true, T::DunvarrowBranchMarines}, Case{AFB, true, T::DunvarrowBranchAirForce},
                          Case{ArB, true, T::DunvarrowBranchArmy}, Case{Navy, false, -1}}) {
        w[2][4] = c.reel5;
        m->SetWindow(w);
        m->SetActiveBranch(T::DunvarrowBranchNone);
        EXPECT_FALSE(m->FreeSpinsTrigger());
        EXPECT_EQ(m->BonusGameTrigger(), c.opens) << c.reel5;
        EXPECT_EQ(m->GetActiveBranch(), c.opens ? c.branch : T::DunvarrowBranchNone);
    }
    // Two branch symbols open nothing; a wild does not count as one.
    w = Quiet;
    w[0][0] = AFB;
    w[1][4] = MaB;
    w[1][2] = W;
    m->SetWindow(w);
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_FALSE(m->BonusGameTrigger());
}

// In free spins three branch symbols with Navy on reel 5 add ten spins and a "Spins Added:10" record,
// and leave the free spins running.
TEST(VideoSlotDunvarrowTest, ARetriggerAddsTenSpinsWithoutANewTrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    DunvarrowProbe::Window w = Quiet;
    w[0][0] = AFB;
    w[1][2] = MaB;
    w[2][4] = NaB;
    m->SetWindow(w);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(4);
    m->ClearWinList();
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 14);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& added = m->GetWins()[0];
    EXPECT_EQ(added.text, "Spins Added:10");
    EXPECT_EQ(added.amount, 0);
    EXPECT_EQ(added.kind, WinKindScatterAnywhere);
    EXPECT_EQ(added.line, -1);
    EXPECT_EQ(added.count, 3);
    EXPECT_EQ(added.symbols, (std::vector<int32_t>{AFB, ArB, MaB, NaB}));
}

// The cannon: in free spins only, when a Special Battleship shows. The award screen: in free spins
// with none left and not yet shown.
TEST(VideoSlotDunvarrowTest, TheCannonAndTheAwardScreenTriggerOnlyInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    DunvarrowProbe::Window w = Quiet;
    w[1][3] = BS;
    m->SetWindow(w);
    EXPECT_FALSE(m->InGameBonusTrigger());
    EXPECT_FALSE(m->ExtraFeatureTrigger());
    m->SetInFreeSpins(true);
    EXPECT_TRUE(m->InGameBonusTrigger());
    m->SetWindow(Quiet);
    EXPECT_FALSE(m->InGameBonusTrigger());
    m->SetFreeSpinsLeft(1);
    EXPECT_FALSE(m->ExtraFeatureTrigger());
    m->SetFreeSpinsLeft(0);
    EXPECT_TRUE(m->ExtraFeatureTrigger());
    m->SetAwardShown(true);
    EXPECT_FALSE(m->ExtraFeatureTrigger());
}

// The feature records: the cannon's (count 1, nothing paid, no text), the free spins' and the bonus
// game's totals with the four branch symbols.
TEST(VideoSlotDunvarrowTest, FeatureRecordsCarryTheirTotals) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    const WinRecord cannon = m->MakeFeatureWin(BS);
    EXPECT_EQ(cannon.count, 1);
    EXPECT_EQ(cannon.symbols, std::vector<int32_t>{BS});
    EXPECT_EQ(cannon.amount, 0);
    EXPECT_EQ(cannon.text, "");
    m->SetFreeSpinTotal(12345);
    const WinRecord spins = m->MakeFeatureWin(NaB);
    EXPECT_EQ(spins.amount, 12345);
    EXPECT_EQ(spins.text, "Free Spins Paid:12,345");
    EXPECT_EQ(spins.symbols, (std::vector<int32_t>{AFB, ArB, MaB, NaB}));
    EXPECT_EQ(spins.count, 3);
    m->SetBonusTotal(2400);
    for (int symbol : {AFB, ArB, MaB}) {
        const WinRecord bonus = m->MakeFeatureWin(symbol);
        EXPECT_EQ(bonus.amount, 2400);
        EXPECT_EQ(bonus.text, "Bonus Game Paid:2,400");
        EXPECT_EQ(bonus.kind, WinKindScatterAnywhere);
        EXPECT_EQ(bonus.line, -1);
    }
}

// --- messages and sounds ---------------------------------------------------------------------------------------

TEST(VideoSlotDunvarrowTest, TheSpinMessageIsGoodLuckAndDrawsOnceACall) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    SeedRandom(2024);
    RandomUInt32();
    RandomUInt32();
    const uint32_t third = RandomUInt32();
    SeedRandom(2024);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), third);
}

TEST(VideoSlotDunvarrowTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "DunvarrowIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "DunvarrowLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "DunvarrowReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "DunvarrowStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "Bonus/Navy/DunvarrowNavyBonusMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(BS), Sounds + "Bonus/Navy/DunvarrowSpecialBattleship.ogg");
    for (int s : {AFB, ArB, MaB, NaB})
        EXPECT_EQ(m->GetFeatureSymbolSoundName(s), Sounds + "DunvarrowBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), "");
}

// Branch symbols landing on reels 1, 3 and 5 build up: reel 1 with one, reel 3 with one on 1 and 3,
// reel 5 with one on each. A Special Battleship's stop sounds in free spins only.
TEST(VideoSlotDunvarrowTest, TheReelStopsBuildUpOnBranchSymbols) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    DunvarrowProbe::Window w = Quiet;
    w[0][0] = AFB;
    w[2][2] = NaB;
    w[1][4] = ArB;
    w[0][3] = BS;
    m->SetWindow(w);
    m->ClearOwnSounds();
    for (int r = 0; r < 5; ++r)
        m->StopReelSound(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"DunvarrowBonusTrig1.ogg", "DunvarrowBonusTrig2.ogg",
                                                                 "DunvarrowBonusTrig3.ogg"}));
    w[2][2] = Mar1;
    m->SetWindow(w);
    m->SetInFreeSpins(true);
    m->ClearOwnSounds();
    for (int r = 0; r < 5; ++r)
        m->StopReelSound(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"DunvarrowBonusTrig1.ogg", "Bonus/Navy/DunvarrowBattleshipTrig.ogg"}));
}

// The largest insignia, wild or scatter win sounds (the first of equals); the wild's jet sound with
// the wild's; nothing in free spins or for low insignia.
TEST(VideoSlotDunvarrowTest, TheWinSoundIsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    auto win = [](int kind, int symbol, int amount) {
        WinRecord w;
        w.kind = kind;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound;
    };
    for (const Case& c :
         {Case{{win(WinKindPayline, Army1, 500), win(WinKindPayline, Mar, 60)}, "DunvarrowMarines.ogg"},
          Case{{win(WinKindScatterAnywhere, S, 50), win(WinKindPayline, AF, 50)}, "DunvarrowScatter.ogg"},
          Case{{win(WinKindPayline, Army, 50), win(WinKindPayline, Navy, 75)}, "DunvarrowNavy.ogg"},
          Case{{win(WinKindPayline, AF, 10), win(WinKindPayline, Army, 5)}, "DunvarrowAirForce.ogg"},
          Case{{win(WinKindPayline, Army, 10)}, "DunvarrowArmy.ogg"}, Case{{win(WinKindPayline, AF1, 200)}, ""},
          Case{{}, ""}}) {
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWin(w);
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound);
    }
    ASSERT_TRUE(driver.Load());
    m->ClearWinList();
    m->AddWin(win(WinKindPayline, W, 100));
    m->ClearOwnSounds();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "DunvarrowWild.ogg");
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<std::string>{"DunvarrowWildJetTurnUp.ogg"});
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

// Small wins take the three counter loops, never one twice in a row; 25 and 100 total bets the small
// and large jackpot loops and stingers.
TEST(VideoSlotDunvarrowTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    FiveReelVideoChecks::CounterStingerTiers tiers;
    tiers.sound = Sounds + "Dunvarrow";
    tiers.counterLoops = 3;
    tiers.counterMs = 478.0;
    tiers.smallMs = 441.0;
    tiers.largeMs = 444.0;
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<DunvarrowProbe>(20, tiers);
}

TEST(VideoSlotDunvarrowTest, TheCreditCounterLoopsItsFirstLoopWithTheStinger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopLength, 478.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "DunvarrowStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "DunvarrowCounterLoop1.ogg");
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotDunvarrowTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<DunvarrowProbe>(1, 20);
}
