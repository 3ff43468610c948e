/*
 * Drives a VarnixEditBox with made-up keys, clicks, clock steps and clipboard text, then checks
 * its text, cursor, selection, focus and drawn pixels. The fixture supplies a fake keyboard, a
 * test clock, a known glyph sheet and a draw manager that records textures and quads. Press and
 * Type send key events straight to the box, while held keys, drags and blinking take effect
 * through Update. Clock, clipboard and pointer position are shared by all boxes, so SetUp and
 * TearDown set them back around each test.
 */
#include "engine/VarnixEditBox.h"

#include "engine/RecordingDrawManager.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "support/TestGlyphSheets.h"
#include "support/TextureProbe.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using WidgetTest::Journal;

// A keyboard whose modifiers, held keys and key names the test sets.
class FakeKeyboard : public OIS::Keyboard {
public:
    FakeKeyboard() : OIS::Keyboard("FakeKeyboard", true, 0, nullptr) {}
    bool isKeyDown(OIS::KeyCode key) const override { return held.count(key) != 0; }
    // Returns a reference, so the table and the empty string are static and outlive the call. A
    // key that is not listed, such as KC_F1, gives the empty string.
    const std::string& getAsString(OIS::KeyCode key) override {
        static const std::map<int, std::string> names = {{OIS::KC_A, "A"}, {OIS::KC_B, "B"}, {OIS::KC_C, "C"},
                                                         {OIS::KC_Q, "Q"}, {OIS::KC_X, "X"}, {OIS::KC_Z, "Z"},
                                                         {OIS::KC_M, "M"}, {OIS::KC_L, "L"}, {OIS::KC_P, "P"}};
        static const std::string none;
        const auto it = names.find(key);
        return it == names.end() ? none : it->second;
    }
    void copyKeyStates(char[256]) const override {}
    void setBuffered(bool) override {}
    void capture() override {}
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

    // Sets both flags at once from the arguments, so SetModifiers(false, false) releases whatever
    // was down before.
    void SetModifiers(bool shift, bool ctrl) {
        mModifiers = (shift ? static_cast<unsigned>(Shift) : 0u) | (ctrl ? static_cast<unsigned>(Ctrl) : 0u);
    }
    // Read by isKeyDown. Press does not add to it, so a key sent through Press does not count as
    // held.
    std::set<int> held;
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs with a font that
        // did not load.
        ASSERT_TRUE(sheet.LoadInto(font));
        Platform::SetTestClock(10000);
        Platform::SetClipboardText("");
        SetMousePosition(0.0f, 0.0f);
    }
    void TearDown() override {
        Platform::ClearTestClock();
        Platform::SetClipboardText("");
        SetMousePosition(0.0f, 0.0f);
    }

    // A focused box at (0.5, 0.5) of the given pixel size.
    void Make(VarnixEditBox& box, int inputMode, int maximumLength = 255, int width = 200) {
        // PixelsX and PixelsY turn pixels into the screen fractions that Create takes. The focus
        // follows at once because a box without it refuses key events.
        box.Create(0.5f, 0.5f, PixelsX(width), PixelsY(20), &font, maximumLength, inputMode, EditCursorBlink);
        box.SetFocus();
    }
    // Sends a full press and release under the same modifiers, then clears them so the next key
    // starts plain. The events carry text 0, so the box has to work out the character from the key
    // code and the keyboard.
    void Press(VarnixEditBox& box, OIS::KeyCode key, bool shift = false, bool ctrl = false) {
        keyboard.SetModifiers(shift, ctrl);
        box.KeyPressed(OIS::KeyEvent(&keyboard, key, 0));
        box.KeyReleased(OIS::KeyEvent(&keyboard, key, 0));
        keyboard.SetModifiers(false, false);
    }
    void Type(VarnixEditBox& box, const std::vector<OIS::KeyCode>& keys) {
        for (OIS::KeyCode key : keys)
            Press(box, key);
    }
    // Pixel x of the text texture to the screen x of its column.
    static float ScreenX(const VarnixEditBox& box, float pixel) { return box.GetRect().x + pixel / 1024.0f; }

    // Declared first, so it is built before the other members and destroyed after them; boxes
    // local to a test are gone earlier still.
    RecordingDrawManager manager;
    TestGlyphSheet sheet; // most glyphs 6 wide, space 4, '$' 5, '|' 2
    VarnixBitmapFont font;
    FakeKeyboard keyboard;
    OIS::MouseState mouseState;
    // MouseEvent keeps a reference to mouseState, which is therefore declared above it. The tests
    // move the pointer with SetMousePosition and leave this state alone.
    OIS::MouseEvent mouse{nullptr, mouseState};
};

} // namespace

