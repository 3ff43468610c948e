// VideoSlotBeldrossa without a window: its tables, the line rule against the ledger of
// BeldrossaProbe.h and hand-typed cases (with and without fallen turkeys), the scatters, fixed stops,
// the two triggers, the forced outcomes, the exact payback, sounds and stinger tiers.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "BeldrossaProbe.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BeldrossaTesting;
const std::string Sounds = "../../Slots/Downloads/Downloads09/Beldrossa/Sounds/";

TEST(VideoSlotBeldrossaTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    EXPECT_EQ(m->GetGameId(), 215);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotBeldrossa");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(GetStatsRecordSize(215), VideoSlotBeldrossa::StatsRecordSize);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bonus);
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Pilgrim || s == Wild);
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bonus);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Pilgrim);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "QWDIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "QWDLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "QWDReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "QWDStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bonus), Sounds + "QWDBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Wild), "");
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
}

// Stops read back from the printed strips; the Dream World differs at eight stops only, and the
// Bonus symbol stands six times on each of reels 1..3 and nowhere else.
TEST(VideoSlotBeldrossaTest, StripsOfBothWorlds) {
    struct Spot {
        int reel, stop, real, dream;
    };
    const Spot spots[] = {{0, 0, 0, 0},   {0, 19, 4, 11},  {0, 33, 11, 11}, {1, 26, 8, 11}, {1, 31, 2, 11},
                          {2, 28, 2, 11}, {2, 45, 11, 11}, {3, 35, 8, 11},  {3, 42, 2, 9},  {4, 27, 3, 11},
                          {4, 39, 5, 9},  {4, 4, 11, 11},  {4, 63, 7, 7}};
    HeadlessMachineDriver real(HeadlessOptions::Undrawn());
    auto* r = real.Start<BeldrossaProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<BeldrossaProbe>();
    for (const Spot& s : spots) {
        EXPECT_EQ(r->GetReelStrip(s.reel, s.stop), s.real) << s.reel << " " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << s.reel << " " << s.stop;
    }
    int differences = 0;
    for (int reel = 0; reel < 5; ++reel) {
        int bonus = 0;
        for (int stop = 0; stop < 64; ++stop) {
            differences += r->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop) ? 1 : 0;
            bonus += r->GetReelStrip(reel, stop) == Bonus ? 1 : 0;
        }
        EXPECT_EQ(bonus, reel < 3 ? 6 : 0) << reel;
    }
    EXPECT_EQ(differences, 8);
}

struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int32_t symbol;    // the paying symbol
    int count;         // the paying run
    int64_t perCredit; // from the pay chart
};

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class BeldrossaLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(BeldrossaLineTest, PaysThePayChart) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    EXPECT_EQ(LinePay(c.symbols).perCredit, c.perCredit);
    const std::vector<int32_t> symbols(c.symbols.begin(), c.symbols.end());
    for (int bet : {1, 5}) {
        SCOPED_TRACE(bet);
        const int64_t expected = c.perCredit * bet;
        EXPECT_EQ(m->EvaluateLineSymbols(symbols, 6, bet), expected);
        m->SetBetAndLines(bet, 20);
        m->SetWins({});
        m->EvaluateLine(symbols, 6);
        if (expected == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 6);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(w.amount, expected);
        EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BeldrossaLineTest,
    testing::Values(LineCase{"FiveWilds", {11, 11, 11, 11, 11}, 11, 5, 10000},
                    // Axe x 4 (100) beats the two leading wilds (10).
                    LineCase{"WildWildAxeAxeCabin", {11, 11, 0, 0, 2}, 0, 4, 100},
                    // Cabin x 5 and three wilds both pay 100: the tie goes to the Cabin run.
                    LineCase{"WildWildWildCabinCabinTie", {11, 11, 11, 2, 2}, 2, 5, 100},
                    LineCase{"WildScatterPaysNothing", {11, 9, 11, 11, 11}, 0, 0, 0},
                    LineCase{"ScatterFirstPaysNothing", {9, 11, 11, 11, 11}, 0, 0, 0},
                    // The wild does not stand in after a Bonus start; Bonus runs never pay.
                    LineCase{"BonusWildBonusBonus", {1, 11, 1, 1, 0}, 0, 0, 0},
                    LineCase{"ThreeBonusPayNothing", {1, 1, 1, 0, 0}, 0, 0, 0},
                    // Four leading wilds (1000) beat five stoves (250).
                    LineCase{"FourWildsBeatStove", {11, 11, 11, 11, 10}, 11, 4, 1000},
                    // W W before a scatter: the wilds' own 10.
                    LineCase{"TwoWildsBeforeAScatterPayTen", {11, 11, 9, 5, 6}, 11, 2, 10},
                    // W W Copia: three copias and two wilds both pay 10; the tie goes to the copias.
                    LineCase{"TwoWildsTieWithThreeCopias", {11, 11, 4, 5, 6}, 4, 3, 10},
                    LineCase{"WildInsideTheRun", {3, 11, 3, 9, 3}, 3, 3, 25},
                    LineCase{"TwoAxes", {0, 0, 2, 3, 4}, 0, 2, 2},
                    LineCase{"TwoCabinsPayNothing", {2, 2, 0, 3, 4}, 0, 0, 0},
                    LineCase{"PilgrimsPayAsPlainSymbols", {6, 6, 6, 6, 0}, 6, 4, 200},
                    LineCase{"WildThenChief", {11, 3, 0, 1, 2}, 3, 2, 5}),
    Name);

// Fallen turkeys multiply the runs over them: 3 and 1 shots on one run make 4 + 2 = 6 times; a wild
// that pays only after the run ends multiplies nothing; the wilds' own run takes the turkeys on it.
TEST(VideoSlotBeldrossaTest, FallenTurkeysMultiplyTheRunsOverThem) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    struct Case {
        const char* name;
        BeldrossaProbe::Window window;
        BeldrossaProbe::FallenCells fallen;
        int64_t line1; // the top line's pay a credit, hand-worked
    };
    const Case cases[] = {
        // Chief W Chief W Axe on the top row: Chief x 4 (150), turkeys of 3 and 1 shots: x 6.
        {"ThreeAndOneMakeSix",
         {{{3, 11, 3, 11, 0}, {0, 2, 4, 5, 7}, {8, 7, 5, 4, 2}}},
         {{{1, 1}, 3}, {{3, 1}, 1}},
         900},
        // One turkey of 4 shots: x 5.
        {"FourShotsMakeFive", {{{3, 11, 3, 0, 0}, {0, 2, 4, 5, 7}, {8, 7, 5, 4, 2}}}, {{{1, 1}, 4}}, 125},
        // The wild after the run (Chief Chief Axe W) takes no part: 5, not multiplied.
        {"WildAfterTheRun", {{{3, 3, 0, 11, 0}, {0, 2, 4, 5, 7}, {8, 7, 5, 4, 2}}}, {{{3, 1}, 2}}, 5},
        // Two leading wilds, 2 and 1 shots: 10 x (3 + 2).
        {"LeadingWilds", {{{11, 11, 9, 0, 0}, {0, 2, 4, 5, 7}, {8, 7, 5, 4, 2}}}, {{{0, 1}, 2}, {{1, 1}, 1}}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->ClearTurkeyCells();
        m->SetWindow(c.window);
        for (const auto& [cell, shots] : c.fallen)
            m->SetFallen(cell.first, cell.second, shots);
        std::array<int, 5> top{};
        std::array<int, 5> shots{};
        for (int r = 0; r < 5; ++r) {
            top[static_cast<size_t>(r)] = c.window[0][static_cast<size_t>(r)];
            const auto found = c.fallen.find({r, 1});
            shots[static_cast<size_t>(r)] = found == c.fallen.end() ? 0 : found->second;
        }
        EXPECT_EQ(LinePay(top, shots).perCredit, c.line1);
        m->SetBetAndLines(2, 20);
        EXPECT_EQ(m->RunEvaluation(), BeldrossaProbe::LedgerPay(c.window, 2, 20, c.fallen));
        // The top line alone.
        m->SetBetAndLines(2, 2);
        m->ClearWinList();
        m->EvaluatePaylines();
        int64_t lineOne = 0;
        for (const WinRecord& w : m->GetWins())
            if (w.line == 1) lineOne = w.amount;
        EXPECT_EQ(lineOne, c.line1 * 2);
    }
    m->ClearTurkeyCells();
}

