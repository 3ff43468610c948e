/*
 * Drives a toggle button through simulated mouse input and checks the textures it hands to the
 * recording draw manager. A test places the mouse and calls Update so the button knows whether it
 * is hovered, then presses or releases, and finally draws and reads back the quads. The checked
 * state is changed by SetChecked alone, while clicks only reach the callback. The draw manager is
 * shared by the fixture, so textures must be registered before a toggle is set up with them.
 */
#include "engine/VarnixToggleButton.h"

#include "engine/VarnixTextArea.h"
#include "platform/MessageBox.h"
#include "support/WidgetTestSupport.h"

#include <memory>
#include <string>
#include <vector>

using namespace WidgetTest;

namespace {

const VarnixRect Area{0.2f, 0.3f, 0.1f, 0.05f};
const VarnixPoint Inside{0.25f, 0.32f};
const VarnixPoint Outside{0.9f, 0.9f};

class ToggleTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        for (const char* name : {"n", "on", "o", "c", "d"})
            drawManager.AddTexture(name, 40, 20);
    }
    // Needs the textures added in SetUp. With withDisabled false the toggle has no image for the
    // inactive state and must fall back on another.
    std::unique_ptr<VarnixToggleButton> Make(bool withDisabled = true) {
        auto toggle = std::make_unique<VarnixToggleButton>();
        toggle->Setup("Shuffle", Area, Area, "n", "on", "o", "c", withDisabled ? "d" : "");
        return toggle;
    }
    // The new frame drops quads recorded by earlier draws, so the result holds this draw alone, in
    // drawing order.
    std::vector<std::string> Drawn(VarnixToggleButton& toggle) {
        NewFrame();
        toggle.Draw(-1);
        return DrawnTextures(drawManager);
    }
    // The position must be set before Update, which is where the button picks up the hover that a
    // later press or draw relies on.
    void Frame(VarnixToggleButton& toggle, VarnixPoint p) {
        SetMousePosition(p.x, p.y);
        toggle.Update();
    }
};

} // namespace

// The owner decides what a click means: after the callback the state is still unchecked, and it
// changes only when SetChecked is called.
TEST_F(ToggleTest, AClickIsReportedButDoesNotToggle) {
    auto toggle = Make();
    Journal journal;
    toggle->SetCallback(&journal, &Journal::Callback);
    EXPECT_EQ(toggle->GetControlType(), GUIControlToggleButton);
    EXPECT_FALSE(toggle->IsChecked());

    Frame(*toggle, Inside);
    toggle->MousePressed(MouseEvent(), OIS::MB_Left);
    toggle->MouseReleased(MouseEvent(), OIS::MB_Left);
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventClicked});
    EXPECT_EQ(journal.events[0].controlName, "Shuffle");
    EXPECT_FALSE(toggle->IsChecked());

    toggle->SetChecked(true);
    EXPECT_TRUE(toggle->IsChecked());
    toggle->SetUserValue(7);
    EXPECT_EQ(toggle->GetUserValue(), 7);
}

// An active checked toggle shows "on" whatever the mouse does; an active unchecked one goes from
// "n" to "o" under the mouse and "c" when pressed. An inactive one shows "d" if it has it, which
// wins over both checked and hover, and otherwise "on" or "n" by its checked state.
TEST_F(ToggleTest, ImageChoice) {
    struct Case {
        const char* name;
        bool checked, active, hover, press, withDisabled;
        const char* expected;
    };
    const Case cases[] = {
        {"unchecked idle", false, true, false, false, true, "n"},
        {"checked idle", true, true, false, false, true, "on"},
        {"unchecked under the mouse", false, true, true, false, true, "o"},
        {"unchecked pressed", false, true, true, true, true, "c"},
        {"checked under the mouse and pressed keeps its on image", true, true, true, true, true, "on"},
        {"inactive checked with disabled image", true, false, true, false, true, "d"},
        {"inactive checked without disabled image", true, false, false, false, false, "on"},
        {"inactive unchecked without disabled image", false, false, false, false, false, "n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto toggle = Make(c.withDisabled);
        toggle->SetChecked(c.checked);
        toggle->SetActive(c.active);
        Frame(*toggle, c.hover ? Inside : Outside);
        if (c.press) toggle->MousePressed(MouseEvent(), OIS::MB_Left);
        EXPECT_EQ(Drawn(*toggle), std::vector<std::string>{c.expected});
        toggle->SetCallback(nullptr, nullptr);
        // Ends the press before the toggle goes away; with the callback cleared, the click is
        // reported to nobody.
        toggle->MouseReleased(MouseEvent(), OIS::MB_Left);
        toggle.reset(); // unloads n, o, c
        // The next case's Make needs these again. This has to follow the reset, which would
        // otherwise unload the newly added ones.
        for (const char* name : {"n", "o", "c"})
            drawManager.AddTexture(name, 40, 20);
    }
}

TEST_F(ToggleTest, OverlayDrawsTheOnImageAtItsSizeOverTheNormalImageOneGroupHigher) {
    auto toggle = Make();
    drawManager.AddTexture("tick", 32, 24);
    // A second Setup swaps the "on" image for "tick", whose own 32 x 24 pixels give the overlay
    // its size.
    toggle->Setup("Shuffle", Area, Area, "n", "tick", "o", "c", "d");
    toggle->SetOnImageOverlay(true);
    toggle->SetOnImagePosition(0.5f, 0.25f);
    toggle->SetChecked(true);
    NewFrame();
    toggle->Draw(99); // the argument has no effect
    const auto& quads = drawManager.GetQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].textureName, "n");
    ExpectQuadCovers(quads[0], Area.x, Area.y, Area.width, Area.height);
    EXPECT_EQ(quads[0].renderQueueGroup, 60);
    EXPECT_EQ(quads[1].textureName, "tick");
    // The position set is the centre of the overlay, not its corner: on a 1024 x 768 screen, half
    // of 32 x 24 is 0.015625 each way, so the quad starts at (0.484375, 0.234375).
    ExpectQuadCovers(quads[1], 0.5f - 16.0f / 1024.0f, 0.25f - 12.0f / 768.0f, 32.0f / 1024.0f, 24.0f / 768.0f);
    EXPECT_EQ(quads[1].renderQueueGroup, 61);
}

// The two Draw overloads differ: the one taking only a number ignores visibility and leaves the
// label out, while the one with a pointer first draws the label as a second quad and shows "n"
// even when checked.
TEST_F(ToggleTest, DrawsEvenWhenInvisibleAndWithoutLabel) {
    auto toggle = Make();
    toggle->SetLabel("Shuffle");
    toggle->SetVisible(false);
    EXPECT_EQ(Drawn(*toggle), std::vector<std::string>{"n"});
    // The button's own draw still knows nothing of the checked state, and honours visibility.
    toggle->SetVisible(true);
    toggle->SetChecked(true);
    NewFrame();
    toggle->Draw(nullptr, -1);
    ASSERT_EQ(drawManager.GetQuads().size(), 2u);
    EXPECT_EQ(drawManager.GetQuads()[0].textureName, "n");
    EXPECT_EQ(drawManager.GetQuads()[1].textureName, toggle->GetLabel()->GetTextureName());
    Platform::TakeShownMessageBoxes(); // no label font in this test
}
