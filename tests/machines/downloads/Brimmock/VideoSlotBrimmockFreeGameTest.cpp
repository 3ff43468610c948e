// The Brimmock free game and its shield pick, played frame by frame through the engine: the trigger
// and its ten hidden top shields (dealt by 500 swaps in the generator's order), one top shield a shield
// in view, the reel shields once the ten are spent (1 to 5 total bets, "In Game Paid:", not
// multiplied), the raised multiplier paying the spin that raised it, a +10 on the last spin going on,
// three Bonus with a shield, and a new game starting afresh.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "BrimmockProbe.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace BrimmockTesting;

namespace {

using VS = VideoSlotBrimmock;
constexpr std::array<int, 10> AllMultipliers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int, 10> AllTenSpins = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr int ShieldValues[3] = {1, 5, 10};

// A loaded machine in a running free game with `left` spins still to play, the top shields dealt as given.
BrimmockProbe* InFreeGame(HeadlessMachineDriver& driver, int left, const std::array<int, 10>& shields) {
    auto* m = driver.Start<BrimmockProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, Lines);
    m->StartFreeGameForTest(left);
    m->DealTopShields(shields);
    return m;
}

bool UntilPickEnds(HeadlessMachineDriver& driver, BrimmockProbe& m) {
    return FramesUntil(driver, [&] { return !m.InPick(); });
}

TEST(VideoSlotBrimmockFreeGameTest, ThreeBonusOpenTenSpinsAtMultiplierOneWithTenHiddenShields) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = PlayTriggerSpin(driver, {}, Quiet);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    int byType[3] = {};
    for (int i = 0; i < 10; ++i) {
        const VS::ShieldRecord& shield = m->GetTopShield(i);
        ASSERT_GE(shield.type, 0);
        ASSERT_LT(shield.type, 3);
        ++byType[shield.type];
        EXPECT_EQ(shield.value, ShieldValues[shield.type]);
        EXPECT_TRUE(shield.active);
        EXPECT_FALSE(shield.applied);
    }
    EXPECT_EQ(byType[0], 7);
    EXPECT_EQ(byType[1], 2);
    EXPECT_EQ(byType[2], 1);
    // The trigger shows, then the shield slides across; the free spins start on their strips.
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStep() == VS::StepOpeningSlide; }));
    EXPECT_FALSE(m->IsInFreeSpins());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    EXPECT_EQ(m->GetFeatureStep(), VS::StepIdle);
    EXPECT_EQ(m->GetReelStrip(0, 34), Sh);
    const std::vector<std::string>& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Brimmock free spins triggered: 10"), log.end());
}

// The deal: the list 0 0 0 0 0 1 1 2 0 0 shuffled by 500 swaps, a = draw % 10 and b = (a + draw % 9)
// % 10, in the generator's order (a reference generator seeded alike gives the expected order).
TEST(VideoSlotBrimmockFreeGameTest, TheTopShieldsAreDealtByFiveHundredSwapsInDrawOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    for (uint32_t seed : {1u, 128u, 20261216u}) {
        SeedRandom(seed);
        m->SetUpTopShields();
        std::mt19937 reference(seed);
        std::array<int, 10> expected = {0, 0, 0, 0, 0, 1, 1, 2, 0, 0};
        for (int swap = 0; swap < 500; ++swap) {
            const uint32_t a = reference() % 10;
            const uint32_t b = (a + reference() % 9) % 10;
            std::swap(expected[a], expected[b]);
        }
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(m->GetTopShield(i).type, expected[static_cast<size_t>(i)]) << seed << " shield " << i;
        EXPECT_EQ(RandomUInt32(), reference()) << "exactly 1,000 draws";
    }
}

