/*
 * Checks how a slider and a scroll bar answer the mouse, the clock, resizing and drawing. The
 * tests set a simulated pointer position, hand the widget press, move and release events, and call
 * Update as the frame. A drag reads the pointer in Update or on release, a held arrow counts clock
 * time in Update, and the wheel acts at once. Events sent by the widget land in a journal shared
 * by the fixture, while drawing is checked through the quads recorded by the draw manager.
 */
#include "engine/VarnixSliderControl.h"

#include "support/WidgetTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

using namespace WidgetTest;

namespace {

// Horizontal volume slider: the puck's left edge runs from 0.1 to 0.55.
const VarnixRect Groove{0.1f, 0.5f, 0.5f, 0.05f};
const VarnixRect Puck{0.1f, 0.49f, 0.05f, 0.07f};
constexpr float MinX = 0.1f;
// The end of the range is for the puck's left edge: the groove ends at 0.1 + 0.5 = 0.6, and taking
// off the puck's width of 0.05 gives 0.55.
constexpr float MaxX = 0.55f;

// Scroll bar art, in pixels.
constexpr float TileW = 16.0f, TileH = 30.0f, PuckH = 24.0f, ArrowH = 16.0f;
// Unlike the art sizes above, these are fractions of the screen. The tests convert pixels by
// dividing by 1024 across and 768 down, so a length of 0.5 is 384 pixels.
constexpr float BarX = 0.9f, BarY = 0.1f, BarLength = 0.5f;

class SliderTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        horizontal.SetupHorizontal("MusicVolume", "groove", "puck", Groove, Puck, MinX, MaxX);
        horizontal.SetControlId(3);
        horizontal.SetCallback(&journal, &Journal::Callback);
        // The scroll bar's images are only files until the scroll bar is set up.
        drawManager.AddImageFile("sb_groove", static_cast<int>(TileW), static_cast<int>(TileH));
        drawManager.AddImageFile("sb_puck", static_cast<int>(TileW), static_cast<int>(PuckH));
        drawManager.AddImageFile("sb_up", static_cast<int>(TileW), static_cast<int>(ArrowH));
        drawManager.AddImageFile("sb_down", static_cast<int>(TileW), static_cast<int>(ArrowH));
    }

    // Builds a bar at value 0 whose range fills the final groove length. Empty arrow names give a
    // bar without arrows, whose range then starts at the very top of the groove.
    void MakeScrollBar(VarnixSliderControl& bar, bool arrows) {
        bar.SetupScrollBar("ChatSlider", "sb_groove", "sb_puck", arrows ? "sb_up" : "", arrows ? "sb_down" : "", BarX,
                           BarY);
        bar.SetGrooveLength(BarLength);
        bar.SetValue(0.0f, true);
        // One step serves both the arrows and the wheel, so the expected values in those tests are
        // multiples of 0.05.
        bar.SetScrollStep(0.05f);
        bar.SetCallback(&journal, &Journal::Callback);
        bar.Update(); // the frame before any input
    }
    // Moves the pointer without sending MouseMoved. A drag must still follow, because Update reads
    // the pointer position itself.
    void Frame(VarnixSliderControl& slider, float x, float y) {
        SetMousePosition(x, y);
        slider.Update();
    }

    // Declared before the slider, which is given a pointer to it, so the journal is destroyed
    // after the slider.
    Journal journal;
    VarnixSliderControl horizontal;
};

} // namespace

