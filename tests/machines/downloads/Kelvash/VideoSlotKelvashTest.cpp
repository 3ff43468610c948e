// VideoSlotKelvash without a window: its tables, line and scatter pays against a ledger worked out
// by hand from the pay chart, the free-spin starts and additions, the developer outcomes, the
// stinger tiers, the sounds and the giraffe's animation.
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"

#include "KelvashLedger.h"
#include "KelvashProbe.h"
#include "platform/Clock.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int Scatter = 12;
const std::string Sounds = "../../Slots/Downloads/Downloads09/Kelvash/Sounds/";

TEST(VideoSlotKelvashTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    EXPECT_EQ(m->GetGameId(), 132);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotKelvash");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 2);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetFreeSpinLineMultiplier(), 3);
    EXPECT_EQ(GetStatsRecordSize(132), VideoSlotKelvash::StatsRecordSize);
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s >= 9 && s <= 11);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Scatter);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), KelvashLedger::Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), 9);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Scatter);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), 6);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "PelmoraIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "PelmoraLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "PelmoraReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "PelmoraSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "PelmoraLargeJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "PelmoraStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "PelmoraSpinMusic.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "PelmoraWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Scatter), Sounds + "PelmoraBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(6), "");
    // The logo's teasers stand where the machine puts them.
    EXPECT_FLOAT_EQ(m->GetLayout().extraAnimationPoints[1].x, 181.0f / 1024.0f);
    EXPECT_FLOAT_EQ(m->GetLayout().extraAnimationPoints[2].x, 847.0f / 1024.0f);
    EXPECT_FLOAT_EQ(m->GetLayout().extraAnimationPoints[2].y, 26.5f / 768.0f);
}

// Stops of the printed strips read back from the machine, and the strips' shape: one scatter at
// stop 13 of every reel, each giraffe a run of head, middle and bottom on reels 2 to 4 only.
TEST(VideoSlotKelvashTest, StripsOfBothWorlds) {
    struct Spot {
        int world, reel, stop, symbol;
    };
    const Spot spots[] = {
        {RealWorld, 0, 0, 6},   {RealWorld, 0, 63, 4},  {RealWorld, 1, 19, 9},  {RealWorld, 2, 30, 9},
        {RealWorld, 2, 32, 11}, {RealWorld, 3, 26, 6},  {RealWorld, 4, 1, 5},   {RealWorld, 4, 37, 6},
        {DreamWorld, 0, 15, 6}, {DreamWorld, 1, 26, 1}, {DreamWorld, 2, 45, 0}, {DreamWorld, 3, 10, 7},
        {DreamWorld, 4, 1, 5},  {DreamWorld, 4, 37, 6},
    };
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<KelvashProbe>();
        for (const Spot& s : spots)
            if (s.world == world) {
                EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.symbol) << s.reel << " " << s.stop;
            }
        for (int reel = 0; reel < 5; ++reel) {
            int scatters = 0;
            for (int stop = 0; stop < 64; ++stop) {
                const int symbol = m->GetReelStrip(reel, stop);
                EXPECT_GE(symbol, 0);
                EXPECT_LE(symbol, 12);
                if (symbol == Scatter) {
                    ++scatters;
                    EXPECT_EQ(stop, 13);
                }
                if (symbol == 9) {
                    EXPECT_TRUE(reel >= 1 && reel <= 3) << reel;
                    EXPECT_EQ(m->GetReelStrip(reel, (stop + 1) % 64), 10);
                    EXPECT_EQ(m->GetReelStrip(reel, (stop + 2) % 64), 11);
                }
                if (symbol == 10) {
                    EXPECT_EQ(m->GetReelStrip(reel, (stop + 63) % 64), 9);
                }
                if (symbol == 11) {
                    EXPECT_EQ(m->GetReelStrip(reel, (stop + 63) % 64), 10);
                }
            }
            EXPECT_EQ(scatters, 1) << reel;
        }
    }
}