// Each row gives a mode, a key and the shift and caps lock states, with the text expected from one
// press. In money mode Shift + 4 still types 4, and letters, space and the point type nothing.
// Shift and caps lock together keep a letter upper case, as the KC_M row shows.
TEST_F(EditBoxTest, KeyTableTypesByModeShiftAndCapsLock) {
    struct Case {
        int mode;
        OIS::KeyCode key;
        bool shift;
        bool capsLock;
        const char* typed;
    } cases[] = {
        {EditInputText, OIS::KC_4, false, false, "4"},
        {EditInputText, OIS::KC_4, true, false, "$"},
        {EditInputText, OIS::KC_1, true, false, "!"},
        {EditInputText, OIS::KC_0, true, false, ")"},
        {EditInputText, OIS::KC_0, false, false, "0"},
        {EditInputMoney, OIS::KC_4, true, false, "4"},
        {EditInputMoney, OIS::KC_9, false, false, "9"},
        {EditInputMoney, OIS::KC_A, false, false, ""},
        {EditInputMoney, OIS::KC_PERIOD, false, false, ""},
        {EditInputMoney, OIS::KC_SPACE, false, false, ""},
        {7, OIS::KC_5, true, false, "5"}, // any other mode behaves like money mode
        {7, OIS::KC_MINUS, false, false, ""},
        {EditInputMoney, OIS::KC_NUMPAD0, false, false, "0"},
        {EditInputText, OIS::KC_NUMPAD7, true, false, "7"},
        {EditInputText, OIS::KC_NUMPAD3, false, false, "3"},
        {EditInputText, OIS::KC_MINUS, false, false, "-"},
        {EditInputText, OIS::KC_MINUS, true, false, "_"},
        {EditInputText, OIS::KC_EQUALS, true, false, "+"},
        {EditInputText, OIS::KC_LBRACKET, true, false, "{"},
        {EditInputText, OIS::KC_RBRACKET, false, false, "]"},
        {EditInputText, OIS::KC_SEMICOLON, true, false, ":"},
        {EditInputText, OIS::KC_APOSTROPHE, true, false, "\""},
        {EditInputText, OIS::KC_GRAVE, true, false, "~"},
        {EditInputText, OIS::KC_BACKSLASH, true, false, "|"},
        {EditInputText, OIS::KC_COMMA, true, false, "<"},
        {EditInputText, OIS::KC_PERIOD, false, false, "."},
        {EditInputText, OIS::KC_SLASH, true, false, "?"},
        {EditInputText, OIS::KC_TAB, false, false, "\t"},
        {EditInputText, OIS::KC_SPACE, false, false, " "},
        {EditInputText, OIS::KC_A, false, false, "a"},
        {EditInputText, OIS::KC_A, true, false, "A"},
        {EditInputText, OIS::KC_Q, false, true, "Q"},
        {EditInputText, OIS::KC_M, true, true, "M"},
        {EditInputText, OIS::KC_F1, false, false, ""},
        {EditInputText, OIS::KC_RETURN, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " key " + std::to_string(c.key) + (c.shift ? " shift" : "") +
                     (c.capsLock ? " caps" : ""));
        // A new box each round starts with no text and caps lock off, so one row cannot affect the
        // next.
        VarnixEditBox box(&keyboard);
        Make(box, c.mode);
        // Caps lock is state of the box itself, turned on by a KC_CAPITAL press before the key
        // under test.
        if (c.capsLock) Press(box, OIS::KC_CAPITAL);
        EXPECT_EQ(box.IsCapsLockOn(), c.capsLock);
        keyboard.SetModifiers(c.shift, false);
        EXPECT_TRUE(box.KeyPressed(OIS::KeyEvent(&keyboard, c.key, 0))); // every key is taken
        keyboard.SetModifiers(false, false);
        EXPECT_EQ(box.GetText(), c.typed);
    }
}