// Scatters pay anywhere in view times the total bet; more than five pay as five.
TEST(VideoSlotBeldrossaTest, ScattersPayAnywhereAndAboveFiveAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    const int64_t perTotalBet[] = {0, 0, 2, 5, 20, 100, 100, 100, 100};
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // No line pays: reel 1 shows nothing reel 2 shows.
        BeldrossaProbe::Window w = {{{0, 2, 4, 5, 7}, {3, 5, 8, 0, 2}, {7, 8, 0, 4, 3}}};
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(k / 5)][static_cast<size_t>(k % 5)] = Scatter;
        // Reel 1's scatters start lines of nothing.
        m->SetWindow(w);
        m->SetBetAndLines(3, 20);
        const int64_t expected = perTotalBet[n] * 60;
        EXPECT_EQ(BeldrossaProbe::LedgerPay(w, 3, 20), m->RunEvaluation());
        int64_t scatterPay = 0;
        for (const WinRecord& win : m->GetWins()) {
            if (win.kind != WinKindScatterAnywhere) continue;
            scatterPay = win.amount;
            EXPECT_EQ(win.count, n);
            EXPECT_EQ(win.symbols, std::vector<int32_t>{Scatter});
            EXPECT_EQ(win.line, -1);
            EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol));
        }
        EXPECT_EQ(scatterPay, expected);
    }
}