struct LineCase {
    const char* name;
    std::vector<int32_t> symbols;
    int32_t symbol;    // the paying symbol
    int count;         // the paying run
    int64_t perCredit; // from the pay chart
    bool wildFlag;
};

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class KelvashLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(KelvashLineTest, PaysThePayChartAndTriplesInFreeSpins) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    for (bool freeSpins : {false, true}) {
        SCOPED_TRACE(freeSpins ? "free spins" : "base game");
        m->SetInFreeSpins(freeSpins, freeSpins ? 3 : 0);
        for (int bet : {1, 5}) {
            const int64_t expected = c.perCredit * bet * (freeSpins ? 3 : 1);
            EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 6, bet), expected) << "bet " << bet;
            // The record itself, as the spin's evaluation makes it.
            m->SetBetAndLines(bet, 20);
            m->SetWins({});
            m->SetWildWinFlag(false);
            m->EvaluateLine(c.symbols, 6);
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
            EXPECT_EQ(KelvashLedger::LinePay({c.symbols[0], c.symbols[1], c.symbols[2], c.symbols[3], c.symbols[4]}),
                      c.perCredit);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KelvashLineTest,
    testing::Values(LineCase{"TwoLions", {5, 5, 0, 1, 2}, 5, 2, 5, false},
                    LineCase{"FiveLogos", {6, 6, 6, 6, 6}, 6, 5, 5000, false},
                    // The giraffe stands in for the lion: four lions, and the wild sound with them.
                    LineCase{"GiraffeForTheLion", {5, 10, 11, 5, 3}, 5, 4, 100, true},
                    // Leading giraffe parts take the first other symbol: five logos.
                    LineCase{"GiraffeLeadsTheLogos", {9, 10, 11, 6, 6}, 6, 5, 5000, true},
                    // Five heads pay the giraffe's own row (no line of the strips holds them).
                    LineCase{"FiveHeads", {9, 9, 9, 9, 9}, 9, 5, 5000, false},
                    // Mixed parts lengthen the run but only alike ones count as leading wilds.
                    LineCase{"MixedGiraffesAlone", {9, 10, 11, 10, 11}, 0, 0, 0, false},
                    LineCase{"GiraffeThenScatter", {9, 10, 11, 12, 5}, 0, 0, 0, false},
                    LineCase{"ScatterFirst", {12, 9, 9, 9, 9}, 0, 0, 0, false},
                    LineCase{"ScatterEndsTheRun", {6, 6, 9, 12, 6}, 6, 3, 200, true},
                    LineCase{"TwoBinocularsPayNothing", {0, 9, 12, 0, 0}, 0, 0, 0, false},
                    LineCase{"Elephants", {3, 3, 3, 3, 11}, 3, 5, 400, true},
                    LineCase{"Nothing", {1, 2, 3, 4, 5}, 0, 0, 0, false}),
    Name);

TEST(VideoSlotKelvashTest, ScattersPayAnywhereTimesTheTotalBetAndAreNeverTripled) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    const int64_t perTotalBet[6] = {0, 0, 0, 2, 5, 20};
    for (bool freeSpins : {false, true}) {
        for (int n = 0; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (freeSpins ? " in free spins" : ""));
            // No line pays in this window: every reel shows three different symbols, none repeated
            // on the next reel's rows.
            KelvashProbe::Window w = {{{0, 2, 0, 2, 0}, {1, 3, 1, 3, 1}, {4, 8, 4, 8, 4}}};
            for (int r = 0; r < n; ++r)
                w[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = Scatter;
            m->SetWindow(w);
            m->SetInFreeSpins(freeSpins, 2);
            m->SetBetAndLines(2, 20);
            m->RunEvaluation();
            const int64_t expected = perTotalBet[n] * 40;
            ASSERT_EQ(KelvashLedger::WindowPay(w, 2, freeSpins), expected);
            int64_t total = 0;
            for (const WinRecord& win : m->GetWins())
                total += win.amount;
            EXPECT_EQ(total, expected);
            if (expected > 0) {
                ASSERT_EQ(m->GetWins().size(), 1u);
                EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
                EXPECT_EQ(m->GetWins()[0].line, -1);
                EXPECT_EQ(m->GetWins()[0].count, n);
                EXPECT_EQ(m->GetWins()[0].symbols, std::vector<int32_t>{Scatter});
                EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + std::to_string(expected));
            }
        }
    }
}