TEST_F(EditBoxTest, CtrlCopyCutAndPasteUseTheClipboard) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputText);
    EXPECT_EQ(box.GetControlType(), GUIControlEditBox);
    // Ctrl + C without a selection types 'c'.
    Press(box, OIS::KC_C, false, true);
    EXPECT_EQ(box.GetText(), "c");
    Type(box, {OIS::KC_A, OIS::KC_B});
    EXPECT_EQ(box.GetText(), "cab");

    // Shift + Left from the end selects 'b', then 'ab'.
    Press(box, OIS::KC_LEFT, true);
    EXPECT_TRUE(box.IsSelectionActive());
    EXPECT_EQ(box.GetSelectedText(), "b");
    Press(box, OIS::KC_LEFT, true);
    EXPECT_EQ(box.GetSelectedText(), "ab");
    // The start is the index of 'a' in "cab". The end is -1, the place after the last character,
    // because the cursor stood there when the selection began.
    EXPECT_EQ(box.GetSelectionStart(), 1);
    EXPECT_EQ(box.GetSelectionEnd(), -1);

    Press(box, OIS::KC_C, false, true);
    EXPECT_EQ(Platform::GetClipboardText(), "ab");
    EXPECT_EQ(box.GetText(), "cab");

    // Cut takes "ab" out and leaves "c" with the cursor at index 1. The pastes below rely on the
    // clipboard holding "ab".
    Press(box, OIS::KC_X, false, true);
    EXPECT_EQ(box.GetText(), "c");
    EXPECT_FALSE(box.IsSelectionActive());
    EXPECT_EQ(box.GetCursorPosition(), 1);

    // Paste at the cursor, twice, and before the first character.
    Press(box, OIS::KC_V, false, true);
    Press(box, OIS::KC_V, false, true);
    EXPECT_EQ(box.GetText(), "cabab");
    Press(box, OIS::KC_HOME);
    Press(box, OIS::KC_V, false, true);
    EXPECT_EQ(box.GetText(), "abcabab");
    // The cursor ends up behind the pasted text: from 0 it moves by two characters to 2, not to
    // the end of the whole text.
    EXPECT_EQ(box.GetCursorPosition(), 2);

    // An empty clipboard pastes nothing.
    Platform::SetClipboardText("");
    Press(box, OIS::KC_V, false, true);
    EXPECT_EQ(box.GetText(), "abcabab");
}

// The limit of 8 holds for typed characters, so the ninth 7 is dropped. A paste is not cut to the
// limit, so 8 + 2 gives 10 characters.
TEST_F(EditBoxTest, MaximumLengthRefusesTypingButNotPasting) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputMoney, 8);
    for (int i = 0; i < 9; ++i)
        Press(box, OIS::KC_7);
    EXPECT_EQ(box.GetText(), "77777777");
    Press(box, OIS::KC_A);
    EXPECT_EQ(box.GetText(), "77777777");
    Platform::SetClipboardText("12");
    Press(box, OIS::KC_V, false, true);
    EXPECT_EQ(box.GetText(), "7777777712");
}

TEST_F(EditBoxTest, ResetTypingAndBackspace) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputMoney);
    // The true argument resets the cursor along with the text. Clearing "999" this way must leave
    // no old cursor index behind, or 1, 2 and 3 could land in the wrong order.
    box.SetText("999", true);
    box.SetText("", true);
    Type(box, {OIS::KC_1, OIS::KC_2, OIS::KC_3});
    Press(box, OIS::KC_BACK);
    EXPECT_EQ(box.GetText(), "12");

    // A text set without resetting the cursor: typing appends and Backspace takes the last
    // character, not one near the front.
    box.SetText("456");
    Type(box, {OIS::KC_7});
    Press(box, OIS::KC_BACK);
    Press(box, OIS::KC_BACK);
    EXPECT_EQ(box.GetText(), "45");
}

