/*
 * Drives a snapping slider by mouse, by value and by step, and checks both the step it reports and
 * where its puck ends up. The fixture sets up one horizontal slider with 11 steps and connects it
 * to a journal, which must stay empty because snapping reports nothing. Mouse tests place the
 * shared pointer before they call a handler, and Update then moves the puck to its step. Reading
 * the puck before Update would therefore miss the snap.
 */
#include "engine/VarnixSnappingSliderControl.h"

#include "support/WidgetTestSupport.h"

#include <cmath>
#include <vector>

using namespace WidgetTest;

namespace {

// Limits for the puck's left edge. The travel is 0.5, so 11 steps with 10 gaps between them lie
// 0.05 apart.
constexpr float MinX = 0.2f;
constexpr float MaxX = 0.7f;
constexpr float Range = MaxX - MinX;

class SnappingSliderTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        slider.SetupHorizontal("Denomination", "groove", "puck", VarnixRect{0.2f, 0.9f, 0.55f, 0.03f},
                               VarnixRect{MinX, 0.89f, 0.05f, 0.05f}, MinX, MaxX);
        slider.SetCallback(&journal, &Journal::Callback);
    }
    float PuckX() const { return slider.GetPuckRect().x; }

    Journal journal;
    VarnixSnappingSliderControl slider;
};

} // namespace

TEST_F(SnappingSliderTest, DraggedPuckJumpsToTheStepWhoseShareOfTheRangeItIsIn) {
    EXPECT_EQ(slider.GetControlType(), GUIControlSnappingSlider);
    EXPECT_EQ(slider.GetStepCount(), 11);
    // The puck is grabbed 0.01 inside its left edge. Later positions add the same 0.01, so the
    // edge itself lands on the share of the range under test.
    SetMousePosition(MinX + 0.01f, 0.9f);
    ASSERT_TRUE(slider.MousePressed(MouseEvent(), OIS::MB_Left));

    // Puck edge at 0.5 of the range: 0.5 x 11 = 5.5, so step 5 at 5/10 of the range.
    SetMousePosition(MinX + 0.01f + 0.5f * Range, 0.9f);
    EXPECT_TRUE(slider.MouseMoved(MouseEvent()));
    slider.Update();
    EXPECT_EQ(slider.GetStep(), 5);
    EXPECT_NEAR(PuckX(), MinX + Range * 5.0f / 10.0f, 1e-6f);

    // Past the end: the last step, exactly at the end.
    SetMousePosition(2.0f, 0.9f);
    // No MouseMoved comes before this, so Update has to read the pointer itself and hold 2.0 to
    // the end of the range.
    slider.Update();
    EXPECT_EQ(slider.GetStep(), 10);
    EXPECT_NEAR(PuckX(), MaxX, 1e-6f);
    EXPECT_TRUE(slider.MouseReleased(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(journal.events.empty()); // a snapping slider sends nothing
}

TEST_F(SnappingSliderTest, ADragWithNoFrameBetweenPressAndReleaseLandsOnTheStepWhereTheButtonCameUp) {
    SetMousePosition(MinX + 0.01f, 0.9f);
    ASSERT_TRUE(slider.MousePressed(MouseEvent(), OIS::MB_Left));
    SetMousePosition(MinX + 0.01f + 0.32f * Range, 0.9f); // 0.32 x 11 = 3.52: step 3
    EXPECT_TRUE(slider.MouseMoved(MouseEvent()));
    EXPECT_TRUE(slider.MouseReleased(MouseEvent(), OIS::MB_Left));
    // The drag is over, so the Update that follows must not chase the pointer to this new place.
    SetMousePosition(0.9f, 0.1f);
    slider.Update();
    EXPECT_EQ(slider.GetStep(), 3);
    EXPECT_NEAR(PuckX(), MinX + Range * 3.0f / 10.0f, 1e-6f);
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(SnappingSliderTest, SnapTable) {
    // A value times 11, cut to a whole number, gives the step: 0.09 gives 0.99 and step 0, 0.0915
    // gives 1.0065 and step 1. A value of 1.0 would give 11 and is held to 10.
    struct Case {
        float value;
        int step;
    } cases[] = {{0.0f, 0}, {0.09f, 0}, {0.0915f, 1}, {0.5f, 5}, {0.95f, 10}, {1.0f, 10}, {-0.2f, 0}, {1.7f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        slider.SetValue(c.value, false);
        EXPECT_EQ(slider.GetStep(), c.step);
        slider.Update();
        EXPECT_NEAR(PuckX(), MinX + Range * static_cast<float>(c.step) / 10.0f, 1e-6f);
        // Stable: a snapped puck stays where it is.
        slider.Update();
        // Reading a snapped place back gives the same step: step 1 rests at 0.1, and 0.1 x 11 =
        // 1.1.
        EXPECT_EQ(slider.GetStep(), c.step);
    }
}

TEST_F(SnappingSliderTest, SetStepAndStepCountRejectOutOfRangeValues) {
    slider.SetStep(3);
    EXPECT_NEAR(PuckX(), MinX + Range * 0.3f, 1e-6f);
    // With 11 steps the valid indices are 0 to 10, so both calls leave step 3 in place.
    slider.SetStep(11);
    slider.SetStep(-1);
    EXPECT_EQ(slider.GetStep(), 3);

    for (int bad : {0, -5, 1000}) {
        slider.SetStepCount(bad);
        EXPECT_EQ(slider.GetStepCount(), 11);
    }
    slider.SetStepCount(999);
    EXPECT_EQ(slider.GetStepCount(), 999);
    // Five steps have four gaps, so step 4 sits at 4/4 of the range.
    slider.SetStepCount(5);
    slider.SetStep(4);
    EXPECT_NEAR(PuckX(), MaxX, 1e-6f);
}

TEST_F(SnappingSliderTest, OneStepHasOnePlace) {
    // A single step leaves zero gaps to divide by, and the puck must rest at the start instead of
    // becoming NaN.
    slider.SetStepCount(1);
    slider.SetStep(0);
    EXPECT_FLOAT_EQ(PuckX(), MinX);
    slider.SetValue(0.8f, true);
    slider.Update();
    EXPECT_FALSE(std::isnan(PuckX()));
    EXPECT_FLOAT_EQ(PuckX(), MinX);
    EXPECT_EQ(slider.GetStep(), 0);
}

TEST_F(SnappingSliderTest, TakesMovesOnlyWhileDraggingAndIgnoresTheWheel) {
    VarnixSnappingSliderControl reel;
    reel.SetupVertical("ReelStop", "", "", VarnixRect{0.1f, 0.1f, 0.05f, 0.5f}, VarnixRect{0.1f, 0.1f, 0.05f, 0.05f},
                       0.1f, 0.55f);
    reel.SetScrollStep(0.1f);
    reel.SetCallback(&journal, &Journal::Callback);
    EXPECT_FALSE(reel.MouseMoved(MouseEvent(120)));
    EXPECT_FLOAT_EQ(reel.GetValue(), 0.0f);
    SetMousePosition(0.12f, 0.12f);
    ASSERT_TRUE(reel.MousePressed(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(reel.MouseMoved(MouseEvent()));
    // Disabling input in the middle of a drag makes the next move go unhandled.
    reel.SetInputEnabled(false);
    EXPECT_FALSE(reel.MouseMoved(MouseEvent()));
    EXPECT_TRUE(journal.events.empty());
}