// Outside free spins 2..5 scatters start 3, 5, 7 or 10 spins; in free spins 1..5 add 1, 3, 5, 15
// or 25 and show it in a record of amount 0; a trigger is never reported in free spins.
TEST(VideoSlotKelvashTest, ScattersStartAndAddFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    const int started[6] = {0, 0, 3, 5, 7, 10};
    const int added[6] = {0, 1, 3, 5, 15, 25};
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        KelvashProbe::Window w = {{{0, 2, 0, 2, 0}, {1, 3, 1, 3, 1}, {4, 8, 4, 8, 4}}};
        for (int r = 0; r < n; ++r)
            w[static_cast<size_t>(2 - r % 3)][static_cast<size_t>(r)] = Scatter;
        m->SetWindow(w);
        m->SetInFreeSpins(false, 0);
        m->SetWins({});
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), n >= 2);
        EXPECT_EQ(m->GetFreeSpinsLeft(), started[n]);
        EXPECT_TRUE(m->GetWins().empty());

        m->SetInFreeSpins(true, 4);
        m->SetWins({});
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + added[n]);
        if (n == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& record = m->GetWins()[0];
        EXPECT_EQ(record.text, "Spins Added:" + std::to_string(added[n]));
        EXPECT_EQ(record.amount, 0);
        EXPECT_EQ(record.kind, WinKindScatterAnywhere);
        EXPECT_EQ(record.line, -1);
        EXPECT_EQ(record.count, n);
        EXPECT_EQ(record.symbols, std::vector<int32_t>{Scatter});
    }
}

// The developer outcomes, worked by hand on the Real World strips (row 1 shows the stop):
//   2: 4 0 7 4 7   rows 7 6 8 7 8 / 0 3 6 0 2 / 7 0 0 6 0   line 13 (2,3,3,3,2): 0 0 0 6 = 3 x 0: 10
//   3: 4 4 7 4 7   rows 7 7 8 7 8 / 0 0 6 0 2 / 7 7 0 6 0   line 19 (2,2,3,2,2): 0 0 0 0 2 = 4 x 0: 50
//   4: 3 0 3 4 4   rows 5 6 5 7 7 / 7 3 7 0 0 / 0 0 0 6 7   line 3: 0 0 0 6 = 3 x 0: 10
//   5: 3 3 3 4 4   rows 5 5 5 7 7 / 7 7 7 0 0 / 0 0 0 6 7   line 1: 3 x 7: 10, line 2: 3 x 5: 25,
//                  line 3: 3 x 0: 10, lines 6 and 10 (1,1,2,..): 5 5 7: 2 x 5: 5 each; 55 in all
// None shows a scatter, so none starts free spins.
struct OutcomeCase {
    int outcome;
    std::array<int, 5> stops;
    KelvashProbe::Window window;
    std::vector<std::array<int, 4>> wins; // line (1-based), symbol, count, credits per credit bet
};

