// The Pantoric machine's two features through the engine: the full-reel wild grows for 19 frame steps
// and then pays the spin with both outer reels wild; free spins that end on the special wilds' reels
// run the full-reel wild on them and pay "Free Spins Paid:" once; the free spins' marks (drawn in their
// order, by the world's chance, with their cool-down), the gems' awards and targets, two multiplier
// awards in one spin, and an extra spin won on the last free spin.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "PantoricProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace PantoricTesting;

TEST(VideoSlotPantoricFeaturesTest, TheFullReelWildGrowsNineteenFrameStepsThenPaysTheSpin) {
    // 100 ms frames: every frame is one step of the growth (a step needs more than 67 ms).
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(100));
    PantoricProbe* m = PlaySpin(driver, OuterWilds);
    ASSERT_NE(m, nullptr);
    const int64_t afterBet = m->GetCredits();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 2; }));
    EXPECT_EQ(m->GetPhase(), m->GetFeaturePhases().inGameBonus);
    EXPECT_FALSE(m->IsWildCell(0, 1));
    std::vector<int> frames{m->GetWildFrame()};
    while (m->GetInGameBonusStep() == 2 && frames.size() < 100) {
        EXPECT_FALSE(m->IsFullReelWildShown());
        driver.Frame();
        frames.push_back(m->GetWildFrame());
    }
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames.back(), 19);
    for (size_t k = 1; k < frames.size(); ++k)
        EXPECT_LE(frames[k] - frames[k - 1], 1) << "no frame is skipped";
    EXPECT_TRUE(m->IsFullReelWildShown());
    for (int reel : {0, 4})
        for (int row = 1; row <= 3; ++row)
            EXPECT_TRUE(m->IsWildCell(reel, row));
    EXPECT_FALSE(m->IsWildCell(1, 1));
    EXPECT_EQ(m->PendingWin() + m->GetCredits() - afterBet, OuterWildsPays);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), afterBet + OuterWildsPays);
    const auto& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Pantoric full-reel wild triggered: reel 1 row 1, reel 5 row 1"),
              log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Pantoric full-reel wild paid 262"), log.end());
    // The next spin clears the wild cells.
    ASSERT_TRUE(driver.Spin());
    EXPECT_FALSE(m->IsWildCell(0, 1));
    EXPECT_FALSE(m->IsFullReelWildShown());
}

// The spin that starts free spins also shows the special wild on reels 1 and 5 (3, 3, 3, 3, 3):
// five free spins on Orange (95 each) pay 475; then the restored reels grow the full-reel wild and pay
// their lines with both outer reels wild: rows W 10 10 10 W / W 5 8 8 W / W 6 6 6 W: lines 3, 13 and
// 22 five turquoise (150 each), lines 1, 4, 5, 14, 15, 18, 19, 20, 21, 24, 25 two teal (2 each): 472.
// The "Free Spins Paid:" record stands once beside them.
TEST(VideoSlotPantoricFeaturesTest, FreeSpinsOnTheSpecialWildsReelsPayTheirRecordOnceWithTheFullReelWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PantoricProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    m->marksOff = true;
    m->QueueStops(TriggerOnOuterWilds);
    m->QueueStops(Orange, 5);
    m->QueueStops(Quiet, 10);
    const int64_t before = m->GetCredits();
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsInFreeSpins() && m->GetInGameBonusStep() == 2; }));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 0; }));
    EXPECT_TRUE(m->IsFullReelWildShown());
    EXPECT_EQ(FreeSpinRecords(m->GetWins()), 1);
    int64_t listed = 0;
    for (const WinRecord& w : m->GetWins())
        listed += w.amount;
    EXPECT_EQ(listed, 5 * OrangePays + 472);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared(), 6);
    EXPECT_EQ(m->GetCredits(), before - Lines + 5 * OrangePays + 472);
}

