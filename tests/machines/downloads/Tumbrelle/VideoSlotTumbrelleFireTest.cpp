// The Tumbrelle machine's free-spin fire and its screens as they run: the torches (all at once after
// the pick, by their own timers only in free spins, out at least 5,000 ms after a flame), the pick
// playing itself under the developer's insta-spin, a whole pick with free spins drawn frame by frame,
// and the free-spin status lines of the devil screen in the feature orange.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Tumbrelle/TumbrelleProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace TumbrelleTesting;

namespace {

int CountPlayed(const TumbrelleProbe& m, int first, int count) {
    int n = 0;
    for (int sample : m.GetPlayedSamples())
        n += sample >= first && sample < first + count ? 1 : 0;
    return n;
}

} // namespace

// Firing all torches lights the ten and sounds the all-torches sample once; outside free spins no
// torch fires by its timer; in free spins a torch whose flame has ended waits 5,000 to 15,000 ms.
TEST(VideoSlotTumbrelleFireTest, TorchesFireTogetherOrByTheirTimersInFreeSpinsOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    m->ClearPlayedSamples();
    m->FireAllTorches();
    for (int i = 0; i < T::TorchCount; ++i)
        EXPECT_TRUE(m->GetTorch(i).lit) << i;
    EXPECT_EQ(m->GetPlayedSamples(), std::vector<int>{T::SampleAllTorches});
    // Without flame movies the flames end at once and the torches wait.
    m->UpdateReelScreen();
    for (int i = 0; i < T::TorchCount; ++i) {
        EXPECT_FALSE(m->GetTorch(i).lit) << i;
        const uint32_t delay = m->GetTorch(i).delay;
        EXPECT_TRUE(delay == 5000 || delay == 7500 || delay == 10000 || delay == 12500 || delay == 15000) << delay;
    }
    m->InitTorches();
    m->ClearPlayedSamples();
    driver.Frame(5);
    m->UpdateReelScreen();
    EXPECT_EQ(CountPlayed(*m, T::SampleTorchFirst, T::TorchCount), 0) << "no timer outside free spins";
    // In free spins every torch fires on its first frame after being set up, its own sample each.
    m->SetInFreeSpins(true);
    m->UpdateReelScreen();
    EXPECT_EQ(CountPlayed(*m, T::SampleTorchFirst, T::TorchCount), T::TorchCount);
    m->ClearPlayedSamples();
    m->UpdateReelScreen(); // the flames end
    m->UpdateReelScreen();
    EXPECT_EQ(CountPlayed(*m, T::SampleTorchFirst, T::TorchCount), 0) << "they wait at least 5,000 ms";
    // Within 15,000 ms every one has fired again.
    driver.Frame(15000 / 16 + 2);
    m->UpdateReelScreen();
    EXPECT_GE(CountPlayed(*m, T::SampleTorchFirst, T::TorchCount), T::TorchCount);
    m->SetInFreeSpins(false);
}

// Under the developer's insta-spin the pick plays itself: the fireballs are picked in item order until
// the second devil and the pick closes at once, its credits paid with the spin.
TEST(VideoSlotTumbrelleFireTest, TheInstaSpinPlaysThePickInItemOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t start = m->GetCredits();
    ASSERT_TRUE(SpinToPick(driver, *m, TriggerStops));
    m->DealPick({Credits, Credits, Devil, Ten, Devil, Credits, Five, Three, Credits, Credits},
                {250, 125, 0, 10, 0, 375, 5, 3, 500, 625});
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    // Items 0 to 4: 250 + 125 credits, 10 spins, then the second devil.
    EXPECT_EQ(m->GetCreditsWon(), 375);
    EXPECT_EQ(m->GetFreeSpinsWon(), 10);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_TRUE(m->IsBonusPending());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetFreeSpinsPlayed(), 10);
    EXPECT_EQ(m->GetCredits(), start - MaxBetCredits + 375);
}

// A whole pick with free spins, every frame drawn: the way in, the picks, the award, the way out, the
// free spins with their torches and the trigger spin's payment.
TEST(VideoSlotTumbrelleFireTest, AWholePickAndItsFreeSpinsDrawEveryFrame) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t start = m->GetCredits();
    ASSERT_TRUE(SpinToPick(driver, *m, DevilAndPickStops));
    m->ClickAt(512.0f, 400.0f); // the intro: the fireballs fall
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotTumbrelle::StagePickWaiting; }));
    m->DealPick({Three, Credits, Devil, Devil, Ten, Five, Credits, Credits, Credits, Credits},
                {3, 500, 0, 0, 10, 5, 125, 250, 375, 625});
    for (int item : {0, 1, 2, 3}) {
        m->ClickItem(item);
        ASSERT_TRUE(FramesUntil(driver, [&] {
            return m->GetFeatureStage() == VideoSlotTumbrelle::StagePickWaiting ||
                   m->GetFeatureStage() == VideoSlotTumbrelle::StagePickAward;
        }));
    }
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotTumbrelle::StagePickAward);
    m->ClickAt(512.0f, 400.0f);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetFreeSpinsPlayed(), 3);
    // The trigger spin's three Jack lines through its 2X reel (150) and the held 500.
    EXPECT_EQ(m->GetCredits(), start - MaxBetCredits + 150 + 500);
}

// On the devil screen of a free spin the two free-spin status lines are drawn in the feature orange
// (253, 140, 0): the spins remaining and the round's win, over the red of the line drawn before.
TEST(VideoSlotTumbrelleFireTest, TheDevilScreenDrawsTheFreeSpinLinesInOrange) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_NE(m->StatusText(), nullptr);
    ASSERT_NE(m->FreeSpinWinText(), nullptr);
    m->SetPhase(PhaseInsertMoney);
    m->DrawStatusTexts();
    ASSERT_EQ(m->StatusText()->GetTextColour(), VarnixColour::Red());
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(4);
    m->SetFreeSpinTotal(1234);
    m->SetWindow(QuietWindow());
    m->SetPhase(m->GetFeaturePhases().inGameBonus);
    m->ClearWinList();
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    const VarnixColour orange(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f);
    EXPECT_EQ(m->StatusText()->GetText(), "Free Spins Remaining: 4");
    EXPECT_EQ(m->StatusText()->GetTextColour(), orange);
    EXPECT_EQ(m->FreeSpinWinText()->GetText(), "Free Spins Win:1,234");
    EXPECT_EQ(m->FreeSpinWinText()->GetTextColour(), orange);
    m->SetInFreeSpins(false);
}