TEST(VideoSlotKelvashTest, DeveloperOutcomesStopAndPayAsWorkedByHand) {
    const OutcomeCase cases[] = {
        {2, {4, 0, 7, 4, 7}, {{{7, 6, 8, 7, 8}, {0, 3, 6, 0, 2}, {7, 0, 0, 6, 0}}}, {{13, 0, 3, 10}}},
        {3, {4, 4, 7, 4, 7}, {{{7, 7, 8, 7, 8}, {0, 0, 6, 0, 2}, {7, 7, 0, 6, 0}}}, {{19, 0, 4, 50}}},
        {4, {3, 0, 3, 4, 4}, {{{5, 6, 5, 7, 7}, {7, 3, 7, 0, 0}, {0, 0, 0, 6, 7}}}, {{3, 0, 3, 10}}},
        {5,
         {3, 3, 3, 4, 4},
         {{{5, 5, 5, 7, 7}, {7, 7, 7, 0, 0}, {0, 0, 0, 6, 7}}},
         {{1, 7, 3, 10}, {2, 5, 3, 25}, {3, 0, 3, 10}, {6, 5, 2, 5}, {10, 5, 2, 5}}},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.outcome);
        m->SetForcedOutcomeForTest(c.outcome);
        int stops[5];
        for (int r = 0; r < 5; ++r) {
            stops[r] = m->GetForcedStop(r);
            EXPECT_EQ(stops[r], c.stops[static_cast<size_t>(r)]) << r;
        }
        for (int bet : {1, 5}) {
            int64_t expected = 0;
            for (const auto& w : c.wins)
                expected += static_cast<int64_t>(w[3]) * bet;
            ASSERT_EQ(KelvashLedger::WindowPay(c.window, bet, false), expected);
            EXPECT_EQ(m->EvaluateStops(stops, bet, 20), expected);
            EXPECT_EQ(m->GetWindow(), c.window);
            ASSERT_EQ(m->GetWins().size(), c.wins.size());
            for (size_t i = 0; i < c.wins.size(); ++i) {
                EXPECT_EQ(m->GetWins()[i].line, c.wins[i][0] - 1);
                EXPECT_EQ(m->GetWins()[i].symbols, std::vector<int32_t>{c.wins[i][1]});
                EXPECT_EQ(m->GetWins()[i].count, c.wins[i][2]);
                EXPECT_EQ(m->GetWins()[i].amount, c.wins[i][3] * bet);
            }
        }
        m->SetWindow(c.window);
        m->SetInFreeSpins(false, 0);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    }
    // Any other outcome draws a stop of the strip.
    m->SetForcedOutcomeForTest(6);
    for (int r = 0; r < 5; ++r) {
        const int stop = m->GetForcedStop(r);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
}

struct StingerCase {
    int64_t ratio;
    const char* end;
    const char* loop;
    double loopMs;
};

TEST(VideoSlotKelvashTest, WinStingerTiersByTotalBets) {
    const StingerCase cases[] = {
        {1000, "PelmoraLargeJackStinger.ogg", "PelmoraLargeJackLoop.ogg", 484},
        {100, "PelmoraLargeJackStinger.ogg", "PelmoraLargeJackLoop.ogg", 484},
        {99, "PelmoraSmallJackStinger.ogg", "PelmoraSmallJackLoop.ogg", 645},
        {25, "PelmoraSmallJackStinger.ogg", "PelmoraSmallJackLoop.ogg", 645},
        {24, "PelmoraStinger5.ogg", "PelmoraCounterLoop5.ogg", 560},
        {20, "PelmoraStinger5.ogg", "PelmoraCounterLoop5.ogg", 560},
        {19, "PelmoraStinger4.ogg", "PelmoraCounterLoop4.ogg", 560},
        {15, "PelmoraStinger4.ogg", "PelmoraCounterLoop4.ogg", 560},
        {14, "PelmoraStinger3.ogg", "PelmoraCounterLoop3.ogg", 560},
        {10, "PelmoraStinger3.ogg", "PelmoraCounterLoop3.ogg", 560},
        {9, "PelmoraStinger2.ogg", "PelmoraCounterLoop2.ogg", 560},
        {5, "PelmoraStinger2.ogg", "PelmoraCounterLoop2.ogg", 560},
        {4, "PelmoraStinger1.ogg", "PelmoraCounterLoop1.ogg", 560},
        {0, "PelmoraStinger1.ogg", "PelmoraCounterLoop1.ogg", 560},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    m->SetBetAndLines(3, 20); // 60 credits a spin
    for (const StingerCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        // The ratio is a whole number of total bets: 59 credits over stays in the tier.
        m->SetPendingWinForTest(c.ratio * 60 + 59);
        m->PlayWinStinger();
        const CreditCounterState& counter = m->GetCreditCounter();
        EXPECT_EQ(counter.endSoundName, Sounds + c.end);
        EXPECT_EQ(counter.loopSoundName, Sounds + c.loop);
        EXPECT_DOUBLE_EQ(counter.loopLength, c.loopMs);
        EXPECT_TRUE(counter.playEndSound);
        EXPECT_EQ(counter.state, 1);
    }
    // In free spins the engine's own counter sound counts, with no end sound.
    m->SetInFreeSpins(true, 2);
    m->SetPendingWinForTest(60 * 200);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, CreditCounterState::DefaultLoopName);
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 125.0);
    EXPECT_FALSE(m->GetCreditCounter().playEndSound);
    // The machine's reset counter.
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "PelmoraCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "PelmoraStinger1.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 560.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