TEST(VideoSlotPantoricFeaturesTest, MarksAreDrawnInOrderByTheWorldsChanceWithTheirCoolDown) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<PantoricProbe>();
        m->SetInFreeSpinsForTest(true, 5);
        const uint32_t threshold = world == DreamWorld ? 7 : 10;
        // The draws in their order: stop by stop, reel by reel, one draw for each stop not resting
        // after a mark, none for stops 62 and 63.
        SeedRandom(4242);
        m->Mark();
        SeedRandom(4242);
        for (int reel = 0; reel < 5; ++reel) {
            int rest = 0;
            for (int stop = 0; stop < 64; ++stop) {
                bool marked = false;
                if (stop < 62) {
                    if (rest > 0) {
                        --rest;
                    } else if ((RandomUInt32() & 127u) < threshold) {
                        marked = true;
                        rest = 2;
                    }
                }
                ASSERT_EQ(m->IsStopMarked(reel, stop), marked) << reel << " " << stop;
            }
        }
        // Over many spins: never 62 or 63, never two marks within three stops (across the strip's end
        // too), and the share of marks the world's chance gives.
        int marks = 0;
        int drawn = 0;
        for (int spin = 0; spin < 2000; ++spin) {
            m->Mark();
            for (int reel = 0; reel < 5; ++reel) {
                EXPECT_FALSE(m->IsStopMarked(reel, 62));
                EXPECT_FALSE(m->IsStopMarked(reel, 63));
                for (int stop = 0; stop < 64; ++stop) {
                    if (!m->IsStopMarked(reel, stop)) continue;
                    ++marks;
                    EXPECT_FALSE(m->IsStopMarked(reel, (stop + 1) % 64));
                    EXPECT_FALSE(m->IsStopMarked(reel, (stop + 2) % 64));
                }
                drawn += 62;
            }
        }
        // p marks a drawn stop, each mark rests two more: marks / stops = p / (1 + 2p).
        const double p = threshold / 128.0;
        const double expected = p / (1.0 + 2.0 * p) * drawn;
        EXPECT_NEAR(marks, expected, expected * 0.05);
    }
}

// Many gem setups on free-spin windows with a scatter and marks in view: awards 50 / 25 / 25 %, and a
// target never on a scatter, a marked cell or another gem's target.
TEST(VideoSlotPantoricFeaturesTest, GemAwardsAndTargetsAreDrawnAsTheRulesSay) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    m->SetInFreeSpinsForTest(true, 5);
    // Free-spin strips 8, 0, 21, 0, 0 (row 1): rows 9 7 6 7 7 / 3 2 2 2 2 / 8 0 6 0 0: a scatter on reel 1.
    const Stops stops = {8, 0, 21, 0, 0};
    int awards[3] = {};
    int gems = 0;
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        SeedRandom(seed);
        m->ShowStops(stops);
        m->ClearMarks();
        // Marks in view: reel 2 row 1 (stop 0), reel 4 row 2 (stop 1), reel 5 row 3 (stop 2).
        m->Mark(1, 0);
        m->Mark(3, 1);
        m->Mark(4, 2);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        ASSERT_EQ(m->GetInGameBonusKind(), InGameBonusGemThrow);
        m->StartInGameBonus();
        ASSERT_EQ(m->GemsThrown(), 3);
        std::vector<std::pair<int, int>> targets;
        for (auto [reel, cell] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{4, 3}}) {
            const PantoricGemThrow& gem = m->GetGemThrow(reel, cell);
            ASSERT_EQ(gem.state, GemWaiting);
            ++awards[gem.award];
            ++gems;
            const std::pair<int, int> target{gem.targetReel, gem.targetRow};
            EXPECT_NE(target, std::make_pair(0, 1)) << "the scatter";
            EXPECT_NE(target, std::make_pair(1, 1)) << "a mark";
            EXPECT_NE(target, std::make_pair(3, 2)) << "a mark";
            EXPECT_NE(target, std::make_pair(4, 3)) << "a mark";
            EXPECT_TRUE(gem.targetRow >= 1 && gem.targetRow <= 3);
            EXPECT_EQ(std::count(targets.begin(), targets.end(), target), 0) << "another gem's target";
            targets.push_back(target);
            EXPECT_GE(gem.delayMs, 500);
        }
        // One after another, 500 to 1500 ms apart.
        const int d1 = m->GetGemThrow(1, 1).delayMs;
        const int d2 = m->GetGemThrow(3, 2).delayMs;
        const int d3 = m->GetGemThrow(4, 3).delayMs;
        EXPECT_TRUE(d1 >= 500 && d1 <= 1500);
        EXPECT_TRUE(d2 - d1 >= 500 && d2 - d1 <= 1500);
        EXPECT_TRUE(d3 - d2 >= 500 && d3 - d2 <= 1500);
    }
    EXPECT_NEAR(awards[GemAwardDoubleWild], gems * 0.50, gems * 0.03);
    EXPECT_NEAR(awards[GemAwardExtraSpin], gems * 0.25, gems * 0.03);
    EXPECT_NEAR(awards[GemAwardMultiplier], gems * 0.25, gems * 0.03);
}

