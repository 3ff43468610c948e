/*
 * Drives a two-component position through timed moves under a test clock. A move records its
 * start, target and duration; Update then works out the position from the time elapsed, so nothing
 * changes until it is called. Moves given by speed turn distance into a duration and end up in
 * MoveTo, and setting the position cancels whatever move is running. The fixture's At sets the
 * clock and updates the item in one step, counting from the start time the fixture keeps.
 */
#include "engine/MoveableItem.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MoveableItemTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetTestClock(10000); }
    void TearDown() override { Platform::ClearTestClock(); }

    // The offset counts from moveStart_, not from the previous call, so successive calls in a test
    // give absolute times within the move.
    void At(uint32_t msAfterStart, MoveableItem& item) {
        Platform::SetTestClock(moveStart_ + msAfterStart);
        item.Update();
    }
    // Call this before starting a move that should begin at another time: it changes the clock and
    // the base used by At together, and the two must agree for the offsets to mean time since the
    // move began.
    void StartClockAt(uint32_t ms) {
        moveStart_ = ms;
        Platform::SetTestClock(ms);
    }

    // Has to equal the clock value set in SetUp, or the offsets in tests that never call
    // StartClockAt would be wrong.
    uint32_t moveStart_ = 10000;
};

} // namespace

TEST_F(MoveableItemTest, StartsStillAtTheOrigin) {
    MoveableItem item;
    EXPECT_EQ(item.x, 0.0f);
    EXPECT_EQ(item.y, 0.0f);
    EXPECT_FALSE(item.IsMoving());
    EXPECT_EQ(item.GetDefaultSpeed(), 0.5f);
    EXPECT_EQ(item.GetProgress(), 1.0f);
}

TEST_F(MoveableItemTest, MovesLinearlyAndLandsOnTheTarget) {
    MoveableItem item;
    item.MoveTo(1.0f, 0.0f, 1000);
    EXPECT_TRUE(item.IsMoving());
    EXPECT_EQ(item.x, 0.0f); // unchanged until Update
    At(250, item);
    EXPECT_FLOAT_EQ(item.x, 0.25f);
    EXPECT_EQ(item.y, 0.0f);
    EXPECT_TRUE(item.IsMoving());
    // 500 ms past the end: the position is held at the target instead of running on to 1.5.
    At(1500, item);
    EXPECT_EQ(item.x, 1.0f);
    EXPECT_EQ(item.y, 0.0f);
    EXPECT_FALSE(item.IsMoving());
}

TEST_F(MoveableItemTest, MovesDownwardAndStopsExactly) {
    MoveableItem item;
    item.SetPosition(1.0f, 0.0f);
    item.MoveTo(0.0f, 0.0f, 1000);
    const struct {
        uint32_t ms;
        float x;
    } steps[] = {{0, 1.0f}, {250, 0.75f}, {500, 0.5f}, {750, 0.25f}, {1000, 0.0f}};
    for (const auto& step : steps) {
        At(step.ms, item);
        EXPECT_FLOAT_EQ(item.x, step.x) << step.ms;
    }
    EXPECT_EQ(item.x, 0.0f);
    EXPECT_FALSE(item.IsMoving());
}

TEST_F(MoveableItemTest, BothComponentsMoveTogether) {
    MoveableItem item;
    item.SetPosition(0.2f, 0.8f);
    item.MoveTo(0.6f, 0.4f, 400);
    At(100, item);
    // A quarter of the way: 0.2 + 0.4 / 4 = 0.3 and 0.8 - 0.4 / 4 = 0.7. Points on the way are
    // compared with a float tolerance, the end point exactly.
    EXPECT_FLOAT_EQ(item.x, 0.3f);
    EXPECT_FLOAT_EQ(item.y, 0.7f);
    At(400, item);
    EXPECT_EQ(item.x, 0.6f);
    EXPECT_EQ(item.y, 0.4f);
    EXPECT_FALSE(item.IsMoving());
}

TEST_F(MoveableItemTest, EndsEvenWhenRoundingWouldMissTheTarget) {
    // 0.7f - (0.7f - 0.1f) is not 0.1f in float arithmetic.
    MoveableItem item;
    item.SetPosition(0.7f, 1.1f);
    item.MoveTo(0.1f, 0.35f, 1000);
    At(1000, item);
    EXPECT_EQ(item.x, 0.1f);
    EXPECT_EQ(item.y, 0.35f);
    EXPECT_FALSE(item.IsMoving());
}