WinRecord LineWin(int symbol, int amount) {
    WinRecord w;
    w.kind = WinKindPayline;
    w.line = 0;
    w.count = 3;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

TEST(VideoSlotKelvashTest, TheWinSoundIsTheLargestSoundedLineWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    WinRecord scatter = LineWin(Scatter, 900);
    scatter.kind = WinKindScatterAnywhere;
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound;
        bool wildFlagAfter;
    };
    const Case cases[] = {
        {{LineWin(5, 25), LineWin(6, 200), LineWin(1, 500)}, "PelmoraLogo.ogg", true},
        {{LineWin(1, 500), LineWin(2, 50), scatter}, "", true},
        {{LineWin(7, 10), LineWin(0, 10)}, "PelmoraRhino.ogg", true},
        {{LineWin(3, 15)}, "PelmoraElephant.ogg", true},
        {{LineWin(0, 10)}, "PelmoraBinochs.ogg", true},
        {{LineWin(5, 25)}, "PelmoraLion.ogg", true},
        {{LineWin(10, 900), LineWin(6, 200)}, "PelmoraWild.ogg", false},
        {{LineWin(6, 0)}, "", true},
    };
    for (const Case& c : cases) {
        m->SetWins(c.wins);
        m->SetWildWinFlag(true);
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound) << c.sound;
        EXPECT_EQ(m->WildWinFlag(), c.wildFlagAfter) << c.sound;
    }
}

// Landed-scatter sounds: the next one of five for every reel that stops on a scatter; outside free
// spins a scatter on reel 5 sounds only after an earlier one.
TEST(VideoSlotKelvashTest, LandedScatterSoundsCountUp) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    struct Case {
        bool freeSpins;
        std::vector<int> scatterReels;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {false, {4}, {}},
        {true, {4}, {1}},
        {false, {0, 4}, {1, 2}},
        {false, {1, 2, 3}, {1, 2, 3}},
        {false, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        KelvashProbe::Window w = {{{0, 2, 0, 2, 0}, {1, 3, 1, 3, 1}, {4, 8, 4, 8, 4}}};
        for (int r : c.scatterReels)
            w[1][static_cast<size_t>(r)] = Scatter;
        m->SetWindow(w);
        m->SetInFreeSpins(c.freeSpins, 1);
        m->SetLandedSoundCount(0);
        const size_t before = m->GetLandedScatterSoundsPlayed().size();
        for (int r = 0; r < 5; ++r)
            m->PlayReelStopSound(r);
        const std::vector<int>& all = m->GetLandedScatterSoundsPlayed();
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), c.sounds);
        EXPECT_EQ(m->GetFeatureStopSoundCount(), static_cast<int>(c.sounds.size()));
    }
}

// One animating giraffe part sets every visible part of every reel animating.
TEST(VideoSlotKelvashTest, VisibleGiraffePartsAnimateTogether) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    ASSERT_TRUE(driver.Load());
    // A whole giraffe on reel 2, its bottom alone in row 1 of reel 3, head and middle in rows 2
    // and 3 of reel 4.
    m->SetWindow({{{0, 9, 11, 1, 2}, {3, 10, 4, 9, 5}, {6, 11, 7, 10, 8}}});
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            m->SetCellState(r, row, CellShown);
    m->SetCellState(2, 1, CellAnimated);
    m->SetCellState(0, 1, CellAnimated); // a line symbol animating changes nothing of the others
    m->RunReelMotion();
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row) {
            const int symbol = m->GetWindow()[static_cast<size_t>(row - 1)][static_cast<size_t>(r)];
            const bool giraffe = symbol >= 9 && symbol <= 11;
            const bool animating = giraffe || (r == 0 && row == 1);
            EXPECT_EQ(m->CellState(r, row), animating ? CellAnimated : CellShown) << r << " " << row;
        }
    // Nothing animating: the giraffes stay as they are.
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            m->SetCellState(r, row, CellShown);
    m->RunReelMotion();
    EXPECT_EQ(m->CellState(1, 1), CellShown);
}

