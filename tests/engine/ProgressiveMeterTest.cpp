/*
 * Exercises an amount that grows by a random step whenever a random interval has passed. A due
 * Tick adds the step, applies the cap or the chance of a reset, and picks the next interval; a
 * Tick that comes too early returns false and changes nothing. The random draws come from one
 * shared generator, so their number and order are part of the behaviour: the tests follow them
 * with a std::mt19937 of the same seed.
 */
#include "engine/ProgressiveMeter.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/RandomPriming.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

using RandomPriming::PrimeNextOutput;

namespace {

// No amount below the largest int64_t reaches this, so the reset test and its draw are skipped.
constexpr int64_t NoThreshold = std::numeric_limits<int64_t>::max();

class ProgressiveMeterTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetTestClock(5000); }
    void TearDown() override { Platform::ClearTestClock(); }
};

// The first output of a freshly seeded generator, worked out independently.
uint32_t FirstDraw(uint32_t seed) {
    std::mt19937 reference(seed);
    return reference();
}

} // namespace

TEST_F(ProgressiveMeterTest, FixedStepAndIntervalDrawNothing) {
    SeedRandom(42);
    ProgressiveMeter meter;
    // The arguments are the starting amount, lowest and highest step, reset threshold, amount
    // after a reset, cap, whether the cap applies, shortest and longest interval, and reset
    // chance.
    meter.Init(1000, 7, 7, NoThreshold, 0, 0, false, 250, 250, 0.5);
    EXPECT_EQ(meter.intervalMs, 250);
    for (int i = 1; i <= 5; ++i) {
        Platform::AdvanceTestClock(250);
        ASSERT_TRUE(meter.Tick());
        EXPECT_EQ(meter.amount, 1000 + 7 * i);
        EXPECT_EQ(meter.intervalMs, 250);
    }
    // Had Init or a Tick taken a draw, this would be a later output of the generator and differ
    // from the first.
    EXPECT_EQ(RandomUInt32(), FirstDraw(42));
}

TEST_F(ProgressiveMeterTest, WaitsForTheIntervalOnTheUnsignedClock) {
    Platform::SetTestClock(0xFFFFFF00u);
    ProgressiveMeter meter;
    meter.Init(0, 1, 1, NoThreshold, 0, 0, false, 1000, 1000, 0.0);
    // 256 ms lead up to the wrap, so the clock now reads 743, while the unsigned difference is
    // 999, one short of the interval.
    Platform::AdvanceTestClock(999); // crosses 0
    EXPECT_FALSE(meter.Tick());
    EXPECT_EQ(meter.amount, 0);
    Platform::AdvanceTestClock(1);
    EXPECT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 1);
    EXPECT_EQ(meter.lastTickMs, timeGetTime());
    // The tick restarted the wait at the present time, so a second one in the same millisecond is
    // too early.
    EXPECT_FALSE(meter.Tick());
}

TEST_F(ProgressiveMeterTest, CapHoldsTheAmount) {
    ProgressiveMeter meter;
    // 995 + 10 would be 1005. The interval of 0 lets every Tick count without moving the clock.
    meter.Init(995, 10, 10, NoThreshold, 0, 1000, true, 0, 0, 0.0);
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 1000);
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 1000);
}

TEST_F(ProgressiveMeterTest, CapIgnoredWhenDisabled) {
    ProgressiveMeter meter;
    meter.Init(995, 10, 10, NoThreshold, 0, 1000, false, 0, 0, 0.0);
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 1005);
}

TEST_F(ProgressiveMeterTest, ZeroResetChanceNeverResets) {
    SeedRandom(7);
    ProgressiveMeter meter;
    // The threshold of 0 is met from the first tick on, so the chance of 0 alone prevents a reset,
    // which would show as -1.
    meter.Init(0, 1, 1, 0, -1, 0, false, 0, 0, 0.0);
    for (int i = 1; i <= 1000; ++i)
        ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 1000);
}

TEST_F(ProgressiveMeterTest, CertainResetHappensAtTheThreshold) {
    SeedRandom(7);
    ProgressiveMeter meter;
    meter.Init(98, 1, 1, 100, 5, 0, false, 0, 0, 1.0);
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 99); // below the threshold: no reset
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 5); // reached 100: reset
}