// The clock goes 10000, 10100, 10200, 10201, 10351, 10401, 10402, 10902. A repeat needs more than
// 200 ms since the last deletion, so it comes at 10201 and 10402 but not at 10200 or 10401. The
// last step of 500 ms removes one character, not two: a late Update does not catch up on missed
// repeats.
TEST_F(EditBoxTest, HeldBackspaceRepeatsOnTheClock) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputText);
    box.SetText("abcdefgh", true);
    // Update asks the keyboard whether the key is still down, so the key has to be in held as well
    // as pressed.
    keyboard.held.insert(OIS::KC_BACK);
    box.KeyPressed(OIS::KeyEvent(&keyboard, OIS::KC_BACK, 0)); // at 10000
    EXPECT_EQ(box.GetText(), "abcdefg");
    struct Step {
        uint32_t advance;
        const char* after;
    } steps[] = {
        {100, "abcdefg"}, {100, "abcdefg"}, // exactly 200 ms after the press: not yet
        {1, "abcdef"},                      // more than 200 ms
        {150, "abcdef"},  {50, "abcdef"},   {1, "abcde"}, {500, "abcd"},
    };
    for (const Step& step : steps) {
        Platform::AdvanceTestClock(step.advance);
        box.Update();
        EXPECT_EQ(box.GetText(), step.after) << "at " << timeGetTime();
    }
    // No KeyReleased is sent: emptying held is enough to stop the repeat, even after 1000 ms.
    keyboard.held.clear();
    Platform::AdvanceTestClock(1000);
    box.Update();
    EXPECT_EQ(box.GetText(), "abcd");
    // A box without the focus does not repeat.
    box.ReleaseFocus();
    keyboard.held.insert(OIS::KC_BACK);
    Platform::AdvanceTestClock(1000);
    box.Update();
    EXPECT_EQ(box.GetText(), "abcd");
}

// With mouse selection off, arrows, Home and End leave the cursor unplaced and select nothing,
// while Backspace still takes the last character. With it on, the same keys move the cursor and,
// with Shift, select.
TEST_F(EditBoxTest, ArrowsHomeAndEndNeedMouseSelection) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputText);
    box.SetText("abcd", true);
    box.SetMouseSelectable(false);
    Press(box, OIS::KC_HOME);
    Press(box, OIS::KC_LEFT);
    Press(box, OIS::KC_RIGHT, true);
    Press(box, OIS::KC_END);
    EXPECT_FALSE(box.IsCursorPlaced());
    EXPECT_FALSE(box.IsSelectionActive());
    Press(box, OIS::KC_BACK);
    EXPECT_EQ(box.GetText(), "abc");
    // Setting the position from code works even with mouse selection off, so Delete here removes
    // the 'a' at index 0.
    box.SetCursorPosition(0);
    Press(box, OIS::KC_DELETE);
    EXPECT_EQ(box.GetText(), "bc");

    box.SetMouseSelectable(true);
    Press(box, OIS::KC_END);
    // End gives the text length, 2, while stepping right over the last character below gives -1;
    // both mean the place behind the text.
    EXPECT_EQ(box.GetCursorPosition(), 2);
    Press(box, OIS::KC_LEFT); // -> 1
    Press(box, OIS::KC_LEFT); // -> 0
    Press(box, OIS::KC_LEFT); // stays 0
    EXPECT_EQ(box.GetCursorPosition(), 0);
    Press(box, OIS::KC_RIGHT); // -> 1
    Press(box, OIS::KC_RIGHT); // the last character: after it (-1)
    EXPECT_EQ(box.GetCursorPosition(), -1);
    Press(box, OIS::KC_RIGHT);
    EXPECT_EQ(box.GetCursorPosition(), -1);
    // Delete at the end removes nothing; Delete before the last character leaves the cursor after it.
    Press(box, OIS::KC_DELETE);
    EXPECT_EQ(box.GetText(), "bc");
    box.SetCursorPosition(1);
    Press(box, OIS::KC_DELETE);
    EXPECT_EQ(box.GetText(), "b");
    EXPECT_EQ(box.GetCursorPosition(), -1);
    // Selections are deleted as a whole, both ends included.
    box.SetText("012345", true);
    box.SetCursorPosition(1);
    Press(box, OIS::KC_RIGHT, true); // anchor 1, end 2
    Press(box, OIS::KC_RIGHT, true); // end 3
    EXPECT_EQ(box.GetSelectedText(), "123");
    Press(box, OIS::KC_DELETE);
    EXPECT_EQ(box.GetText(), "045");
    EXPECT_EQ(box.GetCursorPosition(), 1);
    // The cursor is at 1 in "045", so one step right spans indexes 1 to 2, and Backspace then
    // removes "45".
    Press(box, OIS::KC_RIGHT, true);
    Press(box, OIS::KC_BACK);
    EXPECT_EQ(box.GetText(), "0");
    // Deleting everything puts the cursor after the (empty) text.
    Press(box, OIS::KC_HOME);
    Press(box, OIS::KC_RIGHT, true);
    Press(box, OIS::KC_BACK);
    EXPECT_EQ(box.GetText(), "");
    EXPECT_EQ(box.GetCursorPosition(), -1);
}