// Windows of stops in both worlds (row 1 shows the stop), paid as the ledger works them out.
TEST(VideoSlotBeldrossaTest, FixedStopsPayTheirLedger) {
    struct Case {
        int world;
        BeldrossaProbe::Stops stops;
        BeldrossaProbe::Window window;
    };
    const Case cases[] = {
        // Outcome 2: three Bonus symbols on the top row; Plymouth rocks x 3 and five hats below.
        {RealWorld, {3, 3, 3, 0, 0}, {{{1, 1, 1, 0, 0}, {7, 7, 7, 10, 10}, {5, 5, 5, 5, 5}}}},
        {RealWorld, {38, 63, 43, 57, 36}, {{{3, 2, 2, 6, 2}, {5, 0, 1, 0, 0}, {10, 10, 11, 3, 6}}}},
        {RealWorld, {33, 32, 20, 51, 32}, {{{11, 4, 5, 4, 4}, {1, 3, 1, 7, 6}, {8, 1, 8, 2, 10}}}},
        {DreamWorld, {19, 26, 28, 35, 27}, {{{11, 11, 11, 11, 11}, {3, 4, 8, 2, 2}, {1, 2, 4, 5, 8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stops[0]);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<BeldrossaProbe>();
        for (int bet : {1, 4}) {
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, 20);
            const int64_t expected = BeldrossaProbe::LedgerPay(c.window, bet, 20);
            EXPECT_EQ(m->RunEvaluation(), expected);
            int stops[5];
            for (int r = 0; r < 5; ++r)
                stops[r] = c.stops[static_cast<size_t>(r)];
            EXPECT_EQ(m->EvaluateStops(stops, bet, 20), expected);
        }
    }
    // Five wild turkeys on the top row of the Dream World pay 10,000 a credit on line 2.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<BeldrossaProbe>();
    m->ShowStops({19, 26, 28, 35, 27});
    m->SetBetAndLines(1, 20);
    m->RunEvaluation();
    bool jackpot = false;
    for (const WinRecord& w : m->GetWins())
        jackpot =
            jackpot || (w.line == 1 && w.count == 5 && w.amount == 10000 && w.symbols == std::vector<int32_t>{Wild});
    EXPECT_TRUE(jackpot);
}

// The turkey shoot: three Bonus symbols in a row from reel 1 on a played line; the turkey hunt: the
// pilgrim on reel 5 and a wild inside a paying run.
TEST(VideoSlotBeldrossaTest, TriggersOfTheShootAndTheHunt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        const char* name;
        BeldrossaProbe::Window window;
        bool shoot, hunt;
    };
    const Case cases[] = {
        {"ThreeBonusOnTheTopLine", {{{1, 1, 1, 0, 0}, {7, 7, 7, 10, 10}, {5, 5, 5, 5, 5}}}, true, false},
        {"TwoBonusAndAGap", {{{1, 1, 0, 1, 0}, {7, 7, 7, 10, 10}, {5, 5, 5, 5, 5}}}, false, false},
        {"ThreeBonusAcrossRows", {{{1, 0, 8, 0, 0}, {7, 1, 7, 10, 10}, {5, 5, 1, 5, 5}}}, true, false},
        // Stove Stove W on the bottom line, the pilgrim on reel 5.
        {"WildInAPayingRun", {{{3, 2, 2, 6, 2}, {5, 0, 1, 0, 0}, {10, 10, 11, 3, 6}}}, false, true},
        // The same without the pilgrim.
        {"NoPilgrim", {{{3, 2, 2, 6, 2}, {5, 0, 1, 0, 0}, {10, 10, 11, 3, 5}}}, false, false},
        // The pilgrim on reel 4 only.
        {"PilgrimOnReelFour", {{{3, 2, 2, 6, 2}, {5, 0, 1, 0, 0}, {10, 10, 11, 3, 4}}}, false, false},
        // The only wild pays nothing: it lies after the run (Cabin Copia W).
        {"WildOutsideTheRun", {{{2, 4, 11, 8, 6}, {7, 9, 5, 3, 0}, {5, 0, 2, 4, 5}}}, false, false},
        // Both on one spin.
        {"Both", {{{11, 4, 5, 4, 4}, {1, 3, 1, 7, 6}, {8, 1, 8, 2, 10}}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.shoot);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.hunt);
        EXPECT_EQ(m->IsSymbolInLineWin(Wild),
                  c.hunt || std::string(c.name) == "NoPilgrim" || std::string(c.name) == "PilgrimOnReelFour");
        EXPECT_TRUE(m->GetWins().empty()) << "the machine's list is left alone";
    }
    EXPECT_FALSE(m->IsSymbolInLineWin(12));
    EXPECT_FALSE(m->IsSymbolInLineWin(-1));
}

// Developer outcome 2 shows the Bonus symbols of stop 3 on reels 1..3; outcome 3 its fixed stops.
TEST(VideoSlotBeldrossaTest, DeveloperOutcomes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    m->SetForcedOutcome(2);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->VideoSlotBeldrossa::GetForcedStop(r), 3);
    m->SetForcedOutcome(3);
    const int third[5] = {11, 2, 4, -1, 6};
    for (int r = 0; r < 5; ++r) {
        const int stop = m->VideoSlotBeldrossa::GetForcedStop(r);
        if (third[r] >= 0) {
            EXPECT_EQ(stop, third[r]);
        }
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
    m->SetForcedOutcome(7);
    for (int r = 0; r < 5; ++r) {
        const int stop = m->VideoSlotBeldrossa::GetForcedStop(r);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
    m->ShowStops({3, 3, 3, 0, 0});
    m->SetBetAndLines(1, 20);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

struct StingerCase {
    int64_t win;
    const char* end;
    const char* loop; // null: one of the five counter loops
    double loopMs;
};

TEST(VideoSlotBeldrossaTest, WinStingerTiersAndCounterLoopsNeverRepeat) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    m->SetBetAndLines(1, 20);
    const StingerCase cases[] = {
        {24 * 20 + 19, "QWDStinger.ogg", nullptr, 461},
        {25 * 20, "QWDSmallJackStinger.ogg", "QWDSmallJackLoop.ogg", 517},
        {99 * 20 + 19, "QWDSmallJackStinger.ogg", "QWDSmallJackLoop.ogg", 517},
        {100 * 20, "QWDLargeJackStinger.ogg", "QWDLargeJackLoop.ogg", 438},
    };
    for (const StingerCase& c : cases) {
        SCOPED_TRACE(c.win);
        m->SetPendingWinForTest(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + c.end);
        if (c.loop) {
            EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + c.loop);
        }
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, c.loopMs);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    std::string last;
    for (int i = 0; i < 200; ++i) {
        m->SetPendingWinForTest(20);
        m->PlayWinStinger();
        const std::string loop = m->GetCreditCounter().loopSoundName;
        EXPECT_NE(loop, last);
        EXPECT_EQ(loop.find(Sounds + "QWDCounterLoop"), 0u) << loop;
        last = loop;
    }
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "QWDCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "QWDStinger.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 461.0);
}

