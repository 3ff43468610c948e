// VideoSlotHasketh without a window: its tables, the line and scatter pays against the ledger of
// HaskethProbe.h and hand-typed cases, the respin trigger and the held reels, the full-reel wild,
// the stop delays, sounds and stinger tiers.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include "HaskethProbe.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace HaskethTesting;
const std::string Sounds = "../../Slots/Downloads/Downloads09/Hasketh/Sounds/";

TEST(VideoSlotHaskethTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    EXPECT_EQ(m->GetGameId(), 142);
    EXPECT_EQ(m->GetMachineName(), "Hasketh");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(142), VideoSlotHasketh::StatsRecordSize);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Scatter);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Scatter);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "QWDIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "QWDLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "QWDReelStop.ogg");
    // No jackpot stingers on this machine.
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "QWDStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "QWDSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Scatter), Sounds + "QWDScatter.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Wild), "");
    EXPECT_EQ(m->GetFreeSpinReelPlateName(), "Downloads/Downloads09/Hasketh/Gfx/FreeSpinReelPlate.jpg");
}

// Stops read back from the printed strips; the Dream World differs at eight stops only.
TEST(VideoSlotHaskethTest, StripsOfBothWorlds) {
    struct Spot {
        int reel, stop, real, dream;
    };
    const Spot spots[] = {{0, 0, 4, 4},   {0, 13, 10, 10}, {0, 14, 5, 9}, {0, 20, 5, 4},  {0, 36, 6, 3},
                          {0, 43, 8, 1},  {1, 16, 9, 9},   {1, 27, 6, 4}, {1, 31, 5, 4},  {2, 8, 9, 9},
                          {2, 27, 5, 9},  {3, 16, 9, 9},   {4, 27, 8, 9}, {4, 63, 6, 6}};
    HeadlessMachineDriver real(HeadlessOptions::Undrawn());
    auto* r = real.Start<HaskethProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<HaskethProbe>();
    for (const Spot& s : spots) {
        EXPECT_EQ(r->GetReelStrip(s.reel, s.stop), s.real) << s.reel << " " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << s.reel << " " << s.stop;
    }
    int differences = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            differences += r->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop) ? 1 : 0;
    EXPECT_EQ(differences, 8);
}

struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int32_t symbol;    // the paying symbol
    int count;         // the paying run
    int64_t perCredit; // from the pay chart
    bool wildFlag;
};

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class HaskethLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(HaskethLineTest, PaysThePayChart) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    EXPECT_EQ(LinePay(c.symbols), c.perCredit);
    const std::vector<int32_t> symbols(c.symbols.begin(), c.symbols.end());
    for (int bet : {1, 5}) {
        SCOPED_TRACE(bet);
        const int64_t expected = c.perCredit * bet;
        EXPECT_EQ(m->EvaluateLineSymbols(symbols, 6, bet), expected);
        m->SetBetAndLines(bet, 25);
        m->SetWins({});
        m->ClearWildWinFlag();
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
        EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HaskethLineTest,
    testing::Values(LineCase{"OogaAlonePaysOne", {4, 0, 1, 2, 3}, 4, 1, 1, false},
                    // One wild then two fish: three fish (100), not the single wild (1).
                    LineCase{"WildFishFish", {9, 1, 1, 2, 3}, 1, 3, 100, true},
                    LineCase{"WildAlonePaysOne", {9, 0, 1, 2, 3}, 9, 1, 1, false},
                    LineCase{"FiveWilds", {9, 9, 9, 9, 9}, 9, 5, 2500, false},
                    LineCase{"TwoWildsLeadFiveOogas", {9, 9, 4, 4, 4}, 4, 5, 2000, true},
                    // Four leading wilds (2000) beat five starfish (50).
                    LineCase{"FourWildsBeatStarfish", {9, 9, 9, 9, 8}, 9, 4, 2000, false},
                    LineCase{"WildsStopAtTheScatter", {9, 9, 9, 10, 4}, 9, 3, 300, false},
                    LineCase{"ScatterFirstPaysNothing", {10, 9, 9, 9, 9}, 0, 0, 0, false},
                    LineCase{"WildInsideTheRun", {4, 9, 4, 10, 4}, 4, 3, 120, true},
                    LineCase{"TwoIslands", {3, 3, 0, 1, 2}, 3, 2, 5, false},
                    LineCase{"WildThenIsland", {9, 3, 0, 1, 2}, 3, 2, 5, true},
                    LineCase{"TwoDrinksPayNothing", {0, 0, 1, 2, 3}, 0, 0, 0, false},
                    LineCase{"FiveFish", {1, 1, 1, 1, 1}, 1, 5, 750, false}),
    Name);