// One box at a time has the focus, and GetFocusedBox tells which. The two boxes lie on the same
// spot, so the test chooses which one gets a mouse event by calling it directly.
TEST_F(EditBoxTest, FocusFollowsClicksAndReleases) {
    VarnixEditBox first(&keyboard);
    VarnixEditBox second(&keyboard);
    Make(first, EditInputText);
    // Make ends with SetFocus, so making the second box takes the focus from the first.
    Make(second, EditInputText);
    EXPECT_TRUE(second.HasFocus());
    EXPECT_FALSE(first.HasFocus());
    // Without the focus a box answers false, so the event is not taken, and its text stays
    // unchanged.
    EXPECT_FALSE(first.KeyPressed(OIS::KeyEvent(&keyboard, OIS::KC_A, 0)));
    EXPECT_FALSE(first.KeyReleased(OIS::KeyEvent(&keyboard, OIS::KC_RETURN, 0)));
    EXPECT_EQ(first.GetText(), "");

    // A left press inside gives the focus (never taking the event); a right press does not.
    SetMousePosition(0.51f, 0.51f);
    EXPECT_FALSE(first.MousePressed(mouse, OIS::MB_Right));
    EXPECT_FALSE(first.HasFocus());
    EXPECT_FALSE(first.MousePressed(mouse, OIS::MB_Left));
    EXPECT_TRUE(first.HasFocus());
    EXPECT_FALSE(second.HasFocus());
    // Releasing the left button inside keeps it; the right button anywhere takes it away.
    first.MouseReleased(mouse, OIS::MB_Left);
    EXPECT_TRUE(first.HasFocus());
    first.MouseReleased(mouse, OIS::MB_Right);
    EXPECT_FALSE(first.HasFocus());
    first.SetFocus();
    SetMousePosition(0.1f, 0.1f);
    first.MouseReleased(mouse, OIS::MB_Left);
    EXPECT_FALSE(first.HasFocus());
    // A press outside takes it away too; a disabled box ignores presses.
    first.SetFocus();
    first.MousePressed(mouse, OIS::MB_Left);
    EXPECT_FALSE(first.HasFocus());
    first.SetInputEnabled(false);
    SetMousePosition(0.51f, 0.51f);
    first.MousePressed(mouse, OIS::MB_Left);
    EXPECT_FALSE(first.HasFocus());

    {
        // The inner scope destroys the box while it has the focus. The shared pointer must be
        // cleared by then, or GetFocusedBox would return a dead object.
        VarnixEditBox temporary(&keyboard);
        temporary.SetFocus();
        EXPECT_EQ(VarnixEditBox::GetFocusedBox(), &temporary);
    }
    EXPECT_EQ(VarnixEditBox::GetFocusedBox(), nullptr);
}