TEST_F(ProgressiveMeterTest, CertainResetMissedOnlyWhenTheFractionIsExactlyOne) {
    ProgressiveMeter meter;
    meter.Init(100, 1, 1, 100, 5, 0, false, 0, 0, 1.0);
    // Make the reset test's draw the largest output, which is exactly 1.0 as a fraction.
    PrimeNextOutput(0xFFFFFFFFu);
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, 101);
    ASSERT_TRUE(meter.Tick()); // an ordinary draw now
    EXPECT_EQ(meter.amount, 5);
}

TEST_F(ProgressiveMeterTest, DrawsStepThenResetThenIntervalInThatOrder) {
    const uint32_t seed = 2024;
    SeedRandom(seed);
    std::mt19937 reference(seed);

    ProgressiveMeter meter;
    meter.Init(500, 3, 12, 0, 1, 0, false, 100, 300, 0.25);
    // Init already draws the first interval. The upper bound is left out: 300 - 100 = 200 values,
    // from 100 to 299.
    int32_t expectedInterval = 100 + static_cast<int32_t>(reference() % 200);
    EXPECT_EQ(meter.intervalMs, expectedInterval);

    int64_t expected = 500;
    for (int i = 0; i < 200; ++i) {
        Platform::AdvanceTestClock(static_cast<uint32_t>(expectedInterval));
        ASSERT_TRUE(meter.Tick());
        // Steps include both bounds, unlike intervals: 3 to 12 makes 10 values.
        expected += 3 + static_cast<int64_t>(reference() % 10);
        // The amount is always above the threshold of 0, so this draw is taken on every tick,
        // whether or not it leads to a reset. Skipping it would put all later draws out of step.
        if (reference() * (1.0 / 4294967295.0) < 0.25) expected = 1;
        expectedInterval = 100 + static_cast<int32_t>(reference() % 200);
        ASSERT_EQ(meter.amount, expected) << "tick " << i;
        ASSERT_EQ(meter.intervalMs, expectedInterval) << "tick " << i;
        ASSERT_GE(meter.intervalMs, 100);
        ASSERT_LT(meter.intervalMs, 300);
    }
}

TEST_F(ProgressiveMeterTest, ReversedIntervalBoundsUseTheShortestWaitWithoutADraw) {
    SeedRandom(11);
    ProgressiveMeter meter;
    meter.Init(0, 1, 1, NoThreshold, 0, 0, false, 400, 100, 0.0);
    EXPECT_EQ(meter.intervalMs, 400);
    EXPECT_EQ(RandomUInt32(), FirstDraw(11));
}

TEST_F(ProgressiveMeterTest, WidestStepRangeAndOverflowStayInRange) {
    SeedRandom(5);
    ProgressiveMeter meter;
    const int64_t top = std::numeric_limits<int64_t>::max();
    // Nearly every step from this range overflows when added to top - 5. The sum has to stop at
    // the maximum, as a wrapped one would be negative.
    meter.Init(top - 5, 0, top, NoThreshold, 0, 0, false, 0, 0, 0.0);
    ASSERT_TRUE(meter.Tick());
    EXPECT_GE(meter.amount, top - 5);

    meter.Init(top - 5, 10, 10, NoThreshold, 0, 0, false, 0, 0, 0.0);
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, top);

    const int64_t bottom = std::numeric_limits<int64_t>::min();
    meter.Init(bottom + 5, -10, -10, NoThreshold, 0, 0, false, 0, 0, 0.0);
    ASSERT_TRUE(meter.Tick());
    EXPECT_EQ(meter.amount, bottom);

    meter.Init(0, bottom, top, NoThreshold, 0, 0, false, 0, 0, 0.0);
    // The number of possible steps, 2^64, does not fit 64 bits and would wrap to 0, which cannot
    // serve as a divisor. Any amount is valid here, so only the tick itself is checked.
    ASSERT_TRUE(meter.Tick()); // the full 2^64 span
}