// A window without line wins: reel 1 shows no Ooga and no wild, and no symbol of reel 1 shows on
// reel 2. Scatters are put in it reel by reel.
HaskethProbe::Window QuietWindow() {
    return {{{0, 2, 0, 2, 0}, {1, 3, 1, 3, 1}, {5, 8, 5, 8, 5}}};
}

TEST(VideoSlotHaskethTest, ScattersPayAnywhereTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    const int64_t perTotalBet[6] = {0, 0, 2, 5, 20, 50};
    for (bool respins : {false, true}) {
        for (int n = 0; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (respins ? " in respins" : ""));
            HaskethProbe::Window w = QuietWindow();
            for (int r = 0; r < n; ++r)
                w[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = Scatter;
            m->SetWindow(w);
            m->SetInFreeSpins(respins);
            m->SetFreeSpinsLeft(2);
            m->SetBetAndLines(2, 25);
            const int64_t expected = perTotalBet[n] * 50;
            ASSERT_EQ(m->LedgerPay(w, 2, 25), expected);
            EXPECT_EQ(m->RunEvaluation(), expected);
            if (expected > 0) {
                ASSERT_EQ(m->GetWins().size(), 1u);
                const WinRecord& win = m->GetWins()[0];
                EXPECT_EQ(win.kind, WinKindScatterAnywhere);
                EXPECT_EQ(win.line, -1);
                EXPECT_EQ(win.count, n);
                EXPECT_EQ(win.symbols, std::vector<int32_t>{Scatter});
                EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
            } else {
                EXPECT_TRUE(m->GetWins().empty());
            }
            // In respins every scatter reel is held, and five end the series after this spin.
            for (int r = 0; r < 5; ++r)
                EXPECT_EQ(m->IsHeld(r), respins && r < n) << r;
            EXPECT_EQ(m->GetFreeSpinsLeft(), respins && n == 5 ? 0 : 2);
            for (int r = 0; r < 5; ++r)
                m->SetHeld(r, false);
        }
    }
    // No line pays during respins: five Oogas on the top row pay only in the base game.
    HaskethProbe::Window oogas = QuietWindow();
    oogas[0] = {4, 4, 4, 4, 4};
    m->SetWindow(oogas);
    m->SetBetAndLines(1, 25);
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->RunEvaluation(), 0);
    m->SetInFreeSpins(false);
    EXPECT_EQ(m->RunEvaluation(), m->LedgerPay(oogas, 1, 25));
    EXPECT_GE(m->RunEvaluation(), 2000);
}

// Windows of stops in both worlds (row 1 shows the stop), paid as the ledger works them out.
TEST(VideoSlotHaskethTest, FixedStopsPayTheirLedger) {
    struct Case {
        int world;
        HaskethProbe::Stops stops;
        HaskethProbe::Window window;
    };
    const Case cases[] = {
        {RealWorld, {0, 0, 0, 0, 0}, {{{4, 4, 4, 4, 4}, {1, 1, 1, 1, 1}, {7, 8, 7, 8, 7}}}},
        {RealWorld, {13, 13, 13, 13, 13}, {{{10, 10, 10, 10, 10}, {5, 6, 5, 6, 5}, {2, 7, 2, 7, 2}}}},
        {RealWorld, {20, 20, 20, 20, 20}, {{{5, 5, 5, 5, 5}, {10, 10, 10, 8, 1}, {0, 0, 4, 0, 0}}}},
        {DreamWorld, {13, 25, 25, 25, 25}, {{{10, 5, 7, 5, 5}, {9, 8, 6, 4, 4}, {2, 4, 9, 1, 9}}}},
        {DreamWorld, {19, 0, 0, 0, 0}, {{{0, 4, 4, 4, 4}, {4, 1, 1, 1, 1}, {10, 8, 7, 8, 7}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stops[0]);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<HaskethProbe>();
        for (int bet : {1, 4}) {
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, 25);
            const int64_t expected = m->LedgerPay(c.window, bet, 25);
            EXPECT_EQ(m->RunEvaluation(), expected);
            int stops[5];
            for (int r = 0; r < 5; ++r)
                stops[r] = c.stops[static_cast<size_t>(r)];
            EXPECT_EQ(m->EvaluateStops(stops, bet, 25), expected);
        }
    }
    // Five Oogas and five fish on rows 1 and 2 alone are 2000 + 750 a credit: the window of stop 0
    // pays at least that.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    m->ShowStops({0, 0, 0, 0, 0});
    m->SetBetAndLines(1, 25);
    EXPECT_GE(m->RunEvaluation(), 2750);
}

// Scatters on reels 1 and 2 start three respins with every scatter reel held, unless five show.
TEST(VideoSlotHaskethTest, RespinTriggerHoldsTheScatterReels) {
    struct Case {
        std::vector<int> scatterReels;
        bool trigger;
    };
    const Case cases[] = {
        {{0, 1}, true}, {{0, 1, 3}, true}, {{0, 1, 2, 3}, true}, {{0, 1, 2, 3, 4}, false},
        {{0, 2}, false}, {{1, 2, 3, 4}, false}, {{}, false},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scatterReels.size());
        HaskethProbe::Window w = QuietWindow();
        for (int r : c.scatterReels)
            w[static_cast<size_t>(2 - r % 3)][static_cast<size_t>(r)] = Scatter;
        m->SetWindow(w);
        m->SetInFreeSpins(false);
        m->SetFreeSpinsLeft(0);
        for (int r = 0; r < 5; ++r)
            m->SetHeld(r, true); // left over from anything before: a new series starts clean
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.trigger);
        if (!c.trigger) continue;
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->IsHeld(r), std::count(c.scatterReels.begin(), c.scatterReels.end(), r) > 0) << r;
        // During respins it never triggers again.
        m->SetInFreeSpins(true);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    }
}