// The callback hears of Return and the keypad's Enter, once each for a press and release. The 5 is
// taken but not reported, which makes two events from three keys.
TEST_F(EditBoxTest, EnterReportsKeyReleased) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputMoney);
    box.SetControlId(12);
    Journal journal;
    box.SetCallback(&journal, &Journal::Callback);
    for (OIS::KeyCode key : {OIS::KC_RETURN, OIS::KC_NUMPADENTER, OIS::KC_5}) {
        EXPECT_TRUE(box.KeyPressed(OIS::KeyEvent(&keyboard, key, 0)));
        EXPECT_TRUE(box.KeyReleased(OIS::KeyEvent(&keyboard, key, 0)));
    }
    ASSERT_EQ(journal.events.size(), 2u);
    EXPECT_EQ(journal.events[0].eventCode, GUIEventKeyReleased);
    EXPECT_EQ(journal.events[0].keyCode, OIS::KC_RETURN);
    EXPECT_EQ(journal.events[0].controlId, 12);
    EXPECT_EQ(journal.events[1].keyCode, OIS::KC_NUMPADENTER);
}

TEST_F(EditBoxTest, ClickingAndDraggingSelect) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputText);
    // Make gave the box the focus; it is dropped so that the click has to bring it back.
    box.ReleaseFocus();
    box.SetText("abcdef", true);
    // Press on 'b' (pixels 6 .. 11).
    SetMousePosition(ScreenX(box, 8.5f), 0.51f);
    box.MousePressed(mouse, OIS::MB_Left);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_TRUE(box.IsCursorPlaced());
    EXPECT_EQ(box.GetCursorPosition(), 1);
    EXPECT_TRUE(box.IsDragging());
    // Drag to 'd': 'b' .. 'd' selected.
    SetMousePosition(ScreenX(box, 20.5f), 0.51f);
    // No move event is sent for the drag: Update itself reads the pointer position while the
    // button is down.
    box.Update();
    EXPECT_TRUE(box.IsSelectionActive());
    EXPECT_EQ(box.GetSelectedText(), "bcd");
    // Past the last character: no active selection.
    SetMousePosition(ScreenX(box, 150.5f), 0.51f);
    box.Update();
    EXPECT_FALSE(box.IsSelectionActive());
    box.MouseReleased(mouse, OIS::MB_Left);
    EXPECT_FALSE(box.IsDragging());
    EXPECT_TRUE(box.HasFocus());
    // A click past the text puts the cursor at its end.
    box.MousePressed(mouse, OIS::MB_Left);
    // The pointer is still at pixel 150.5, past the 36 pixels of text, so the cursor goes to the
    // text length, 6.
    EXPECT_EQ(box.GetCursorPosition(), 6);
}

// Twelve glyphs of 6 pixels are 72 wide. With the margin of 5 that makes 77, so a 60-pixel box
// shifts its text by 60 - 77 = -17.
TEST_F(EditBoxTest, TypingPastTheEdgeScrollsAndClicksFollowTheScroll) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputText, 255, 60);
    for (int i = 0; i < 12; ++i)
        Press(box, OIS::KC_A); // 72 pixels of text in a 60-pixel box
    box.Draw(nullptr);
    // The text before the cursor ends 5 pixels inside the right edge.
    EXPECT_EQ(box.GetTextOffsetX(), 60 - (72 + 5));
    const PixelBounds ink = FindInk(manager, box.GetTextureName());
    // The text ends at 72 - 17 = 55 in the box's own pixels.
    EXPECT_EQ(ink.right, 55);
    ExpectNothingWrittenOutsidePixels(manager, box.GetTextureName());

    // Clicking the scrolled box lands on the character drawn under the mouse: pixel 20 shows
    // text pixel 37, inside the seventh character.
    SetMousePosition(ScreenX(box, 20.5f), 0.51f);
    // The click has to undo the shift: 20 + 17 = 37, and 37 / 6 gives index 6. Without that it
    // would land on index 3.
    box.MousePressed(mouse, OIS::MB_Left);
    box.MouseReleased(mouse, OIS::MB_Left);
    EXPECT_EQ(box.GetCursorPosition(), 6);

    Press(box, OIS::KC_HOME);
    box.Draw(nullptr);
    // With the cursor at the front the shift goes back to 0, so the start of the text is in view
    // again.
    EXPECT_EQ(box.GetTextOffsetX(), 0);
}

