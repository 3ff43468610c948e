// The heading of a flying sprite and the clamped moves of the feature screens' tweens.
#include "machines/shared/SpriteMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct HeadingCase {
    float x1, y1, x2, y2;
    float degrees;
};

TEST(GetHeadingDegreesTest, QuartersAndTheScaledDiagonal) {
    const HeadingCase cases[] = {
        {5.0f, 5.0f, 5.0f, 5.0f, 0.0f},    // equal points
        {0.0f, 0.0f, 0.0f, -3.0f, 0.0f},   // up
        {0.0f, 0.0f, 0.0f, 2.0f, 180.0f},  // down
        {4.0f, 1.0f, -2.0f, 1.0f, 270.0f}, // left
        {4.0f, 1.0f, 9.0f, 1.0f, 90.0f},   // right
        // Equal screen steps right and down: the vertical step counts 4/3, so 90 + atan(1.333333).
        {0.0f, 0.0f, 1.0f, 1.0f, 143.130096f},
        // Up and right: atan(dx / -dy) = atan(1 / 1.333333).
        {0.0f, 0.0f, 1.0f, -1.0f, 36.869911f},
        // Down and left: 180 + atan(1 / 1.333333).
        {0.0f, 0.0f, -1.0f, 1.0f, 216.869904f},
        // Up and left: 270 + atan(1.333333).
        {0.0f, 0.0f, -1.0f, -1.0f, 323.130096f},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ") -> (" << c.x2 << "," << c.y2 << ")");
        EXPECT_NEAR(GetHeadingDegrees(c.x1, c.y1, c.x2, c.y2), c.degrees, 0.001f);
    }
    EXPECT_GT(std::fabs(GetHeadingDegrees(0.0f, 0.0f, 1.0f, 1.0f) - 135.0f), 8.0f);
}

TEST(GetHeadingDegreesTest, StaysWithinAWholeTurn) {
    for (int i = 0; i < 360; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 180.0f;
        const float heading = GetHeadingDegrees(0.0f, 0.0f, std::sin(a) * 10.0f, -std::cos(a) * 10.0f);
        EXPECT_GE(heading, 0.0f);
        EXPECT_LT(heading, 360.0f);
    }
}

struct InterpolateCase {
    float from, to;
    uint32_t elapsed, duration;
    float expected;
};

TEST(InterpolateClampedTest, MovesAlongTheLineAndHoldsAtTheEnds) {
    const InterpolateCase cases[] = {
        {0.2f, 0.8f, 1500, 1000, 0.8f}, // past the end: exactly the end
        {1.06f, 0.35f, 0, 500, 1.06f},  // at the start, moving down
        {0.0f, 1.0f, 250, 1000, 0.25f}, // a quarter of the way
        {1.0f, 0.0f, 750, 1000, 0.25f}, // downwards
        {0.3f, 0.9f, 1000, 1000, 0.9f}, // exactly arrived
        {0.4f, 0.1f, 5, 0, 0.1f},       // no duration: already there
        {2.0f, 2.0f, 10, 100, 2.0f},    // no distance
    };
    for (const InterpolateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " at " << c.elapsed << "/" << c.duration);
        EXPECT_FLOAT_EQ(InterpolateClamped(c.from, c.to, c.elapsed, c.duration), c.expected);
    }
}

TEST(InterpolateClampedTruncatedTest, EndsThatTruncateAlikeKeepTheStart) {
    for (uint32_t t : {0u, 100u, 500u, 999u, 1000u, 5000u}) {
        SCOPED_TRACE(t);
        EXPECT_FLOAT_EQ(InterpolateClampedTruncated(3.2f, 3.9f, t, 1000), 3.2f);
        EXPECT_FLOAT_EQ(InterpolateClampedTruncated(-0.5f, 0.5f, t, 1000), -0.5f);
    }
}

TEST(InterpolateClampedTruncatedTest, EndsThatTruncateApartMoveAndHold) {
    const InterpolateCase cases[] = {
        {0.0f, 10.0f, 250, 1000, 2.5f},  {0.0f, 10.0f, 2000, 1000, 10.0f}, {10.0f, 0.0f, 250, 1000, 7.5f},
        {10.0f, 0.0f, 2000, 1000, 0.0f}, {1.5f, 3.5f, 0, 1000, 1.5f},
    };
    for (const InterpolateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " at " << c.elapsed);
        EXPECT_FLOAT_EQ(InterpolateClampedTruncated(c.from, c.to, c.elapsed, c.duration), c.expected);
    }
}

} // namespace
