// The Trevilion machine's tables, lines, scatters and fixed stops against hand-worked wins, its
// developer outcomes through the keys, the dropping reels, and the counter sounds' tiers.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "TrevilionProbe.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace TrevilionTesting;

namespace {

constexpr int W = T::SymbolWild;
constexpr int Sc = T::SymbolScatter;
constexpr int Base = T::SymbolBaseball;
constexpr int Golf = T::SymbolGolfBall;
constexpr int Tennis = T::SymbolTennisBall;

TEST(VideoSlotTrevilionTest, TheMachineIsGame141WithTwentyFiveLinesFourPagesAndSixtyFourStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    EXPECT_EQ(m->GetGameId(), 141);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTrevilion");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPay(W, 5), 3500);
    EXPECT_EQ(m->GetPay(Sc, 3), 3);
    EXPECT_EQ(m->GetPay(T::SymbolSoccerGoal, 5), 0);
    // Symbol roles.
    EXPECT_TRUE(m->IsWild(8));
    EXPECT_FALSE(m->IsWild(9));
    EXPECT_TRUE(m->IsScatter(9));
    EXPECT_EQ(m->GetJackpotSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
}

// Reels 2..4 never show the hoop, reels 4 and 5 never a SoccerGoal, reels 1 and 2 never a HockeyGoal;
// the Dream World holds 2, 3, 2, 3, 2 wilds against one a reel.
TEST(VideoSlotTrevilionTest, StripsKeepTheBonusSymbolsOnTheirReelsAndTheDreamWorldHasMoreWilds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    const int dreamWilds[5] = {2, 3, 2, 3, 2};
    for (int world : {RealWorld, DreamWorld}) {
        m->SetMoneyWorldFlag(world);
        m->LoadReelStrips();
        for (int reel = 0; reel < 5; ++reel) {
            int wilds = 0;
            for (int stop = 0; stop < 64; ++stop) {
                const int s = m->GetReelStrip(reel, stop);
                wilds += s == W;
                if (reel >= 1 && reel <= 3) {
                    EXPECT_NE(s, T::SymbolBasketballHoop) << reel << " " << stop;
                }
                if (reel >= 3) {
                    EXPECT_NE(s, T::SymbolSoccerGoal) << reel << " " << stop;
                }
                if (reel <= 1) {
                    EXPECT_NE(s, T::SymbolHockeyGoal) << reel << " " << stop;
                }
            }
            EXPECT_EQ(wilds, world == DreamWorld ? dreamWilds[reel] : 1) << world << " " << reel;
        }
    }
}

struct LineCase {
    std::vector<int> symbols;
    int symbol;
    int count;
    int pay; // per credit on the line
    bool wildFlag;
};

TEST(VideoSlotTrevilionTest, LinesPayTheRunOrTheLeadingWildsWhicheverPaysMore) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    const LineCase cases[] = {
        {{W, W, Base, Base, Tennis}, Base, 4, 200, true}, // 200 against the two wilds' 10
        {{W, W, W, W, Golf}, W, 4, 1000, false},          // GolfBall x5 (100) loses to four wilds
        {{W, W, W, W, W}, W, 5, 3500, false},
        {{Base, Base, Base, 2, 2}, Base, 3, 40, false},
        {{Golf, W, Golf, 6, 6}, Golf, 3, 5, true},
        {{W, 2, 3, 3, 3}, -1, 0, 0, false},                       // BowlingBall x2 pays nothing, the wild alone neither
        {{W, 9, 9, 9, 9}, -1, 0, 0, false},                       // the scatter breaks the leading wilds' run
        {{Sc, W, W, 1, 1}, -1, 0, 0, false},                      // a line opening on the scatter pays nothing
        {{T::SymbolBasketballHoop, W, W, 1, 1}, -1, 0, 0, false}, // a bonus symbol's run pays 0
        {{W, W, W, T::SymbolSoccerGoal, 1}, W, 3, 100, false},
    };
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 25);
        for (const LineCase& c : cases) {
            m->ClearWildWinFlag();
            m->ClearWinList();
            m->EvaluateLine(std::vector<int32_t>(c.symbols.begin(), c.symbols.end()), 6);
            const std::vector<WinRecord>& wins = m->GetWins();
            if (c.pay == 0) {
                EXPECT_TRUE(wins.empty()) << c.symbols[0];
                continue;
            }
            ASSERT_EQ(wins.size(), 1u);
            EXPECT_EQ(wins[0].kind, WinKindPayline);
            EXPECT_EQ(wins[0].line, 6);
            EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{c.symbol});
            EXPECT_EQ(wins[0].count, c.count);
            EXPECT_EQ(wins[0].amount, c.pay * bet);
            EXPECT_EQ(wins[0].text, "Line 7 Paid:" + FormatMoney(c.pay * bet, MoneyFormatUnitsNoSymbol));
            EXPECT_EQ(m->WildWinFlag(), c.wildFlag) << c.pay;
        }
    }
}