// Two shields in view give two picks, each revealing one top shield: +5 spins, then +10 spins; no
// reel shield is offered while top shields remain. The summary says "Spins Added:15".
TEST(VideoSlotBrimmockFreeGameTest, EachShieldInViewRevealsOneTopShield) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = PlayTriggerSpin(driver, {TwoShields}, Quiet);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
    m->DealTopShields({0, 1, 2, 0, 0, 0, 0, 1, 0, 0});
    ASSERT_TRUE(UntilPickStep(driver, *m, VS::StepPickTopShield));
    EXPECT_EQ(m->GetPicksRemaining(), 2);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9);
    EXPECT_EQ(m->GetStatusLine(), "Select a Shield at the Top");
    EXPECT_TRUE(m->GetWins().empty());
    // A click away from every shield does nothing.
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetFeatureStep(), VS::StepPickTopShield);
    m->PointAtTopShield(1);
    m->Release();
    EXPECT_EQ(m->GetFeatureStep(), VS::StepRevealTopShield);
    EXPECT_EQ(m->GetPicksRemaining(), 1);
    EXPECT_EQ(m->GetStatusLine(), "");
    // The spent shield cannot be picked again.
    ASSERT_TRUE(UntilPickStep(driver, *m, VS::StepPickTopShield));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 14);
    EXPECT_TRUE(m->GetTopShield(1).applied);
    m->PointAtTopShield(1);
    m->Release();
    EXPECT_EQ(m->GetFeatureStep(), VS::StepPickTopShield);
    m->PointAtTopShield(2);
    m->Release();
    bool reelShieldsSeen = false;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        reelShieldsSeen = reelShieldsSeen || m->GetFeatureStep() >= VS::StepReelShieldsIn;
        return !m->InPick();
    }));
    EXPECT_FALSE(reelShieldsSeen);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 24);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(RecordsReading(m->GetWins(), "Spins Added:15"), 1);
    EXPECT_EQ(RecordsReading(m->GetWins(), "Multiplier Increased:1"), 0);
    EXPECT_EQ(m->CountTopShieldsLeft(), 8);
    EXPECT_FALSE(m->AreTopShieldsDone());
}

// With one top shield left and two shields in view: the first pick takes the last top shield (+1, the
// multiplier 3 -> 4), the reel shields fade in for 250 ms, the second pick breaks a reel shield worth
// 1 to 5 total bets, paid as "In Game Paid:" and not multiplied; the spin itself pays nothing.
TEST(VideoSlotBrimmockFreeGameTest, AfterTheTenthTopShieldReelShieldsPayCreditsUnmultiplied) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = InFreeGame(driver, 3, AllMultipliers);
    ASSERT_NE(m, nullptr);
    m->SpendTopShields(9);
    m->SetMultiplier(3);
    m->ShowStops(TwoShields);
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(m->InPick());
    EXPECT_EQ(m->GetFeatureStep(), VS::StepPickTopShield);
    EXPECT_EQ(m->GetPicksRemaining(), 2);
    m->PointAtTopShield(9);
    m->Release();
    ASSERT_TRUE(UntilPickStep(driver, *m, VS::StepReelShieldsIn));
    EXPECT_TRUE(m->AreTopShieldsDone());
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 4);
    EXPECT_EQ(m->GetStatusLine(), "Picks Remaining:1");
    const uint32_t fadeStart = timeGetTime();
    ASSERT_TRUE(UntilPickStep(driver, *m, VS::StepPickReelShield));
    EXPECT_GE(timeGetTime() - fadeStart, 250u);
    // Reels 1 and 2 hold the shields (row 2); every reel has a value of 1 to 5 total bets.
    for (int reel = 0; reel < 5; ++reel) {
        const int32_t value = m->GetReelShield(reel).value;
        EXPECT_EQ(value % 25, 0);
        EXPECT_GE(value, 25);
        EXPECT_LE(value, 125);
        EXPECT_EQ(m->GetReelShield(reel).active != 0, reel < 2) << reel;
    }
    const int32_t value = m->GetReelShield(1).value;
    m->PointAtCell(2, 2); // no shield there
    m->Release();
    EXPECT_EQ(m->GetFeatureStep(), VS::StepPickReelShield);
    m->PointAtCell(1, 2);
    m->Release();
    EXPECT_EQ(m->GetFeatureStep(), VS::StepRevealReelShield);
    EXPECT_EQ(m->GetStatusLine(), "Picks Remaining:0");
    ASSERT_TRUE(UntilPickEnds(driver, *m));
    EXPECT_EQ(RecordsReading(m->GetWins(), "Multiplier Increased:1"), 1);
    EXPECT_EQ(RecordsReading(m->GetWins(), "In Game Paid:" + std::to_string(value)), 1);
    EXPECT_EQ(m->PendingWin(), value) << "the credits are not multiplied; the spin pays nothing";
    EXPECT_TRUE(m->GetReelShield(1).applied);
    EXPECT_FALSE(m->GetReelShield(0).applied);
}