TEST_F(MoveableItemTest, ZeroDurationLandsAtTheFirstUpdate) {
    MoveableItem item;
    item.MoveTo(0.5f, 0.25f, 0);
    // A duration of 0 counts as complete at once, so progress needs no division by zero.
    EXPECT_EQ(item.GetProgress(), 1.0f);
    At(0, item);
    EXPECT_EQ(item.x, 0.5f);
    EXPECT_EQ(item.y, 0.25f);
    EXPECT_FALSE(item.IsMoving());
}

TEST_F(MoveableItemTest, SpeedMoveSetsTheDefaultSpeed) {
    MoveableItem item;
    item.MoveToAtSpeed(0.5f, 0.0f, 0.5f);
    EXPECT_EQ(item.GetDurationMs(), 1000u);
    EXPECT_EQ(item.GetDefaultSpeed(), 0.5f);
    At(1000, item);
    EXPECT_EQ(item.x, 0.5f);

    // The item stands at (0.5, 0) after the move above, so only y has a distance to cover: 0.25 /
    // 0.125 = 2 seconds.
    item.MoveToAtSpeed(0.5f, 0.25f, 0.125f); // 0.25 away at 0.125 per second
    EXPECT_EQ(item.GetDurationMs(), 2000u);
    EXPECT_EQ(item.GetDefaultSpeed(), 0.125f);
    item.SetPosition(0.0f, 0.0f);
    item.MoveToAtDefaultSpeed(0.0f, 0.5f);
    // 0.5 / 0.125 = 4 seconds, using the speed left behind by the last MoveToAtSpeed.
    EXPECT_EQ(item.GetDurationMs(), 4000u);
    // No Update has run since SetPosition, so the distance is still measured from (0, 0). It is
    // the straight line, sqrt(0.09 + 0.16) = 0.5, not the sum 0.7 of both components.
    item.MoveToPointAtDefaultSpeed(MakePoint(0.3f, 0.4f)); // 0.5 away
    EXPECT_EQ(item.GetDurationMs(), 4000u);
}

TEST_F(MoveableItemTest, NonPositiveSpeedFreezesTheValueButKeepsMoving) {
    for (float speed : {0.0f, -1.0f}) {
        MoveableItem item;
        item.SetPosition(0.25f, 0.25f);
        // No finite duration fits such a speed. The move stays open without progress, so code
        // waiting for IsMoving to turn false would wait until a new move or SetPosition.
        item.MoveToAtSpeed(0.75f, 0.25f, speed);
        EXPECT_TRUE(item.IsMoving());
        At(5000, item);
        EXPECT_EQ(item.x, 0.25f);
        EXPECT_TRUE(item.IsMoving());

        // A positive speed gets it going again from where it stands.
        StartClockAt(20000);
        item.MoveToAtSpeed(0.75f, 0.25f, 0.5f);
        EXPECT_EQ(item.GetDurationMs(), 1000u);
        At(500, item);
        EXPECT_FLOAT_EQ(item.x, 0.5f);

        // Frozen once more, this time to show that SetPosition ends such a move.
        item.MoveToAtSpeed(0.0f, 0.0f, speed);
        item.SetPosition(0.125f, 0.125f);
        EXPECT_FALSE(item.IsMoving());
        // Gives the second speed the same starting clock as the first.
        StartClockAt(10000);
    }
}

TEST_F(MoveableItemTest, ProgressRunsFromZeroToOne) {
    MoveableItem item;
    EXPECT_EQ(item.GetProgress(), 1.0f);
    item.MoveTo(1.0f, 1.0f, 200);
    EXPECT_EQ(item.GetProgress(), 0.0f);
    // The clock moves without an Update: GetProgress reads the time itself, and 50 of 200 ms gives
    // 0.25.
    Platform::SetTestClock(moveStart_ + 50);
    EXPECT_FLOAT_EQ(item.GetProgress(), 0.25f);
    Platform::SetTestClock(moveStart_ + 200);
    EXPECT_EQ(item.GetProgress(), 1.0f);
    Platform::SetTestClock(moveStart_ + 900);
    EXPECT_EQ(item.GetProgress(), 1.0f);
}