TEST(VideoSlotTrevilionTest, ScattersPayAnywhereTimesTheTotalBetSixLikeFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    m->SetBetAndLines(2, 25);
    const struct {
        int scatters;
        int64_t pay;
    } cases[] = {{2, 0}, {3, 3 * 50}, {4, 15 * 50}, {5, 100 * 50}, {6, 100 * 50}};
    for (const auto& c : cases) {
        TrevilionProbe::Window w = {{{2, 3, 4, 5, 6}, {7, 2, 3, 4, 5}, {6, 7, 2, 3, 4}}};
        for (int n = 0; n < c.scatters; ++n)
            w[static_cast<size_t>(n % 3)][static_cast<size_t>(n / 3 * 2 + n % 2)] = Sc;
        m->SetWindow(w);
        m->ClearWinList();
        m->EvaluateScatters();
        if (c.pay == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.count, c.scatters);
        EXPECT_EQ(win.amount, c.pay);
        EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(c.pay, MoneyFormatUnitsNoSymbol));
    }
}

// Fixed stops of the machine's own window, their wins worked by hand from the strips, the 25 lines
// and the pays at one credit a line, then at two.
TEST(VideoSlotTrevilionTest, FixedStopsPayTheHandWorkedWinsInEachWorld) {
    const struct {
        int world;
        TrevilionProbe::Stops stops;
        TrevilionProbe::Window window;
        int64_t won;
        bool wildFlag;
    } cases[] = {
        // Line 5 (rows 3 2 1 2 3) holds five BowlingBalls (100); lines 16 and 22 TennisBall x2 (2 each).
        {RealWorld, {54, 40, 59, 58, 46}, {{{6, 12, 2, 0, 6}, {7, 2, 1, 2, 3}, {2, 6, 3, 1, 2}}}, 104, false},
        // SoccerBall x2 on lines 1, 18, 19, 24, 25 (5 each).
        {RealWorld, {14, 63, 7, 27, 36}, {{{4, 1, 12, 5, 6}, {5, 5, 0, 9, 3}, {3, 2, 4, 7, 2}}}, 25, false},
        // Baseball x2 with the wild on five lines, HockeyPuck x3 on line 8, Basketball x2 on lines 9, 13.
        {RealWorld, {16, 31, 50, 50, 63}, {{{3, 4, 11, 3, 3}, {8, 0, 4, 4, 5}, {7, 1, 6, 6, 2}}}, 50, true},
        {DreamWorld, {0, 22, 33, 45, 50}, {{{5, 4, 11, 11, 9}, {2, 8, 3, 7, 4}, {0, 3, 1, 3, 6}}}, 30, true},
        // Three scatters: 3 total bets; no line.
        {DreamWorld, {18, 58, 27, 18, 52}, {{{7, 12, 5, 5, 6}, {3, 6, 9, 8, 9}, {9, 1, 7, 11, 0}}}, 75, false},
        {DreamWorld, {44, 45, 25, 62, 11}, {{{3, 6, 2, 6, 2}, {6, 4, 8, 3, 9}, {4, 6, 5, 5, 4}}}, 74, true},
    };
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<TrevilionProbe>();
        ASSERT_EQ(m->GetMoneyWorld(), c.world);
        m->ShowOwnStops(c.stops);
        EXPECT_EQ(m->GetWindow(), c.window) << c.world << " " << c.stops[0];
        for (int bet : {1, 2}) {
            m->SetBetAndLines(bet, 25);
            m->ClearWildWinFlag();
            EXPECT_EQ(m->RunEvaluation(), c.won * bet) << c.world << " " << c.stops[0];
            EXPECT_EQ(m->WildWinFlag(), c.wildFlag) << c.world << " " << c.stops[0];
        }
    }
}

