/*
 * Checks how the input handler turns mouse and key input into callback events, and when it claims
 * that input by returning true. Presses, releases and keys are passed in directly, while moves are
 * found by Update, which compares the current mouse position with the one recorded when the
 * handler was built. The Journal collects the events so that a test can check their codes, order
 * and contents. A handler needs a callback and enabled input to take anything, and a child gets a
 * press before it does.
 */
#include "engine/VarnixUserInputHandler.h"

#include "engine/VarnixUtilities.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using WidgetTest::Journal;

// Stands for a child control that claims every mouse press.
class Taker : public VarnixInputListener {
public:
    bool MousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
};

class UserInputHandlerTest : public ::testing::Test {
protected:
    // Must run before a test builds its handler, which records this position as its first spot.
    void SetUp() override { SetMousePosition(0.25f, 0.5f); }
    void TearDown() override { SetMousePosition(0.0f, 0.0f); }
    // Declared before the event that is built from it, since members are constructed in this
    // order. It keeps its default values: the positions the tests expect come from
    // SetMousePosition.
    OIS::MouseState state;
    OIS::MouseEvent mouse{nullptr, state};
};

} // namespace

TEST_F(UserInputHandlerTest, ReportsPressesReleasesAndKeysWithNameAndPosition) {
    VarnixUserInputHandler handler;
    Journal journal;
    handler.SetName("OrthelmBonusInputHandler");
    handler.SetControlId(7);
    handler.SetCallback(&journal, &Journal::Callback);
    EXPECT_EQ(handler.GetControlType(), GUIControlUserInputHandler);

    // The steps run in order on one handler, each press followed by its own release, so the held
    // flag returns to false before the next button. A button without a code of its own is still
    // taken, held and reported, as GUIEventNone.
    struct Step {
        bool press;
        OIS::MouseButtonID button;
        int code;
        bool heldAfter;
    } steps[] = {
        {true, OIS::MB_Left, GUIEventLeftPressed, true},     {false, OIS::MB_Left, GUIEventLeftReleased, false},
        {true, OIS::MB_Right, GUIEventRightPressed, true},   {false, OIS::MB_Right, GUIEventRightReleased, false},
        {true, OIS::MB_Middle, GUIEventMiddlePressed, true}, {false, OIS::MB_Middle, GUIEventMiddleReleased, false},
        {true, OIS::MB_Button3, GUIEventNone, true},         {false, OIS::MB_Button3, GUIEventNone, false},
    };
    for (const Step& s : steps) {
        // Cleared for each step, so the single event expected below belongs to this press or
        // release.
        journal.events.clear();
        const bool taken = s.press ? handler.MousePressed(mouse, s.button) : handler.MouseReleased(mouse, s.button);
        EXPECT_TRUE(taken);
        ASSERT_EQ(journal.events.size(), 1u);
        EXPECT_EQ(journal.events[0].eventCode, s.code);
        EXPECT_EQ(journal.events[0].controlName, "OrthelmBonusInputHandler");
        EXPECT_EQ(journal.events[0].controlId, 7);
        EXPECT_FLOAT_EQ(journal.events[0].x, 0.25f);
        EXPECT_FLOAT_EQ(journal.events[0].y, 0.5f);
        EXPECT_EQ(handler.IsButtonHeld(), s.heldAfter);
    }

    journal.events.clear();
    EXPECT_TRUE(handler.KeyPressed(OIS::KeyEvent(nullptr, OIS::KC_SPACE, ' ')));
    EXPECT_TRUE(handler.KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_SPACE, ' ')));
    ASSERT_EQ(journal.events.size(), 2u);
    EXPECT_EQ(journal.events[0].eventCode, GUIEventKeyPressed);
    EXPECT_EQ(journal.events[0].keyCode, OIS::KC_SPACE);
    EXPECT_EQ(journal.events[1].eventCode, GUIEventKeyReleased);
}

// A refused press must not leave the button marked as held, or later moves would be claimed as
// well.
TEST_F(UserInputHandlerTest, DisabledOrWithoutCallbackItTakesNothing) {
    VarnixUserInputHandler handler;
    EXPECT_FALSE(handler.MousePressed(mouse, OIS::MB_Left)); // no callback
    EXPECT_FALSE(handler.IsButtonHeld());
    Journal journal;
    handler.SetCallback(&journal, &Journal::Callback);
    handler.SetInputEnabled(false);
    EXPECT_FALSE(handler.MousePressed(mouse, OIS::MB_Left));
    EXPECT_FALSE(handler.KeyPressed(OIS::KeyEvent(nullptr, OIS::KC_A, 'a')));
    // With input enabled, this distance from the first spot would make Update report a move.
    SetMousePosition(0.9f, 0.9f);
    handler.Update();
    EXPECT_TRUE(journal.events.empty());
}

// The handler passes on the child's true as its own result, but neither reports the press nor
// counts the button as held.
TEST_F(UserInputHandlerTest, AChildThatTakesTheClickSilencesTheHandler) {
    VarnixUserInputHandler handler;
    Journal journal;
    handler.SetCallback(&journal, &Journal::Callback);
    Taker child;
    handler.AddChild(&child);
    EXPECT_TRUE(handler.MousePressed(mouse, OIS::MB_Left));
    EXPECT_TRUE(journal.events.empty());
    EXPECT_FALSE(handler.IsButtonHeld());
}

// The return value follows the held flag: false before the press, true during it and false again
// after the release.
TEST_F(UserInputHandlerTest, MovesAreTakenOnlyWhileAButtonIsHeld) {
    VarnixUserInputHandler handler;
    Journal journal;
    handler.SetCallback(&journal, &Journal::Callback);
    EXPECT_FALSE(handler.MouseMoved(mouse));
    handler.MousePressed(mouse, OIS::MB_Left);
    EXPECT_TRUE(handler.MouseMoved(mouse));
    handler.MouseReleased(mouse, OIS::MB_Left);
    EXPECT_FALSE(handler.MouseMoved(mouse));
}

// The first spot is never moved along. The mouse rests at 0.3 during both updates, yet each
// reports a move; the way back to 0.25 reports none, so the count stays at 2.
TEST_F(UserInputHandlerTest, MouseAwayFromItsFirstSpotReportsAMoveEveryFrame) {
    VarnixUserInputHandler handler; // records (0.25, 0.5)
    Journal journal;
    handler.SetCallback(&journal, &Journal::Callback);
    handler.Update();
    EXPECT_TRUE(journal.events.empty());
    SetMousePosition(0.3f, 0.5f);
    handler.Update();
    handler.Update();
    ASSERT_EQ(journal.events.size(), 2u);
    EXPECT_EQ(journal.events[1].eventCode, GUIEventMouseMoved);
    EXPECT_FLOAT_EQ(journal.events[1].x, 0.3f);
    SetMousePosition(0.25f, 0.5f);
    handler.Update();
    EXPECT_EQ(journal.events.size(), 2u);
}

// Hiding a child does not remove it from its parent's list. Name and caption start out empty, and
// a caption is kept without any callback being set.
TEST(VarnixGUIControlTest, ControlWithoutCallbackKeepsStateAndInvisibleKeepsItsPlace) {
    VarnixGUIControl parent;
    VarnixUserInputHandler child;
    parent.AddChild(&child);
    child.SetVisible(false);
    EXPECT_FALSE(child.IsVisible());
    EXPECT_EQ(parent.GetChildren().size(), 1u);
    EXPECT_EQ(child.GetName(), "");
    EXPECT_EQ(child.GetCaption(), "");
    child.SetCaption("Spin");
    EXPECT_EQ(child.GetCaption(), "Spin");
}
