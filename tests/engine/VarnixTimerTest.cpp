/*
 * Runs the countdown timer on a test clock that moves only when told to, so expected values are
 * exact to the millisecond. The usual path is Set, Start, advance the clock, Update, then read:
 * passing time reaches the timer through Update, not through the getters. The clock lives outside
 * the timer, so the fixture sets it before each test and clears it afterwards.
 */
#include "engine/VarnixTimer.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

struct Remaining {
    int h, m, s, ms;
};

// Starts the parts at -1, which no test expects, so a part that GetRemaining left unwritten would
// show up.
Remaining Read(VarnixTimer& timer) {
    Remaining r{-1, -1, -1, -1};
    timer.GetRemaining(r.h, r.m, r.s, r.ms);
    return r;
}

class VarnixTimerTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetTestClock(100000); }
    void TearDown() override { Platform::ClearTestClock(); }
};

} // namespace

TEST_F(VarnixTimerTest, CountsDownOnTheClock) {
    VarnixTimer timer;
    timer.Set(0, 1, 30);
    EXPECT_EQ(timer.GetRemainingMs(), 90000u);
    timer.Start();
    Platform::AdvanceTestClock(20000);
    timer.Update();
    const Remaining r = Read(timer);
    EXPECT_EQ(r.h, 0);
    EXPECT_EQ(r.m, 1);
    EXPECT_EQ(r.s, 10);
    EXPECT_EQ(r.ms, 0);
}

// 2:03:04 is 7384000 ms; 5 ms later 7383995 are left, so the borrow turns 4 s into 3 s and 995 ms.
TEST_F(VarnixTimerTest, SplitsHoursMinutesSecondsAndMilliseconds) {
    VarnixTimer timer;
    timer.Set(2, 3, 4);
    timer.Start();
    Platform::AdvanceTestClock(5);
    timer.Update();
    const Remaining r = Read(timer);
    EXPECT_EQ(r.h, 2);
    EXPECT_EQ(r.m, 3);
    EXPECT_EQ(r.s, 3);
    EXPECT_EQ(r.ms, 995);
    EXPECT_EQ(timer.GetRemainingMs(), 2u * 3600000 + 3u * 60000 + 3995u);
}

TEST_F(VarnixTimerTest, NeverSetTimerStaysExpired) {
    VarnixTimer timer;
    EXPECT_TRUE(timer.IsExpired());
    EXPECT_EQ(timer.GetRemainingMs(), 0u);
    timer.Start();
    Platform::AdvanceTestClock(1000);
    timer.Update();
    EXPECT_TRUE(timer.IsExpired());
    EXPECT_EQ(timer.GetRemainingMs(), 0u);
    const Remaining r = Read(timer);
    EXPECT_EQ(r.h + r.m + r.s + r.ms, 0);
}

// The end itself still counts as running: at 1000 of 1000 ms nothing remains, yet the timer
// expires only at 1001.
TEST_F(VarnixTimerTest, ExpiresOnlyWhenMoreThanTheLengthHasPassed) {
    VarnixTimer timer;
    timer.Set(0, 0, 1);
    timer.Start();
    Platform::AdvanceTestClock(1000);
    timer.Update();
    EXPECT_FALSE(timer.IsExpired());
    EXPECT_EQ(timer.GetRemainingMs(), 0u);
    Platform::AdvanceTestClock(1);
    timer.Update();
    EXPECT_TRUE(timer.IsExpired());
    EXPECT_EQ(timer.GetRemainingMs(), 0u);
}

TEST_F(VarnixTimerTest, UpdateAfterExpiryChangesNothingUntilSet) {
    VarnixTimer timer;
    timer.Set(0, 0, 1);
    timer.Start();
    Platform::AdvanceTestClock(5000);
    timer.Update();
    ASSERT_TRUE(timer.IsExpired());
    // Even a clock that moves backwards (a wrap seen from far away) cannot revive it.
    Platform::SetTestClock(100000);
    timer.Update();
    timer.Start();
    timer.Update();
    EXPECT_TRUE(timer.IsExpired());
    EXPECT_EQ(timer.GetRemainingMs(), 0u);

    // Only a new Set brings an expired timer back, and it leaves it stopped with the full length
    // until Start.
    timer.Set(0, 0, 5);
    EXPECT_FALSE(timer.IsExpired());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetRemainingMs(), 5000u);
}

// Start takes a new reference time, so neither the 2000 ms before Pause nor the 50000 after it
// count: 10000 - 3000 - 1000 leaves 6000.
TEST_F(VarnixTimerTest, PauseDropsTimeSinceTheLastUpdateAndStartResumes) {
    VarnixTimer timer;
    timer.Set(0, 0, 10);
    timer.Start();
    Platform::AdvanceTestClock(3000);
    timer.Update();
    EXPECT_EQ(timer.GetRemainingMs(), 7000u);
    Platform::AdvanceTestClock(2000); // never seen by an Update: not counted
    timer.Pause();
    Platform::AdvanceTestClock(50000);
    timer.Update();
    EXPECT_EQ(timer.GetRemainingMs(), 7000u);
    timer.Start();
    Platform::AdvanceTestClock(1000);
    timer.Update();
    EXPECT_EQ(timer.GetRemainingMs(), 6000u);
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(VarnixTimerTest, CountsAcrossTheClockWrap) {
    // 256 ms before the 32-bit clock returns to 0.
    Platform::SetTestClock(0xFFFFFF00u);
    VarnixTimer timer;
    timer.Set(0, 0, 2);
    timer.Start();
    Platform::AdvanceTestClock(0x100 + 500); // 756 ms, crossing 0
    timer.Update();
    EXPECT_EQ(timer.GetRemainingMs(), 2000u - 756u);
    // 1244 ms were left, so 1300 more passes the end by 56.
    Platform::AdvanceTestClock(1300);
    timer.Update();
    EXPECT_TRUE(timer.IsExpired());
}

TEST_F(VarnixTimerTest, HugeLengthIsHeldToTheLongestCountdown) {
    VarnixTimer timer;
    timer.Set(1000, 0, 0); // 3.6e9 ms does not fit 32 signed bits
    EXPECT_FALSE(timer.IsExpired());
    EXPECT_EQ(timer.GetRemainingMs(), 2147483647u);
}

// Expires in Set itself, with no Start or Update, and reads 0 rather than a negative time.
TEST_F(VarnixTimerTest, NegativeLengthExpiresAtOnce) {
    VarnixTimer timer;
    timer.Set(0, 0, -1);
    EXPECT_EQ(timer.GetRemainingMs(), 0u);
    EXPECT_TRUE(timer.IsExpired());
}
