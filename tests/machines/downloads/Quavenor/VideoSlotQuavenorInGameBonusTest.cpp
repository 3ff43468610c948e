// The Quavenor in-game bonus: the fights in their order (reel 5 to reel 1, top row first), the prizes of
// a beaten bad cock at the total bet (4 and 8 times it), the outcomes drawn when the bonus starts, the
// total growing 765 ms into each result, both endings (the walk-out after a won last fight, the end at
// once after a lost one) paid and recorded alike, and a spin that starts both features paying the
// round, the fights and its lines in one count-up. Ledgers are worked by hand from the window.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace QuavenorTesting;
using namespace LittleEndian;
using Q = VideoSlotQuavenor;

namespace {

// The fights as they start: (reel, row) of each walk-in, and the total after each fight.
struct FightLog {
    std::vector<std::pair<int, int>> cells;
    std::vector<int32_t> totals;
};

// Runs the bonus to its end, logging each fight's cell and the total once its result is summed.
FightLog PlayFights(HeadlessMachineDriver& driver, QuavenorProbe& m) {
    FightLog log;
    int32_t last = -1;
    for (int i = 0; i < 20000 && m.IsInGameBonusRunning(); ++i) {
        const int32_t state = m.GetFeatureState();
        if (state == Q::InGameWalkIn && last != Q::InGameWalkIn) {
            log.cells.emplace_back(m.GetFightReel(), m.GetFightRow());
            if (log.cells.size() > 1) log.totals.push_back(m.GetFeatureTotal());
        }
        last = state;
        driver.Frame();
    }
    log.totals.push_back(m.GetFeatureTotal());
    return log;
}

} // namespace

// At 1 credit on 15 lines (total bet 15): reel 4 row 2 BadCockOne beaten (60), reel 3 BadCockOne wins (0),
// reel 2 BadCockTwo beaten (120), reel 1 BadCockOne beaten (60): 60, 60, 180, 240.
TEST(VideoSlotQuavenorInGameBonusTest, FightsRunFromReelFiveToReelOneAndBeatenBadCocksPayFourAndEightTimesTheBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    m->ShowStops(FourBadCockStops);
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->EnterInGameBonus();
    EXPECT_EQ(m->GetFeatureState(), Q::InGameIntro);
    EXPECT_EQ(m->GetFightPrize(0), 60);
    EXPECT_EQ(m->GetFightPrize(1), 0);
    EXPECT_EQ(m->GetFightPrize(2), 120);
    EXPECT_EQ(m->GetFightPrize(3), 0);
    EXPECT_EQ(m->GetFightPrize(4), 2);
    EXPECT_EQ(m->GetFightPrize(5), 0);
    EXPECT_EQ(m->GetFightPrize(6), 3);
    EXPECT_EQ(m->GetFightPrize(7), 1);
    m->SetOutcome(3, 2, 0);
    m->SetOutcome(2, 1, 1);
    m->SetOutcome(1, 1, 0);
    m->SetOutcome(0, 1, 0);
    const FightLog log = PlayFights(driver, *m);
    EXPECT_EQ(log.cells, (std::vector<std::pair<int, int>>{{3, 2}, {2, 1}, {1, 1}, {0, 1}}));
    EXPECT_EQ(log.totals, (std::vector<int32_t>{60, 60, 180, 240}));
    EXPECT_EQ(m->FightCellPrize(2, 1), 0) << "a bad cock that wins shows 0";
    // The last fight won: the chicken walked off and the bonus paid its total.
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "In Game Bonus Paid:240");
    EXPECT_EQ(m->GetWins()[0].amount, 240);
}

TEST(VideoSlotQuavenorInGameBonusTest, TwoBadCocksInOneReelAreFoughtTopRowFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    FiveReelVideoProbe<VideoSlotQuavenor>::Window window = QuietWindow();
    window[0][4] = T::SymbolInGameTrigger;
    window[0][0] = T::SymbolBadCockTwo;
    window[2][0] = T::SymbolBadCockOne;
    window[2][2] = T::SymbolBadCockTwo;
    window[0][2] = T::SymbolBadCockOne;
    m->SetWindow(window);
    m->EnterInGameBonus();
    m->SetAllOutcomes(1);
    const FightLog log = PlayFights(driver, *m);
    EXPECT_EQ(log.cells, (std::vector<std::pair<int, int>>{{2, 1}, {2, 3}, {0, 1}, {0, 3}}));
    EXPECT_EQ(log.totals.back(), 0);
}

// The 30 outcomes are drawn reel by reel when the bonus starts (the bad cock wins below 50 of 100): the
// draws made at the spin start decide nothing.
TEST(VideoSlotQuavenorInGameBonusTest, TheOutcomesAreDrawnWhenTheBonusStarts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    m->ShowStops(FourBadCockStops);
    int wins = 0;
    for (uint32_t seed : {3u, 105u, 2026u}) {
        SeedRandom(seed);
        int expected[5][6];
        for (auto& reel : expected)
            for (int& outcome : reel) {
                outcome = RandomUInt32() % 100u < 50u ? 1 : 0;
                wins += outcome;
            }
        SeedRandom(seed + 1);
        m->OnSpinStarted();
        SeedRandom(seed);
        m->EnterInGameBonus();
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                EXPECT_EQ(m->GetFightCell(r, c).outcome, expected[r][c]) << seed << " " << r << " " << c;
    }
    EXPECT_GT(wins, 20);
    EXPECT_LT(wins, 70);
}