TEST_F(SliderTest, DragFollowsTheMouseAndHoldsAtTheEnds) {
    EXPECT_EQ(horizontal.GetControlType(), GUIControlSlider);
    EXPECT_FLOAT_EQ(horizontal.GetValue(), 0.0f);
    // The press lands 0.025 to the right of the puck's left edge. That offset is subtracted from
    // each later mouse x.
    SetMousePosition(0.125f, 0.52f); // middle of the puck
    EXPECT_TRUE(horizontal.MousePressed(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(horizontal.IsDragging());
    EXPECT_FALSE(horizontal.MousePressed(MouseEvent(), OIS::MB_Left)); // already dragging

    // The steps run in sequence within one drag. For the first, 0.4 - 0.025 = 0.375, and (0.375 -
    // 0.1) / 0.45 is about 0.611. The last shows that overshooting both ends does not change the
    // grab offset: 0.35 still gives 0.325, which is a value of 0.5.
    struct Step {
        float mouseX;
        float value;
    } steps[] = {
        {0.4f, (0.375f - MinX) / (MaxX - MinX)}, // the grab offset of 0.025 is kept
        {0.9f, 1.0f},                            // past the end
        {-0.3f, 0.0f},                           // past the start
        {0.35f, (0.325f - MinX) / (MaxX - MinX)},
    };
    float previous = horizontal.GetValue();
    for (const Step& s : steps) {
        // Cleared on each pass so that the check below proves one event per move. It is an ASSERT
        // because the first event is indexed straight after.
        journal.events.clear();
        SetMousePosition(s.mouseX, 0.9f); // off the groove vertically: only x counts
        EXPECT_TRUE(horizontal.MouseMoved(MouseEvent()));
        ASSERT_EQ(journal.Codes(), std::vector<int>{GUIEventValueChanged});
        EXPECT_EQ(journal.events[0].controlName, "MusicVolume");
        EXPECT_EQ(journal.events[0].controlId, 3);
        EXPECT_FLOAT_EQ(horizontal.GetValue(), previous); // the move is sent before the frame moves the puck
        horizontal.Update();
        EXPECT_NEAR(horizontal.GetValue(), s.value, 1e-5f);
        previous = horizontal.GetValue();
    }
    EXPECT_TRUE(horizontal.MouseReleased(MouseEvent(), OIS::MB_Right)); // any button ends the drag
    EXPECT_FALSE(horizontal.IsDragging());
    journal.events.clear();
    EXPECT_FALSE(horizontal.MouseMoved(MouseEvent()));
    EXPECT_FALSE(horizontal.MouseReleased(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(SliderTest, ADragWithNoFrameBetweenPressAndReleaseEndsWhereTheButtonCameUp) {
    // A slow frame (or a quick flick) brings the press, the move and the release in one go.
    SetMousePosition(0.125f, 0.52f);
    ASSERT_TRUE(horizontal.MousePressed(MouseEvent(), OIS::MB_Left));
    SetMousePosition(0.4f, 0.52f);
    EXPECT_TRUE(horizontal.MouseMoved(MouseEvent()));
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventValueChanged});
    EXPECT_TRUE(horizontal.MouseReleased(MouseEvent(), OIS::MB_Left));
    EXPECT_FALSE(horizontal.IsDragging());
    // Read before any Update, so the release itself must have put the puck at the last pointer
    // position.
    EXPECT_NEAR(horizontal.GetValue(), (0.375f - MinX) / (MaxX - MinX), 1e-5f);
    // The frame after it leaves the puck there, wherever the pointer goes next.
    Frame(horizontal, 0.2f, 0.52f);
    EXPECT_NEAR(horizontal.GetValue(), (0.375f - MinX) / (MaxX - MinX), 1e-5f);
}

TEST_F(SliderTest, VerticalDragUsesYAndClicksBesideThePuckDoNothing) {
    VarnixSliderControl slider;
    // The range ends at 0.1 + 0.6 - 0.1 = 0.6, the groove's bottom less the puck's height. No
    // callback is set, and dragging has to work without one.
    slider.SetupVertical("Reel", "", "", VarnixRect{0.5f, 0.1f, 0.05f, 0.6f}, VarnixRect{0.5f, 0.1f, 0.05f, 0.1f}, 0.1f,
                         0.6f);
    SetMousePosition(0.52f, 0.4f); // on the groove, off the puck, no arrows
    EXPECT_FALSE(slider.MousePressed(MouseEvent(), OIS::MB_Left));
    SetMousePosition(0.5f, 0.1f); // the puck's corner counts
    EXPECT_TRUE(slider.MousePressed(MouseEvent(), OIS::MB_Left));
    // The puck was grabbed at its corner, so the offset is zero and y = 0.35 gives (0.35 - 0.1) /
    // 0.5 = 0.5. The x of 0.9 is far off the groove and must not matter.
    Frame(slider, 0.9f, 0.35f);
    EXPECT_NEAR(slider.GetValue(), 0.5f, 1e-5f);
    Frame(slider, 0.9f, 5.0f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider.GetPuckRect().y, 0.6f);
}

TEST_F(SliderTest, HeldArrowStepsOncePer25Ms) {
    // Time left over from one frame carries into the next, so the total counts and not the frame
    // lengths. With 30, 30, 40 the first frame gives one step and leaves 5 ms, the second makes 35
    // for one step and leaves 10, and the third makes 50 for two. With 60, 15 it is two steps with
    // 10 left, then one.
    struct Case {
        std::vector<uint32_t> frames;
        int steps;
    } cases[] = {
        {{100}, 4}, {{25, 25, 25, 25}, 4}, {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 4}, {{30, 30, 40}, 4},
        {{24}, 0},  {{60, 15}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames.size());
        // A new bar for each case, so neither the value nor leftover hold time passes from one
        // case to the next.
        VarnixSliderControl bar;
        MakeScrollBar(bar, true);
        // Down arrow: the bottom ArrowH pixels of the groove.
        SetMousePosition(BarX + 8.0f / 1024.0f, BarY + BarLength - 8.0f / 768.0f);
        EXPECT_TRUE(bar.MousePressed(MouseEvent(), OIS::MB_Left));
        EXPECT_TRUE(bar.IsDownArrowHeld());
        for (uint32_t ms : c.frames) {
            Platform::AdvanceTestClock(ms);
            bar.Update();
        }
        EXPECT_NEAR(bar.GetValue(), 0.05f * static_cast<float>(c.steps), 1e-5f);
        EXPECT_FALSE(bar.MouseReleased(MouseEvent(), OIS::MB_Left)); // releases the arrow, takes nothing
        EXPECT_FALSE(bar.IsDownArrowHeld());
        // If the arrow still counted as held, these 100 ms would add four more steps.
        Platform::AdvanceTestClock(100);
        bar.Update();
        EXPECT_NEAR(bar.GetValue(), 0.05f * static_cast<float>(c.steps), 1e-5f);
        EXPECT_TRUE(journal.events.empty()); // arrows send no events
    }
}

TEST_F(SliderTest, UpArrowStepsBackAndArrowsClampAtTheEnds) {
    VarnixSliderControl bar;
    MakeScrollBar(bar, true);
    bar.SetValue(0.1f, true);
    SetMousePosition(BarX, BarY); // top-left corner of the up arrow
    EXPECT_TRUE(bar.MousePressed(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(bar.IsUpArrowHeld());
    // 1000 ms is 40 steps of 0.05, or 2.0 in value, far more than the 0.1 available, so the result
    // must stop at 0.
    Platform::AdvanceTestClock(1000);
    bar.Update();
    EXPECT_FLOAT_EQ(bar.GetValue(), 0.0f);
    bar.MouseReleased(MouseEvent(), OIS::MB_Left);

    // The groove's right edge is not part of it.
    SetMousePosition(BarX + TileW / 1024.0f, BarY + 1.0f / 768.0f);
    EXPECT_FALSE(bar.MousePressed(MouseEvent(), OIS::MB_Left));
    // Between the arrows, off the puck.
    bar.SetValue(1.0f, true);
    // At value 1 the puck's top is near y = 0.548, so this point at y = 0.2 touches neither the
    // puck nor an arrow.
    SetMousePosition(BarX + 0.001f, BarY + 0.1f);
    EXPECT_FALSE(bar.MousePressed(MouseEvent(), OIS::MB_Left));
}

TEST_F(SliderTest, MouseWheelScrollsVerticalSlidersOnly) {
    VarnixSliderControl bar;
    MakeScrollBar(bar, true);
    bar.SetValue(0.5f, true);
    // The wheel needs no press and no Update: the value is read right after the event. A positive
    // turn takes off one step, a negative one adds one.
    EXPECT_TRUE(bar.MouseMoved(MouseEvent(120))); // away from the user: towards the start
    EXPECT_NEAR(bar.GetValue(), 0.45f, 1e-5f);
    EXPECT_TRUE(bar.MouseMoved(MouseEvent(-120)));
    EXPECT_TRUE(bar.MouseMoved(MouseEvent(-120)));
    EXPECT_NEAR(bar.GetValue(), 0.55f, 1e-5f);
    EXPECT_EQ(journal.Codes(), std::vector<int>(3, GUIEventValueChanged));
    EXPECT_FALSE(bar.MouseMoved(MouseEvent(0)));
    bar.SetValue(0.98f, true);
    // 0.98 + 0.05 would be 1.03, so the wheel step has to clamp.
    bar.MouseMoved(MouseEvent(-120));
    EXPECT_FLOAT_EQ(bar.GetValue(), 1.0f);

    journal.events.clear();
    EXPECT_FALSE(horizontal.MouseMoved(MouseEvent(120)));
    EXPECT_FLOAT_EQ(horizontal.GetValue(), 0.0f);
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(SliderTest, DisabledSliderIgnoresInputAndKeysAreNeverTaken) {
    horizontal.SetInputEnabled(false);
    SetMousePosition(0.125f, 0.52f);
    EXPECT_FALSE(horizontal.MousePressed(MouseEvent(), OIS::MB_Left));
    horizontal.SetInputEnabled(true);
    EXPECT_TRUE(horizontal.MousePressed(MouseEvent(), OIS::MB_Left));
    // Disabled in the middle of a drag: the pointer moves on, but neither the frame nor a move
    // event may shift the puck or reach the journal.
    horizontal.SetInputEnabled(false);
    Frame(horizontal, 0.5f, 0.52f);
    EXPECT_FLOAT_EQ(horizontal.GetValue(), 0.0f);
    EXPECT_FALSE(horizontal.MouseMoved(MouseEvent()));
    EXPECT_FALSE(horizontal.KeyPressed(Key(OIS::KC_UP)));
    EXPECT_FALSE(horizontal.KeyReleased(Key(OIS::KC_UP)));
    EXPECT_TRUE(journal.events.empty());

    // Time spent disabled is not counted as arrow holding.
    VarnixSliderControl bar;
    MakeScrollBar(bar, true);
    SetMousePosition(BarX + 0.001f, BarY + BarLength - 0.001f);
    ASSERT_TRUE(bar.MousePressed(MouseEvent(), OIS::MB_Left));
    bar.SetInputEnabled(false);
    Platform::AdvanceTestClock(10000);
    // This Update has to use up the 10 seconds while the bar is disabled; counted later, they
    // would be 400 steps. The arrow stays held without a new press, so the 50 ms after enabling
    // give two steps, or 0.1.
    bar.Update();
    bar.SetInputEnabled(true);
    Platform::AdvanceTestClock(50);
    bar.Update();
    EXPECT_NEAR(bar.GetValue(), 0.1f, 1e-5f);
}

TEST_F(SliderTest, ScrollBarTakesItsSizesFromItsTextures) {
    VarnixSliderControl bar;
    MakeScrollBar(bar, true);
    EXPECT_TRUE(bar.IsVertical());
    const VarnixPoint size = bar.GetGrooveImageSize();
    EXPECT_FLOAT_EQ(size.x, TileW / 1024.0f);
    EXPECT_FLOAT_EQ(size.y, TileH / 768.0f);
    EXPECT_FLOAT_EQ(bar.GetPuckRect().height, PuckH / 768.0f);
    EXPECT_FLOAT_EQ(bar.GetRangeMin(), BarY + ArrowH / 768.0f);
    // The puck's top stops one puck height and one arrow height above the groove's bottom, so at
    // value 1 the puck rests against the down arrow.
    EXPECT_FLOAT_EQ(bar.GetRangeMax(), BarY + BarLength - PuckH / 768.0f - ArrowH / 768.0f);

    VarnixSliderControl plain;
    EXPECT_FLOAT_EQ(plain.GetGrooveImageSize().x, 0.0f);
}

TEST_F(SliderTest, TiledDrawWithAndWithoutArrows) {
    VarnixSliderControl bar;
    MakeScrollBar(bar, true);
    NewFrame();
    bar.Draw(-1);
    const auto& quads = drawManager.GetQuads();
    // 384 - 2 x 16 pixels of groove between the arrows take 12 tiles of 30 (the last one overhangs).
    ASSERT_EQ(quads.size(), 1u + 12u + 1u + 1u);
    EXPECT_EQ(quads[0].textureName, "sb_up");
    ExpectQuadCovers(quads[0], BarX, BarY, TileW / 1024.0f, ArrowH / 768.0f);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(quads[1 + i].textureName, "sb_groove");
        ExpectQuadCovers(quads[1 + i], BarX, BarY + (ArrowH + TileH * static_cast<float>(i)) / 768.0f, TileW / 1024.0f,
                         TileH / 768.0f);
    }
    EXPECT_EQ(quads[13].textureName, "sb_down");
    ExpectQuadCovers(quads[13], BarX, BarY + BarLength - ArrowH / 768.0f, TileW / 1024.0f, ArrowH / 768.0f);
    EXPECT_EQ(quads[14].textureName, "sb_puck");
    ExpectQuadCovers(quads[14], BarX, BarY + ArrowH / 768.0f, TileW / 1024.0f, PuckH / 768.0f);

    VarnixSliderControl noArrows;
    MakeScrollBar(noArrows, false);
    EXPECT_FLOAT_EQ(noArrows.GetRangeMin(), BarY);
    NewFrame();
    // An explicit group is passed on to the quads, whereas -1 selects the slider's default, 60 in
    // the plain draw test.
    noArrows.Draw(70);
    // 384 / 30 = 12.8: 13 tiles from the top, then the puck.
    ASSERT_EQ(drawManager.GetQuads().size(), 14u);
    EXPECT_EQ(drawManager.CountQuads("sb_groove"), 13);
    EXPECT_EQ(drawManager.GetQuads()[13].textureName, "sb_puck");
    EXPECT_EQ(drawManager.GetQuads()[0].renderQueueGroup, 70);
}

TEST_F(SliderTest, PlainDrawStretchesGrooveAndPuck) {
    drawManager.AddTexture("groove", 10, 10);
    drawManager.AddTexture("puck", 10, 10);
    // At value 1 the puck's left edge must be drawn at MaxX, while its y and size stay as set up.
    horizontal.SetValue(1.0f, true);
    NewFrame();
    horizontal.Draw(-1);
    ASSERT_EQ(DrawnTextures(drawManager), (std::vector<std::string>{"groove", "puck"}));
    ExpectQuadCovers(drawManager.GetQuads()[0], Groove.x, Groove.y, Groove.width, Groove.height);
    ExpectQuadCovers(drawManager.GetQuads()[1], MaxX, Puck.y, Puck.width, Puck.height);
    EXPECT_EQ(drawManager.GetQuads()[1].renderQueueGroup, 60);
}

TEST_F(SliderTest, MissingGrooveTextureDoesNotHangTheTiledDraw) {
    VarnixSliderControl bar;
    // A groove image that cannot be found has no height to step by, so tiling must be skipped and
    // not loop forever. The puck is still drawn.
    bar.SetupScrollBar("ChatSlider", "no_such_groove", "sb_puck", "", "", BarX, BarY);
    bar.SetGrooveLength(BarLength);
    NewFrame();
    bar.Draw(-1);
    EXPECT_EQ(DrawnTextures(drawManager), std::vector<std::string>{"sb_puck"});
}

TEST_F(SliderTest, MovingAndResizingTheGrooveKeepsTheValueAndEndsHolds) {
    VarnixSliderControl bar;
    MakeScrollBar(bar, true);
    bar.SetValue(0.5f, true);
    SetMousePosition(bar.GetPuckRect().x, bar.GetPuckRect().y);
    ASSERT_TRUE(bar.MousePressed(MouseEvent(), OIS::MB_Left));

    bar.SetGroovePosition(BarX, BarY); // unchanged: nothing at all
    EXPECT_TRUE(bar.IsDragging());

    // A real move ends the drag and shifts the range along with the groove, which is how the value
    // stays at 0.5.
    bar.SetGroovePosition(0.5f, 0.2f);
    EXPECT_FALSE(bar.IsDragging());
    EXPECT_NEAR(bar.GetValue(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(bar.GetPuckRect().x, 0.5f);
    EXPECT_FLOAT_EQ(bar.GetRangeMin(), 0.2f + ArrowH / 768.0f);

    bar.SetGrooveLength(0.8f);
    EXPECT_NEAR(bar.GetValue(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(bar.GetRangeMax(), 0.2f + 0.8f - PuckH / 768.0f - ArrowH / 768.0f);
    EXPECT_FLOAT_EQ(bar.GetGrooveRect().height, 0.8f);

    // A horizontal slider moved this way keeps its old range.
    horizontal.SetValue(0.5f, true);
    horizontal.SetGroovePosition(0.2f, 0.6f);
    EXPECT_FLOAT_EQ(horizontal.GetPuckRect().y, 0.6f);
    // The puck is placed from the new groove edge: 0.2 + 0.5 x 0.45 = 0.425. The range still
    // starts at 0.1, so here it no longer matches the groove's left edge.
    EXPECT_NEAR(horizontal.GetPuckRect().x, 0.2f + 0.5f * (MaxX - MinX), 1e-6f);
    EXPECT_FLOAT_EQ(horizontal.GetRangeMin(), MinX);
    EXPECT_FLOAT_EQ(horizontal.GetRangeMax(), MaxX);
    // The length is the width for a horizontal slider and the height for a vertical one.
    horizontal.SetGrooveLength(0.3f);
    EXPECT_FLOAT_EQ(horizontal.GetGrooveRect().width, 0.3f);
}

TEST_F(SliderTest, ValueClampingAndAnEmptyRange) {
    horizontal.SetValue(1.5f, true);
    EXPECT_FLOAT_EQ(horizontal.GetValue(), 1.0f);
    // Without clamping the puck may leave its range: 1.5 puts it at 0.1 + 1.5 x 0.45 = 0.775, and
    // the value reads back as 1.5.
    horizontal.SetValue(1.5f, false);
    EXPECT_NEAR(horizontal.GetValue(), 1.5f, 1e-5f);
    horizontal.SetValue(-1.0f, true);
    EXPECT_FLOAT_EQ(horizontal.GetValue(), 0.0f);

    // A list with nothing to scroll: the range is empty and the value stays a number.
    VarnixSliderControl empty;
    // Both ends are 0.2, so working out the value as offset over range length would be 0 / 0. An
    // empty range has to read as 0, whatever value is set.
    empty.SetupVertical("Empty", "", "", VarnixRect{0, 0.2f, 0.05f, 0.1f}, VarnixRect{0, 0.2f, 0.05f, 0.1f}, 0.2f,
                        0.2f);
    EXPECT_FLOAT_EQ(empty.GetValue(), 0.0f);
    empty.SetValue(0.7f, true);
    EXPECT_FLOAT_EQ(empty.GetValue(), 0.0f);
    // Resizing places the puck again from the value, so a NaN from the empty range would show up
    // in its position.
    empty.SetGrooveLength(0.1f);
    EXPECT_FALSE(std::isnan(empty.GetPuckRect().y));
}