// Keys 1, 2 and 3 then B land the machine's own stops of outcomes 2, 3 and 4 (row k shows stop s + k):
// the hoop over a basketball on reel 1; SoccerGoals on the bottom row of reels 1..3; HockeyGoals on the
// bottom row of reels 3..5. The spin then shows its bonus's trigger.
TEST(VideoSlotTrevilionTest, DeveloperOutcomesLandTheirOwnStopsAndShowTheirBonus) {
    const struct {
        int key;
        int reel;
        int stop;
        int row;
        int symbol;
        int bonus;
    } cases[] = {
        {OIS::KC_1, 0, 58, 1, T::SymbolBasketballHoop, T::BBallBonus},
        {OIS::KC_2, 2, 5, 3, T::SymbolSoccerGoal, T::SoccerBonus},
        {OIS::KC_3, 4, 5, 3, T::SymbolHockeyGoal, T::HockeyBonus},
    };
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TrevilionProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.ReleaseKey(c.key));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        ASSERT_TRUE(FramesUntil(
            driver, [&] { return m->GetPhase() != PhaseSpinning; }, 2000));
        EXPECT_EQ(m->GetReel(c.reel).stop, c.stop);
        EXPECT_EQ(m->GetReel(c.reel).cells[c.row].symbol, c.symbol);
        EXPECT_EQ(m->GetReel(c.reel).cells[c.row].symbol, m->GetReelStrip(c.reel, (c.stop + c.row) % 64));
        EXPECT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
        EXPECT_EQ(m->GetActiveBonus(), c.bonus);
        if (c.bonus == T::BBallBonus) {
            EXPECT_EQ(m->GetReel(0).cells[3].symbol, T::SymbolBasketball);
        }
        if (c.bonus == T::SoccerBonus)
            for (int reel : {0, 1}) {
                EXPECT_EQ(m->GetReel(reel).cells[3].symbol, T::SymbolSoccerGoal);
            }
        if (c.bonus == T::HockeyBonus) {
            EXPECT_EQ(m->GetReel(2).stop, 31);
            EXPECT_EQ(m->GetReel(3).stop, 5);
            for (int reel : {2, 3}) {
                EXPECT_EQ(m->GetReel(reel).cells[3].symbol, T::SymbolHockeyGoal);
            }
        }
    }
}