TEST_F(MoveableItemTest, NewMoveStartsFromTheCurrentValue) {
    MoveableItem item;
    item.MoveTo(1.0f, 0.0f, 1000);
    At(500, item);
    ASSERT_FLOAT_EQ(item.x, 0.5f);
    // The clock already reads this value; the call brings moveStart_ up to it, so the next At
    // counts from the second move. That move runs from 0.5 to 0, hence 0.25 at its half.
    StartClockAt(moveStart_ + 500);
    item.MoveTo(0.0f, 0.0f, 1000);
    At(500, item);
    EXPECT_FLOAT_EQ(item.x, 0.25f);
}

TEST_F(MoveableItemTest, SetPositionCancelsAMove) {
    MoveableItem item;
    item.MoveTo(1.0f, 1.0f, 1000);
    At(300, item);
    item.SetPositionToPoint(MakePoint(0.4f, 0.6f));
    EXPECT_FALSE(item.IsMoving());
    // Still inside the cancelled move's 1000 ms, so a move that had survived would shift the
    // position here.
    At(900, item);
    EXPECT_EQ(item.x, 0.4f);
    EXPECT_EQ(item.y, 0.6f);
    EXPECT_EQ(item.GetTargetX(), 0.4f);
    EXPECT_EQ(item.GetTargetY(), 0.6f);
}

TEST_F(MoveableItemTest, MovesAcrossTheClockWrap) {
    // 256 ms before the 32-bit clock wraps to 0.
    StartClockAt(0xFFFFFF00u);
    MoveableItem item;
    item.MoveToPoint(MakePoint(1.0f, 0.0f), 1000);
    // 0x100 + 244 is 500, and the clock now reads 244. Only an unsigned difference of the two
    // times still gives 500.
    At(0x100 + 244, item); // 500 ms, now past 0
    EXPECT_FLOAT_EQ(item.x, 0.5f);
    EXPECT_FLOAT_EQ(item.GetProgress(), 0.5f);
    At(1000, item);
    EXPECT_EQ(item.x, 1.0f);
    EXPECT_FALSE(item.IsMoving());
}

namespace {

// Records which operations run, to show they call each other through the virtual table.
class RecordingItem : public MoveableItem {
public:
    void MoveTo(float toX, float toY, uint32_t ms) override {
        calls.push_back("MoveTo");
        MoveableItem::MoveTo(toX, toY, ms);
    }
    void MoveToAtSpeed(float toX, float toY, float speed) override {
        calls.push_back("MoveToAtSpeed");
        MoveableItem::MoveToAtSpeed(toX, toY, speed);
    }
    void MoveToPointAtSpeed(const VarnixPoint& to, float speed) override {
        calls.push_back("MoveToPointAtSpeed");
        MoveableItem::MoveToPointAtSpeed(to, speed);
    }
    void SetPosition(float atX, float atY) override {
        calls.push_back("SetPosition");
        MoveableItem::SetPosition(atX, atY);
    }
    // Each name is added before the base version runs, so an outer call stands ahead of the calls
    // it makes.
    std::vector<std::string> calls;
};

} // namespace

TEST_F(MoveableItemTest, OperationsGoThroughTheVirtualTable) {
    RecordingItem item;
    item.calls.clear();
    MoveableItem& base = item;

    base.MoveToPointAtDefaultSpeed(MakePoint(0.5f, 0.0f));
    // The default-speed form is not overridden and leaves no entry itself. The point form passes
    // on to the component form, which works out a duration for MoveTo, so a subclass overriding
    // MoveTo sees these moves too.
    EXPECT_EQ(item.calls, (std::vector<std::string>{"MoveToPointAtSpeed", "MoveToAtSpeed", "MoveTo"}));
    item.calls.clear();

    base.MoveToAtDefaultSpeed(0.1f, 0.1f);
    // The component form goes straight to MoveToAtSpeed, without passing through the point
    // version.
    EXPECT_EQ(item.calls, (std::vector<std::string>{"MoveToAtSpeed", "MoveTo"}));
    item.calls.clear();

    base.MoveToPoint(MakePoint(0.2f, 0.2f), 100);
    EXPECT_EQ(item.calls, (std::vector<std::string>{"MoveTo"}));
    item.calls.clear();

    base.SetPositionToPoint(MakePoint(0.3f, 0.3f));
    EXPECT_EQ(item.calls, (std::vector<std::string>{"SetPosition"}));
}