// Two gems of one free spin (marks on reel 1 row 1 and reel 5 row 3 of Orange) both raise the
// multiplier, aimed at reel 3 rows 1 and 3 (a 7 and a 0): lines 18 and 19 become five orange with the
// wild (75 each instead of 2), so the spin's lines pay 95 - 4 + 150 = 241, times the multiplier 3: 723.
// The multiplier carries to the next free spin (Orange: 95 x 3) and is 1 again at the next paid spin.
TEST(VideoSlotPantoricFeaturesTest, TwoMultiplierAwardsRaiseItByTwoBeforeThatSpinsEvaluation) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PantoricProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    m->marksOff = true;
    m->QueueStops(Trigger);
    m->QueueStops(Orange, 5);
    m->QueueStops(Quiet, 10);
    m->queuedMarks.push_back({{0, 0}, {4, 2}});
    m->aims.push_back({0, 1, GemAwardMultiplier, 2, 1});
    m->aims.push_back({4, 3, GemAwardMultiplier, 2, 3});
    const int64_t before = m->GetCredits();
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 3; }));
    EXPECT_EQ(m->GetMultiplier(), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 0; }));
    EXPECT_EQ(m->GetMultiplier(), 3);
    EXPECT_TRUE(m->AreGemsDone());
    EXPECT_TRUE(m->IsWildCell(2, 1));
    EXPECT_TRUE(m->IsWildCell(2, 3));
    EXPECT_FALSE(m->IsDoubleWildCell(2, 1));
    int64_t listed = 0;
    for (const WinRecord& w : m->GetWins())
        listed += w.amount;
    EXPECT_EQ(listed, 241 * 3);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared(), 6);
    // Spin 1 of the round 723, the other four 95 x 3.
    EXPECT_EQ(m->GetCredits(), before - Lines + 723 + 4 * 95 * 3);
    const auto& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Pantoric gem throw triggered: 2 gems"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Pantoric gem throw paid 723"), log.end());
    // The next paid spin: the multiplier back to 1.
    ASSERT_TRUE(driver.Spin());
    EXPECT_EQ(m->GetMultiplier(), 1);
}

// An extra-spin award on the last free spin (a mark on reel 1 row 1, aimed at reel 3 row 1: line 18
// five orange, 95 - 2 + 75 = 168) gives a sixth free spin; a double wild on reel 3 row 3 of that spin
// doubles line 19 (five orange with the double wild: 75 x 2) and nothing else: 95 - 2 + 150 = 243.
TEST(VideoSlotPantoricFeaturesTest, AnExtraSpinOnTheLastFreeSpinExtendsTheRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PantoricProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    m->marksOff = true;
    m->QueueStops(Trigger);
    m->QueueStops(Orange, 6);
    m->QueueStops(Quiet, 10);
    for (int spin = 0; spin < 4; ++spin)
        m->queuedMarks.push_back({});
    m->queuedMarks.push_back({{0, 0}});
    m->queuedMarks.push_back({{4, 2}});
    m->aims.push_back({0, 1, GemAwardExtraSpin, 2, 1});
    const int64_t before = m->GetCredits();
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 3; }));
    EXPECT_EQ(m->FreeSpinsLeft(), 0) << "the last free spin";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 0; }));
    EXPECT_EQ(m->FreeSpinsLeft(), 1);
    m->aims.push_back({4, 3, GemAwardDoubleWild, 2, 3});
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 3; }));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 0; }));
    EXPECT_TRUE(m->IsDoubleWildCell(2, 3));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared(), 1 + 6);
    EXPECT_EQ(m->GetCredits(), before - Lines + 4 * OrangePays + 168 + 243);
}

TEST(VideoSlotPantoricFeaturesTest, AFreeSpinWithoutAMarkInViewIsAPlainFreeSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    m->SetInFreeSpinsForTest(true, 3);
    m->ShowStops(Orange);
    m->ClearMarks();
    m->Mark(0, 5); // below the window
    m->Mark(1, 11); // reel 2: the cell above the window
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    m->Mark(2, 1); // reel 3 row 2
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
}