// In free spins a scatter that starts animating shows the added spins of the spin's scatters,
// growing from nothing over 500 ms; outside free spins it shows none.
TEST(VideoSlotKelvashTest, AddedSpinsImageGrowsOnTheScatter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvashProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string images = "Downloads/Downloads09/Kelvash/Gfx/Symbols/Plus";
    const int added[6] = {0, 1, 3, 5, 15, 25};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        KelvashProbe::Window w = {{{0, 2, 0, 2, 0}, {1, 3, 1, 3, 1}, {4, 8, 4, 8, 4}}};
        for (int r = 0; r < n; ++r)
            w[2][static_cast<size_t>(r)] = Scatter;
        m->SetWindow(w);
        m->SetInFreeSpins(true, 1);
        m->SetWins({});
        m->CheckFreeSpinsTrigger();
        m->AnimateCell(Scatter, n - 1, 3);
        const VarnixMovingTexture& image = m->GetAddedSpinsTexture(n - 1);
        EXPECT_EQ(image.GetTextureName(), images + std::to_string(added[n]) + "FreeSpins.png");
        EXPECT_FLOAT_EQ(image.GetScale(), 0.0f);
    }
    driver.Frame(40); // 640 ms
    VarnixMovingTexture grown = m->GetAddedSpinsTexture(0);
    grown.Update();
    EXPECT_FLOAT_EQ(grown.GetScale(), 1.0f);
    // Outside free spins a scatter animates without an image.
    auto* base = driver.Start<KelvashProbe>();
    base->SetWindow({{{12, 2, 0, 2, 0}, {1, 3, 1, 3, 1}, {4, 8, 4, 8, 4}}});
    base->AnimateCell(Scatter, 0, 1);
    EXPECT_EQ(base->GetAddedSpinsTexture(0).GetTextureName(), "");
}

} // namespace

namespace {

// The reel screen's own layers: a shadow over every reel; in free spins the free-spin plate in
// place of the reel plate, and the added-spins image over each animating scatter.
TEST(VideoSlotKelvashTest, ReelScreenDrawsShadowsFreeSpinPlateAndAddedSpins) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.draw = true;
    HeadlessMachineDriver driver(options);
    const std::string gfx = "Downloads/Downloads09/Kelvash/Gfx/";
    const std::string shadow = gfx + "ReelShadow.png";
    const std::string freePlate = gfx + "FreeReelPlate.jpg";
    const std::string plus3 = gfx + "Symbols/Plus3FreeSpins.png";
    driver.Draw().AddImageFile(shadow, 130, 390);
    driver.Draw().AddImageFile(freePlate, 1024, 768);
    driver.Draw().AddImageFile(plus3, 130, 130);
    auto* m = driver.Start<KelvashProbe>();
    ASSERT_TRUE(driver.Load());
    auto drawn = [&](const std::string& texture) {
        const int before = driver.Draw().CountQuads(texture);
        m->Draw();
        return driver.Draw().CountQuads(texture) - before;
    };
    EXPECT_EQ(drawn(shadow), 5);
    EXPECT_EQ(drawn(freePlate), 0);
    // Free spins: two scatters in view add three spins; the one animating shows "+3".
    m->SetWindow({{{12, 2, 0, 2, 0}, {1, 3, 1, 12, 1}, {4, 8, 4, 8, 4}}});
    m->SetInFreeSpins(true, 2);
    m->SetPhaseForTest(PhaseReady);
    m->CheckFreeSpinsTrigger();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 5);
    m->AnimateCell(Scatter, 0, 1);
    // Without its movie the scatter would be lit, not animated: the image stands on animated cells.
    EXPECT_EQ(drawn(plus3), 0);
    m->SetCellState(0, 1, CellAnimated);
    Platform::AdvanceTestClock(250); // half grown
    EXPECT_EQ(drawn(freePlate), 1);
    EXPECT_EQ(drawn(plus3), 1);
    EXPECT_EQ(drawn(shadow), 5);
    EXPECT_NEAR(m->GetAddedSpinsTexture(0).GetScale(), 0.5f, 0.05f);
    // Outside free spins no image shows, even over an animating scatter.
    m->SetInFreeSpins(false, 0);
    EXPECT_EQ(drawn(plus3), 0);
    EXPECT_EQ(drawn(freePlate), 0);
}

} // namespace