// Amounts are cut, not rounded, to two decimals: "0.999" gives 99. With several points the last
// one splits the number and the others are skipped, so "1.2.3" reads as 12.3, which is 1230. Other
// characters, the minus sign included, give 0. So does a value whose cents pass the 64-bit limit:
// 92233720368547758 x 100 still fits, ten times that does not.
TEST_F(EditBoxTest, AmountInCents) {
    struct Case {
        const char* text;
        int64_t cents;
    } cases[] = {
        {"", 0},
        {"12", 1200},
        {"12.5", 1250},
        {"12.34", 1234},
        {"0.999", 99},
        {"007", 700},
        {"12.", 1200},
        {"1.2.3", 1230}, // the last point wins
        {".5", 50},
        {"92233720368547758", 9223372036854775800},
        {"922337203685477580", 0},   // cents would not fit 64 bits
        {"12345678901234567890", 0}, // 20 digits
        {"99999999999999999999.99", 0},
        {"0.0000000000000000000000001", 0},
        {"-5", 0},
        {"-", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"$3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Create is not called: the amount comes from the text alone and needs no font or texture.
        VarnixEditBox box(&keyboard);
        box.SetText(c.text, true);
        EXPECT_EQ(box.GetAmountInCents(), c.cents);
    }

    // Pasted into a money box, whatever the clipboard holds reads as a safe amount.
    VarnixEditBox box(&keyboard);
    Make(box, EditInputMoney, 8);
    for (const char* pasted : {"-5", "abc", "12345678901234567890"}) {
        box.SetText("", true);
        Platform::SetClipboardText(pasted);
        // The paste goes past both the money mode's choice of keys and the limit of 8, so
        // GetAmountInCents has to cope with letters and 20 digits.
        Press(box, OIS::KC_V, false, true);
        EXPECT_EQ(box.GetText(), pasted);
        EXPECT_EQ(box.GetAmountInCents(), 0);
    }
}

TEST_F(EditBoxTest, MoneyModeDrawsADollarSignInFront) {
    VarnixEditBox box(&keyboard);
    box.Create(0.25f, 0.5f, PixelsX(100), PixelsY(20), &font, 8, EditInputMoney, EditCursorSteady);
    // The names are copied because the box is created again below, and the old names are then
    // needed to check that their textures are gone.
    const std::string dollar = box.GetDollarTextureName();
    const std::string cursor = box.GetCursorTextureName();
    EXPECT_EQ(dollar.rfind(VarnixEditBox::DollarTextureNamePrefix, 0), 0u);
    EXPECT_EQ(cursor.rfind(VarnixEditBox::CursorTextureNamePrefix, 0), 0u);
    // The text starts after the '$' (5 pixels); the overlays have the text's size.
    EXPECT_FLOAT_EQ(box.GetRect().x, 0.25f + 5.0f / 1024.0f);
    EXPECT_FLOAT_EQ(box.GetRect().width, PixelsX(100) - 5.0f / 1024.0f);
    EXPECT_FLOAT_EQ(box.GetDollarRect().x, 0.25f);
    // 100 - 5 = 95 pixels, the width left for text beside the '$'.
    EXPECT_EQ(manager.GetTextureWidth(dollar), 95.0f);
    EXPECT_EQ(manager.GetTextureWidth(cursor), 95.0f);

    // The position given is that of the whole control: the '$' goes there and the text follows 5
    // pixels to its right.
    box.SetPosition(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(box.GetDollarRect().x, 0.5f);
    EXPECT_FLOAT_EQ(box.GetDollarRect().y, 0.25f);
    EXPECT_FLOAT_EQ(box.GetRect().x, 0.5f + 5.0f / 1024.0f);

    box.SetFocus();
    Press(box, OIS::KC_4);
    box.Draw(nullptr);
    // '$' at the left, middle of the height; the cursor after the '4' (6 - 3).
    const PixelBounds sign = FindInk(manager, dollar, '$');
    EXPECT_EQ(sign.left, 0);
    EXPECT_EQ(sign.top, 5 + sheet.inkTop);
    EXPECT_EQ(FindInk(manager, cursor, '|').left, 3);
    EXPECT_EQ(FindInk(manager, box.GetTextureName(), '4').left, 0);
    // Three quads: text, '$', cursor (focused, steady).
    EXPECT_EQ(manager.GetQuads().size(), 3u);
    EXPECT_EQ(manager.CountQuads(dollar), 1);
    EXPECT_EQ(manager.CountQuads(cursor), 1);

    // Made again in text mode, the '$' goes away.
    box.Create(0.25f, 0.5f, PixelsX(100), PixelsY(20), &font, 8, EditInputText, EditCursorSteady);
    EXPECT_FALSE(manager.TextureExists(dollar));
    // The old cursor texture goes as well, although the cursor style is the same as before.
    EXPECT_FALSE(manager.TextureExists(cursor));
    EXPECT_FALSE(box.HasDollarTexture());
}

// The cursor changes state every 500 ms: still shown at 499, hidden at 500, shown again at 1000.
// Update has to run after each clock step for the change to be seen.
TEST_F(EditBoxTest, CursorBlinksOnlyInTheFocusedBox) {
    VarnixEditBox box(&keyboard);
    Make(box, EditInputText);
    const std::string cursor = box.GetCursorTextureName();
    auto cursorDrawn = [&] {
        // A new frame starts the quad count afresh; otherwise the quads of earlier draws would be
        // counted too.
        manager.BeginFrame();
        box.Draw(nullptr);
        return manager.CountQuads(cursor) == 1;
    };
    EXPECT_TRUE(cursorDrawn());
    Platform::AdvanceTestClock(499);
    box.Update();
    EXPECT_TRUE(cursorDrawn());
    Platform::AdvanceTestClock(1);
    box.Update();
    EXPECT_FALSE(box.IsCursorVisible());
    EXPECT_FALSE(cursorDrawn());
    Platform::AdvanceTestClock(500);
    box.Update();
    EXPECT_TRUE(cursorDrawn());
    box.ReleaseFocus();
    // The blink is in its shown phase here, so it is the lost focus that hides the cursor.
    EXPECT_FALSE(cursorDrawn());
}

TEST_F(EditBoxTest, SelectedCharactersStandOnBlue) {
    // Rows get 48 extra bytes, so drawing code that steps by the width instead of the real row
    // length would write into the padding. The checks at the end of the test look for that.
    manager.SetRowPaddingBytes(48);
    VarnixEditBox box(&keyboard);
    Make(box, EditInputText);
    box.SetAlignment(TextAlignLeft | TextAlignTop);
    box.SetTextColour(VarnixColour(1.0f, 1.0f, 1.0f, 1.0f));
    box.SetText("abc", true);
    // 'b' covers columns 6 to 11 and 'c' 12 to 17. The columns probed below are therefore 2 before
    // the selection, 8 and 14 inside it, and 19 behind it.
    box.SetCursorPosition(1);
    Press(box, OIS::KC_RIGHT, true); // 'b' .. 'c'
    EXPECT_EQ(box.GetSelectedText(), "bc");
    box.Draw(nullptr);
    const std::string& name = box.GetTextureName();
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 0), 0, 0, 0, 0));         // 'a', empty row
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 2), 255, 255, 255, 255)); // 'a', ink
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 8, 0), 0, 0, 255, 255));     // 'b', empty row: blue
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 8, 2), 255, 255, 255, 255)); // 'b', ink
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 14, 9), 0, 0, 255, 255));    // 'c', empty row
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 19, 0), 0, 0, 0, 0));        // past 'c'
    ExpectNothingWrittenOutsidePixels(manager, name);
    ExpectNothingWrittenOutsidePixels(manager, box.GetCursorTextureName());
}