// The raised multiplier pays the spin that raised it. Window rows Sh 2 3 2 7 / 4 4 4 1 0 / 0 3 5 7 2:
// lines 1 (row 2), 24 (2,2,2,1,1) and 25 (2,2,2,3,3) read three Helmets, 50 each; every other line ends
// at its second symbol or reads two Helmets (lines 18 and 19). 150 a credit, 300 at multiplier 2.
TEST(VideoSlotBrimmockFreeGameTest, ARaisedMultiplierPaysTheSpinThatRaisedIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = InFreeGame(driver, 3, AllMultipliers);
    ASSERT_NE(m, nullptr);
    m->SetWindow(Window{{{Sh, 2, 3, 2, 7}, {4, 4, 4, 1, 0}, {0, 3, 5, 7, 2}}});
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(m->InPick());
    m->PointAtTopShield(4);
    m->Release();
    ASSERT_TRUE(UntilPickEnds(driver, *m));
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    EXPECT_EQ(m->PendingWin(), 300);
    EXPECT_EQ(RecordsReading(m->GetWins(), "Line 1 Paid:100"), 1);
    EXPECT_EQ(RecordsReading(m->GetWins(), "Line 24 Paid:100"), 1);
    EXPECT_EQ(RecordsReading(m->GetWins(), "Line 25 Paid:100"), 1);
    EXPECT_EQ(RecordsReading(m->GetWins(), "Multiplier Increased:1"), 1);
}

// A +10 spins shield revealed on the last spin: the game goes on with the next spin, not the award
// screen.
TEST(VideoSlotBrimmockFreeGameTest, ATenSpinShieldOnTheLastSpinContinuesTheGame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = InFreeGame(driver, 0, AllTenSpins);
    ASSERT_NE(m, nullptr);
    m->QueueStops(Quiet, 20);
    m->ShowStops(OneShield);
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(m->InPick());
    m->PointAtTopShield(0);
    m->Release();
    ASSERT_TRUE(UntilPickEnds(driver, *m));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(RecordsReading(m->GetWins(), "Spins Added:10"), 1);
    ASSERT_TRUE(
        FramesUntil(driver, [&] { return m->GetPhase() == PhaseSpinning || m->GetPhase() == PhaseFreeSpinsEnded; }));
    EXPECT_EQ(m->GetPhase(), PhaseSpinning);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9);
    EXPECT_TRUE(m->IsInFreeSpins());
}

// Three Bonus and a shield in one free spin: 3 spins are added, the "3 Spins Added" record goes when
// the pick starts (the pick's start clears the list), and the pick runs.
TEST(VideoSlotBrimmockFreeGameTest, ThreeBonusAndAShieldAddSpinsAndRunThePick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = InFreeGame(driver, 4, AllMultipliers);
    ASSERT_NE(m, nullptr);
    m->SetWindow(Window{{{B, 2, B, 2, B}, {6, Sh, 6, 10, 10}, {2, 0, 2, 0, 7}}});
    m->ReelsStoppedOnWindow();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7);
    ASSERT_TRUE(m->InPick());
    EXPECT_EQ(RecordsReading(m->GetWins(), "3 Spins Added"), 0);
    EXPECT_EQ(m->GetPicksRemaining(), 1);
    m->PointAtTopShield(0);
    m->Release();
    ASSERT_TRUE(UntilPickEnds(driver, *m));
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    EXPECT_TRUE(m->IsInFreeSpins());
}

// A new free game deals ten fresh top shields and starts at multiplier 1, whatever the last one left.
TEST(VideoSlotBrimmockFreeGameTest, ANewGameStartsAtMultiplierOneWithFreshShields) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrimmockProbe>();
    m->StartFreeGameForTest(2);
    m->SpendTopShields(10);
    m->SetMultiplier(8);
    m->SetInFreeSpinsForTest(false);
    m->StartFreeGameForTest(10);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_FALSE(m->AreTopShieldsDone());
    EXPECT_EQ(m->CountTopShieldsLeft(), 10);
}

// The developer's insta-spin makes every pick at once: a spin with two shields ends its pick in the
// frame it starts, two top shields spent.
TEST(VideoSlotBrimmockFreeGameTest, TheInstaSpinPlaysThePickItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = InFreeGame(driver, 3, AllMultipliers);
    ASSERT_NE(m, nullptr);
    m->QueueStops(Quiet, 10);
    m->SetInstant(true);
    m->ShowStops(TwoShields);
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(m->InPick());
    driver.Frame();
    EXPECT_FALSE(m->InPick());
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 3);
    EXPECT_EQ(m->CountTopShieldsLeft(), 8);
    const std::vector<std::string>& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Brimmock shield pick paid 0, multiplier 3, spins added 0"),
              log.end());
}

} // namespace