// The respins' stop delays by the number of held reels.
TEST(VideoSlotHaskethTest, RespinStopDelaysByHeldReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    m->SetInFreeSpins(true);
    struct Case {
        int held;
        std::vector<int> allowed;
    };
    const Case cases[] = {{2, {250, 350, 450, 550, 650}}, {3, {500, 750, 1000}}, {4, {750, 1000, 1250, 1500, 1750}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        for (int r = 0; r < 5; ++r)
            m->SetHeld(r, r < c.held);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int d = m->GetReelStopDelay(4);
            EXPECT_TRUE(std::count(c.allowed.begin(), c.allowed.end(), d) > 0) << d;
            seen.insert(d);
        }
        EXPECT_EQ(seen.size(), c.allowed.size());
    }
}

// A wild on reel 2 or 4 starts the full-reel wild (never during respins); reels 1, 3 and 5 do not.
// The lines read that whole reel as wild whether the wild has dropped yet or not (a spin settled at
// once pays it too), also with the developer's features off, where no wild drops.
TEST(VideoSlotHaskethTest, FullReelWildTriggerAndLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(std::to_string(reel) + " " + std::to_string(row));
            HaskethProbe::Window w = QuietWindow();
            w[static_cast<size_t>(row)][static_cast<size_t>(reel)] = Wild;
            m->SetWindow(w);
            m->SetInFreeSpins(false);
            EXPECT_EQ(m->CheckInGameBonusTrigger(), reel == 1 || reel == 3);
            m->SetInFreeSpins(true);
            EXPECT_FALSE(m->CheckInGameBonusTrigger());
        }
    }
    // Reel 4 wild: every played line reads a wild on reel 4.
    HaskethProbe::Window w = {{{4, 3, 3, 9, 3}, {1, 1, 1, 6, 0}, {7, 7, 5, 8, 5}}};
    m->SetWindow(w);
    m->SetInFreeSpins(false);
    m->SetBetAndLines(2, 25);
    const int64_t plain = m->LedgerPay(w, 2, 25);
    const int64_t withWild = m->LedgerPay(w, 2, 25, {false, false, false, true, false});
    EXPECT_GT(withWild, plain);
    EXPECT_EQ(m->RunEvaluation(), withWild) << "before the drop";
    m->SetWildFeatureState(VideoSlotHasketh::WildDropping);
    EXPECT_EQ(m->RunEvaluation(), withWild) << "while it drops";
    m->SetWildFeatureState(VideoSlotHasketh::WildIdle);
    m->SetFullWild(3, true);
    EXPECT_EQ(m->RunEvaluation(), withWild) << "after the drop";
    // The next spin starts with no wild reel.
    m->SpinStarted();
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(m->IsFullWild(r));
    m->SetFeaturesOff(true);
    EXPECT_EQ(m->RunEvaluation(), withWild) << "features off (the stops fix it; no wild drops)";
    m->SetFeaturesOff(false);
}

struct StingerCase {
    int64_t win;
    const char* end;
    const char* loop;
    double loopMs;
};