// The total stands until 765 ms into a result, then holds the fought cell's prize; the next fight starts
// 1500 ms into it.
TEST(VideoSlotQuavenorInGameBonusTest, TheTotalGrowsSevenHundredSixtyFiveMillisecondsIntoEachResult) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    m->ShowStops(FourBadCockStops);
    m->EnterInGameBonus();
    m->SetAllOutcomes(0);
    for (int32_t expected : {60, 120, 240}) {
        ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameResult}));
        const int32_t before = m->GetFeatureTotal();
        EXPECT_EQ(before, expected - (expected == 240 ? 120 : 60));
        Platform::AdvanceTestClock(764u - m->GetTimeInState());
        m->UpdateInGameBonusScreen();
        EXPECT_EQ(m->GetFeatureTotal(), before);
        Platform::AdvanceTestClock(1);
        m->UpdateInGameBonusScreen();
        EXPECT_EQ(m->GetFeatureTotal(), expected);
        Platform::AdvanceTestClock(734);
        m->UpdateInGameBonusScreen();
        EXPECT_EQ(m->GetFeatureState(), Q::InGameResult);
        Platform::AdvanceTestClock(1);
        m->UpdateInGameBonusScreen();
        EXPECT_EQ(m->GetFeatureState(), Q::InGameWalkIn);
    }
}

// Both endings pay the total once and add the round to the session's in-game block (rounds, largest,
// total): the end after a lost last fight, without the walk-out, records it too.
TEST(VideoSlotQuavenorInGameBonusTest, BothEndingsPayAndRecordTheRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_NE(m->SessionRecord(), nullptr);
    m->SetBetAndLines(1, 15);
    m->ShowStops(FourBadCockStops);
    // Won last fight (reel 1): 60 + 120 + 60; lost last fight: 60 + 120.
    const struct {
        int lastOutcome;
        int32_t total;
        bool walkOut;
    } rounds[] = {{0, 240, true}, {1, 180, false}};
    int64_t sum = 0;
    int rounds_played = 0;
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.total);
        m->EnterInGameBonus();
        m->SetAllOutcomes(0);
        m->SetOutcome(2, 1, 1);
        m->SetOutcome(0, 1, r.lastOutcome);
        bool walkedOut = false;
        for (int i = 0; i < 20000 && m->IsInGameBonusRunning(); ++i) {
            walkedOut = walkedOut || m->GetFeatureState() == Q::InGameWalkOut;
            driver.Frame();
        }
        EXPECT_EQ(walkedOut, r.walkOut);
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins()[0].text, "In Game Bonus Paid:" + std::to_string(r.total));
        sum += r.total;
        ++rounds_played;
        const std::vector<uint8_t> session = m->SessionBytes();
        EXPECT_EQ(Get32(session, 112), static_cast<uint32_t>(rounds_played));
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 120)), 240);
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 128)), sum);
        ASSERT_TRUE(driver.WaitForIdle());
    }
}

// 5 credits on line 1 (total bet 5): the four fights 20 (BadCockOne) + 0 (lost) + 40 (BadCockTwo) + 20;
// the line pays nothing. The credits go down by the bet and up by 80, once.
TEST(VideoSlotQuavenorInGameBonusTest, ASpinThatStartsTheBonusPaysItsFightsWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(5, 1);
    m->QueueStops(FourBadCockStops);
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameIntro}));
    m->SetAllOutcomes(0);
    m->SetOutcome(2, 1, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetFeatureState(), Q::FeatureIdle);
    EXPECT_EQ(m->CreditMeter(), before - 5 + 80);
    // The fought cells keep their results on the reels until the next spin starts.
    EXPECT_TRUE(m->GetFightCell(3, 2).fought);
    m->QueueStops({2, 2, 2, 2, 2});
    ASSERT_TRUE(driver.Spin());
    EXPECT_FALSE(m->GetFightCell(3, 2).fought);
    ASSERT_TRUE(driver.WaitForIdle());
}

// A spin that starts both features: the bonus round first (its record held back), then the in-game bonus,
// then one count-up of the round, the fights and the lines. 1 credit on 3 lines (total bet 3): the round's
// ledger is the hits times the per-hit prizes of the player's moves as dealt; the four BadCockOnes beaten
// pay 12 each; lines 2 and 3 pay 20 and 40.
TEST(VideoSlotQuavenorInGameBonusTest, BothFeaturesOfOneSpinPayInOneCountUp) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 3);
    m->QueueStops(BothFeatureStops);
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundCoinChoice}));
    const int64_t round = PlayRoundByClicks(driver, *m);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_GT(round, 0);
    EXPECT_TRUE(m->HeldBackPending());
    EXPECT_EQ(m->GetHeldBackWin().text, "Bonus Paid:" + FormatMoney(static_cast<int>(round), MoneyFormatUnitsNoSymbol));
    ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameIntro}));
    EXPECT_EQ(m->CreditMeter(), before - 3) << "nothing paid before the in-game bonus ends";
    m->SetAllOutcomes(0);
    for (int i = 0; i < 20000 && m->IsInGameBonusRunning(); ++i)
        driver.Frame();
    std::vector<std::string> texts;
    for (const WinRecord& win : m->GetWins())
        texts.push_back(win.text);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "In Game Bonus Paid:48");
    EXPECT_EQ(texts[1], "Bonus Paid:" + FormatMoney(static_cast<int>(round), MoneyFormatUnitsNoSymbol));
    EXPECT_EQ(SumOf(m->GetWins()), round + 48 + 60);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->HeldBackPending());
    EXPECT_EQ(m->CreditMeter(), before - 3 + round + 48 + 60);
}