// The win sound: the largest of the scatter wins and the wild, Axe, Cabin, Chief, Hat, Plymouth Rock
// and Stove lines (the first of equals); Bonus, Copia, Pilgrim and Pumpkin Pie lines have none.
TEST(VideoSlotBeldrossaTest, WinSoundOfTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BeldrossaProbe>();
    auto line = [](int symbol, int64_t amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = static_cast<int32_t>(amount);
        return w;
    };
    WinRecord scatter = line(Scatter, 50);
    scatter.kind = WinKindScatterAnywhere;
    m->SetWins({line(Cabin, 40), line(Pilgrim, 500), line(Hat, 40)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "QWDCabin.ogg");
    m->SetWins({line(Axe, 10), scatter, line(Stove, 50)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "QWDScatter.ogg");
    m->SetWins({line(Copia, 100), line(Pie, 300)});
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->SetWins({line(Rock, 120), line(Chief, 30)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "QWDPlymouthRock.ogg");
    m->SetWins({line(Wild, 120)});
    const std::string wild = m->GetWinSoundName();
    EXPECT_TRUE(wild == Sounds + "QWDWildNormal1.ogg" || wild == Sounds + "QWDWildNormal2.ogg" ||
                wild == Sounds + "QWDWildNormal3.ogg")
        << wild;
}

// The reel-stop sounds: a Bonus stop sound for reels 1..3 in turn while a played line holds the Bonus
// symbol from reel 1 to the reel stopping; reel 5's hunt sound with the pilgrim and a wild in a run.
TEST(VideoSlotBeldrossaTest, ReelStopSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BeldrossaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    struct Case {
        BeldrossaProbe::Stops stops;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {{3, 3, 3, 0, 0}, {"QWDBonusTrig1.ogg", "QWDBonusTrig2.ogg", "QWDBonusTrig3.ogg"}},
        {{38, 63, 43, 57, 36}, {"QWDReel5Trig.ogg"}},
        {{33, 32, 20, 51, 32}, {"QWDBonusTrig1.ogg", "QWDBonusTrig2.ogg", "QWDBonusTrig3.ogg", "QWDReel5Trig.ogg"}},
        {{0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stops[0]);
        m->SetFeaturesOff(true);
        m->QueueStops(c.stops);
        const size_t before = m->GetSoundsPlayed().size();
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
        const std::vector<std::string> played(m->GetSoundsPlayed().begin() + static_cast<long>(before),
                                              m->GetSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds);
        m->DoCommand(CommandCollect);
    }
}

// The exact payback's tables agree to the credit with the walk of the first stops of every reel
// through the machine's own evaluation.
TEST(VideoSlotBeldrossaTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<BeldrossaProbe>(1, 20);
}

TEST(VideoSlotBeldrossaTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<BeldrossaProbe>();
}

} // namespace