// Every reel fills bottom row first: each cell's delay is later than the one below it, the first
// to fall is a bottom cell, the delays grow by 100..302 ms; the symbols are the stop's rows, and when
// all have landed the reels show them.
TEST(VideoSlotTrevilionTest, DropsFillEachReelBottomUpAndLandOnTheChosenStops) {
    for (uint32_t seed : {1u, 77u, 4242u}) {
        HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn();
        o.seed = seed;
        HeadlessMachineDriver driver(o);
        auto* m = driver.Start<TrevilionProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        ASSERT_TRUE(driver.Spin());
        std::vector<int32_t> delays;
        int firstReel = -1, firstRow = -1, firstDelay = 1 << 30;
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 1; row <= 3; ++row) {
                const VideoSlotTrevilion::DropCell& cell = m->GetDropCell(reel, row);
                EXPECT_EQ(cell.state, VideoSlotTrevilion::DropWaiting);
                EXPECT_EQ(cell.symbol, m->GetReelStrip(reel, (m->GetReel(reel).stop + row) % 64));
                delays.push_back(cell.delay);
                if (cell.delay < firstDelay) {
                    firstDelay = cell.delay;
                    firstReel = reel;
                    firstRow = row;
                }
            }
            EXPECT_LT(m->GetDropCell(reel, 3).delay, m->GetDropCell(reel, 2).delay);
            EXPECT_LT(m->GetDropCell(reel, 2).delay, m->GetDropCell(reel, 1).delay);
        }
        EXPECT_EQ(firstRow, 3) << firstReel;
        std::sort(delays.begin(), delays.end());
        EXPECT_GE(delays[0], 100);
        EXPECT_LE(delays[0], 302);
        for (size_t i = 1; i < delays.size(); ++i) {
            EXPECT_GE(delays[i] - delays[i - 1], 100);
            EXPECT_LE(delays[i] - delays[i - 1], 302);
        }
        ASSERT_TRUE(FramesUntil(
            driver, [&] { return m->GetPhase() != PhaseSpinning; }, 1000));
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                EXPECT_EQ(m->GetDropCell(reel, row).state, VideoSlotTrevilion::DropLanded);
                EXPECT_EQ(m->GetReel(reel).cells[row].symbol,
                          m->GetReelStrip(reel, (m->GetReel(reel).stop + row) % 64));
            }
    }
}

// In the developer's insta-spin every drop starts at once (no delay drawn) and the spin still takes
// fourteen steps of more than 33 ms.
TEST(VideoSlotTrevilionTest, InstaSpinDropsFallTogether) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(34));
    auto* m = driver.Start<TrevilionProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetInstaSpin(true);
    m->SetFeaturesOff(true);
    ASSERT_TRUE(driver.Spin());
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->GetDropCell(reel, row).delay, 0);
    driver.Frame();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->GetDropCell(reel, row).state, VideoSlotTrevilion::DropFalling);
    driver.Frame(13);
    EXPECT_EQ(m->GetPhase(), PhaseSpinning);
    driver.Frame(2);
    EXPECT_NE(m->GetPhase(), PhaseSpinning);
}

// The counter's sounds by the win in total bets: 25 takes the small-jackpot pair, 24 the symbols'
// own loops (once a winning line, the wild's too when a wild helped) and the plain stinger.
TEST(VideoSlotTrevilionTest, TheWinStingerChoosesItsTierAndTheSymbolLoops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    const std::string S = "../../Slots/Downloads/Downloads09/Trevilion/Sounds/";
    const struct {
        int64_t win;
        const char* end;
        double loopMs;
    } tiers[] = {{2500, "TrevilionLargeJackStinger.ogg", 534.0},
                 {625, "TrevilionSmallJackStinger.ogg", 416.0},
                 {600, "TrevilionStinger.ogg", 472.0}};
    for (const auto& tier : tiers) {
        WinRecord a;
        a.kind = WinKindPayline;
        a.symbols = {T::SymbolBaseball};
        WinRecord b = a;
        WinRecord c = a;
        c.symbols = {T::SymbolTennisBall}; // no loop of its own
        m->SetWinsForTest({a, b, c});
        m->SetWildWinForTest(true);
        m->SetPendingWin(tier.win);
        const size_t before = m->GetOwnSoundsPlayed().size();
        m->RunWinStinger();
        EXPECT_EQ(m->Counter().endSoundName, S + tier.end);
        EXPECT_EQ(m->Counter().loopLength, tier.loopMs);
        EXPECT_TRUE(m->Counter().playEndSound);
        const std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                              m->GetOwnSoundsPlayed().end());
        if (tier.win >= 625)
            EXPECT_TRUE(played.empty());
        else
            EXPECT_EQ(played, (std::vector<std::string>{"TrevilionBaseballLoop.ogg", "TrevilionBaseballLoop.ogg",
                                                        "TrevilionWildLoop.ogg"}));
    }
    // No bet: no counter sound.
    m->SetBetAndLines(0, 25);
    const int32_t state = m->Counter().state;
    m->RunWinStinger();
    EXPECT_EQ(m->Counter().state, state);
}

} // namespace