TEST(VideoSlotHaskethTest, WinStingerTiersByTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    m->SetBetAndLines(1, 25);
    const StingerCase cases[] = {
        {0, "QWDStinger.ogg", "QWDCounterLoop.ogg", 400},
        {24 * 25 + 24, "QWDStinger.ogg", "QWDCounterLoop.ogg", 400},
        {25 * 25, "QWDSmallJackStinger.ogg", "QWDSmallJackLoop.ogg", 424},
        {99 * 25 + 24, "QWDSmallJackStinger.ogg", "QWDSmallJackLoop.ogg", 424},
        {100 * 25, "QWDLargeJackStinger.ogg", "QWDLargeJackLoop.ogg", 441},
    };
    for (const StingerCase& c : cases) {
        SCOPED_TRACE(c.win);
        m->SetPendingWinForTest(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + c.end);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + c.loop);
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, c.loopMs);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// The win sound: the largest of the scatter wins and the Drink, Fish, Flowers and Ooga lines; a
// later win replaces it only when strictly larger.
TEST(VideoSlotHaskethTest, WinSoundOfTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    auto line = [](int symbol, int64_t amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = static_cast<int32_t>(amount);
        return w;
    };
    WinRecord scatter = line(Scatter, 50);
    scatter.kind = WinKindScatterAnywhere;
    m->SetWins({line(1, 40), line(3, 500), line(4, 40)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "QWDFish.ogg");
    m->SetWins({line(0, 10), scatter, line(2, 50)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "QWDScatter.ogg");
    m->SetWins({line(7, 100), line(9, 300)});
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->SetWins({line(4, 120)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "QWDOoga.ogg");
}

// Forced outcome 2 lands the scatters of stop 13 on reels 1 and 2; other outcomes draw a stop.
TEST(VideoSlotHaskethTest, DeveloperOutcomeTwoStartsTheRespins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    m->SetForcedOutcome(2);
    EXPECT_EQ(m->VideoSlotHasketh::GetForcedStop(0), 13);
    EXPECT_EQ(m->VideoSlotHasketh::GetForcedStop(1), 13);
    for (int r = 2; r < 5; ++r) {
        const int stop = m->VideoSlotHasketh::GetForcedStop(r);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
    m->ShowStops({13, 13, 0, 0, 0});
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
}

// The scatter-stop sounds: outside respins reel 1's scatter, reel 2's after reel 1's, a later reel's
// after reels 1 and 2; in respins every scatter reel that stops, the count going on from the spin
// that started them.
TEST(VideoSlotHaskethTest, ScatterStopSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaskethProbe>();
    struct Case {
        std::vector<int> scatterReels;
        bool respins;
        int countBefore;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {{0, 1, 3}, false, 0, {1, 2, 3}},
        {{0, 2, 4}, false, 0, {1}},
        {{1, 2}, false, 0, {}},
        {{0, 1, 2, 3, 4}, false, 0, {1, 2, 3, 4, 5}},
        {{2, 4}, true, 3, {4, 5}},
        {{0, 1, 2, 3, 4}, true, 4, {5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scatterReels.size());
        HaskethProbe::Window w = QuietWindow();
        for (int r : c.scatterReels)
            w[1][static_cast<size_t>(r)] = Scatter;
        m->SetWindow(w);
        m->SetInFreeSpins(c.respins);
        m->SetScatterSoundCount(c.countBefore);
        const size_t before = m->GetScatterStopSoundsPlayed().size();
        for (int r = 0; r < 5; ++r)
            m->PlayReelStopSound(r);
        const std::vector<int> played(m->GetScatterStopSoundsPlayed().begin() + static_cast<long>(before),
                                      m->GetScatterStopSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds);
    }
    // A base spin starts the count again; a respin goes on from it.
    m->SetScatterSoundCount(2);
    m->SetInFreeSpins(true);
    m->SpinStarted();
    EXPECT_EQ(m->GetScatterSoundCount(), 2);
    m->SetInFreeSpins(false);
    m->SpinStarted();
    EXPECT_EQ(m->GetScatterSoundCount(), 0);
}

// The exact payback's tables agree to the credit with the walk of the first eight stops of every
// reel through the machine's own evaluation, in both worlds.
TEST(VideoSlotHaskethTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<HaskethProbe>(1, 25);
}

// The respin plate stands in for the reel plate during respins, and only then.
TEST(VideoSlotHaskethTest, RespinsShowTheirOwnPlate) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.draw = true;
    HeadlessMachineDriver driver(options);
    const std::string gfx = "Downloads/Downloads09/Hasketh/Gfx/";
    const std::string plate = gfx + "Reelplate.jpg";
    const std::string respinPlate = gfx + "FreeSpinReelPlate.jpg";
    driver.Draw().AddImageFile(plate, 1024, 768);
    driver.Draw().AddImageFile(respinPlate, 1024, 768);
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    auto drawn = [&](const std::string& texture) {
        const int before = driver.Draw().CountQuads(texture);
        m->Draw();
        return driver.Draw().CountQuads(texture) - before;
    };
    EXPECT_EQ(drawn(respinPlate), 0);
    EXPECT_GE(drawn(plate), 1);
    m->SetInFreeSpins(true);
    EXPECT_EQ(drawn(respinPlate), 1);
    EXPECT_EQ(drawn(plate), 0);
    m->SetInFreeSpins(false);
    EXPECT_EQ(drawn(respinPlate), 0);
}

} // namespace
