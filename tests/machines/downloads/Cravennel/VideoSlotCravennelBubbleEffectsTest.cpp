// The Cravennel machine's decorative bubbles: the reel bubbles' first burst 10 to 30 s after the reset
// and never more than ten alive, a bubble's rise and fade, and a puffer's burst starting 5 to 10
// bubbles in all.
#include "tests/machines/downloads/Cravennel/CravennelProbe.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

using namespace CravennelTesting;

TEST(VideoSlotCravennelBubbleEffectsTest, ReelBubblesBurstAfterTenToThirtySecondsAndStayAtTenAtMost) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    const auto& burst = m->GetReelBubbleBurst();
    EXPECT_GE(burst.interval, 10000);
    EXPECT_LE(burst.interval, 30000);
    EXPECT_EQ(burst.interval % 5000, 0);
    int most = 0;
    bool burstSeen = false;
    for (int frame = 0; frame < 4000; ++frame) { // 64 s of 16 ms frames
        driver.Frame();
        most = std::max(most, m->GetReelBubbles().LiveCount());
        burstSeen = burstSeen || burst.bursting;
    }
    EXPECT_TRUE(burstSeen);
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 10);
}

TEST(VideoSlotCravennelBubbleEffectsTest, ABubbleRisesFadesInAndFadesOutNearTheTop) {
    CravennelBubbleSet set(CravennelBubbleSet::BurstStyle());
    ASSERT_TRUE(set.Spawn(0.5f, 1.0f, 1.0f, 1000));
    set.Update(2000); // one second: 325 grid pixels up, the fade-in over
    const CravennelBubbleSet::Bubble& b = set.Bubbles()[0];
    EXPECT_NEAR(b.y, 1.0f - 325.0f / 600.0f, 1e-4);
    EXPECT_FALSE(b.fadingIn);
    EXPECT_FALSE(b.fadingOut);
    set.Update(2800); // above 0.0916667 now: the fade-out starts
    EXPECT_TRUE(b.fadingOut);
    EXPECT_EQ(set.Update(3500), 0);
    EXPECT_TRUE(b.active);
    EXPECT_EQ(set.Update(3801), 1) << "the fade-out ends after 1000 ms";
    EXPECT_EQ(set.LiveCount(), 0);
    // A full set takes no more.
    CravennelBubbleSet small(CravennelBubbleSet::StreamStyle());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(small.Spawn(0.1f, 1.0f, 1.0f, 0));
    EXPECT_FALSE(small.Spawn(0.1f, 1.0f, 1.0f, 0));
}

TEST(VideoSlotCravennelBubbleEffectsTest, APufferBurstStartsFiveToTenBubblesInAll) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 3);
    m->ShowStops({25, 25, 25, 25, 25});
    m->OpenBonus();
    m->SetPufferSize(1, 3);
    m->PickWithLimit(1, 9);
    for (int step = 0; step < 6; ++step)
        m->Step();
    ASSERT_TRUE(m->GetPuffer(1).burst);
    const auto& burst = m->GetBurstBubbleBurst();
    EXPECT_GE(burst.target, 5);
    EXPECT_LE(burst.target, 10);
    EXPECT_EQ(burst.count, 1) << "the first at once";
    for (int frame = 0; frame < 200; ++frame)
        driver.Frame();
    EXPECT_EQ(burst.count, burst.target);
}
