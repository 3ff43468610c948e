/*
 * Checks how a palette flashes its buttons to draw attention, passes input to them and draws them.
 * Time is a test clock that moves only when told to, and the palette reacts to the clock and the
 * mouse in Update, so a test moves one or both and then runs a frame. The flash starts after more
 * than 750 ms of idle time and stops when the mouse comes onto a button. Three buttons in a row,
 * the middle one inactive, serve all the tests.
 */
#include "engine/VarnixButtonPalette.h"

#include "engine/VarnixButton.h"
#include "engine/VarnixToggleButton.h"
#include "support/WidgetTestSupport.h"

#include <string>
#include <vector>

using namespace WidgetTest;

namespace {

// Clear of the three palette buttons, which end at 0.9 in both directions.
const VarnixPoint Away{0.95f, 0.95f};

class PaletteTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const char* names[3] = {"Bet", "Lines", "Spin"};
        for (int i = 0; i < 3; ++i) {
            // Left edges at 0.1, 0.4 and 0.7; with a width of 0.2 there is a gap of 0.1 between
            // neighbours.
            const float x = 0.1f + 0.3f * static_cast<float>(i);
            const std::string image = std::string(names[i]) + ".png";
            drawManager.AddTexture(image, 100, 50);
            buttons[i].Setup(names[i], VarnixRect{x, 0.8f, 0.2f, 0.1f}, VarnixRect{x, 0.8f, 0.2f, 0.1f}, image, "", "",
                             "");
            palette.AddButton(&buttons[i], false);
        }
        buttons[1].SetActive(false);
        // A first frame with the mouse off the buttons, so that each test starts without a hover.
        Hover(Away);
    }

    // One frame with the mouse at p.
    void Hover(VarnixPoint p) {
        SetMousePosition(p.x, p.y);
        palette.Update();
    }
    // Moves the clock first and then runs a single frame, so the palette sees the whole wait as
    // one step. The mouse stays where it was.
    void Wait(uint32_t ms) {
        Platform::AdvanceTestClock(ms);
        palette.Update();
    }
    std::vector<bool> Flashing() const {
        return {buttons[0].IsFlashing(), buttons[1].IsFlashing(), buttons[2].IsFlashing()};
    }

    // Declared before the palette, which holds pointers to them, so they are destroyed after it.
    VarnixButton buttons[3];
    VarnixButtonPalette palette;
    const VarnixPoint onSpin{0.8f, 0.85f};
};

const std::vector<bool> None{false, false, false};
const std::vector<bool> ActiveOnes{true, false, true};

} // namespace

// The limit is exclusive: at exactly 750 ms nothing flashes, at 751 the active buttons do. The
// period of 400 is handed on to the buttons.
TEST_F(PaletteTest, AttentionFlashStartsAfterMoreThan750MsAndStopsAtTheFirstHover) {
    palette.SetAttentionFlash(true, 400);
    Wait(750);
    EXPECT_FALSE(palette.IsFlashing());
    EXPECT_EQ(Flashing(), None);
    Wait(1);
    EXPECT_TRUE(palette.IsFlashing());
    EXPECT_EQ(Flashing(), ActiveOnes); // the inactive button does not flash
    EXPECT_EQ(buttons[0].GetFlashPeriod(), 400);

    Hover(onSpin);
    EXPECT_FALSE(palette.IsFlashing());
    EXPECT_EQ(Flashing(), None);

    // Hovering is not activity: after a long hover the flash comes back as soon as the mouse leaves.
    for (int i = 0; i < 10; ++i)
        Wait(200);
    EXPECT_FALSE(palette.IsFlashing());
    // The clock does not move in this frame. The 2000 ms spent hovering already count as idle
    // time, so the flash starts at once.
    Hover(Away);
    EXPECT_TRUE(palette.IsFlashing());
}

TEST_F(PaletteTest, AShortHoverRestartsTheIdleTime) {
    palette.SetAttentionFlash(true, 500);
    Wait(800);
    ASSERT_TRUE(palette.IsFlashing());
    Hover(onSpin); // stop: the idle time counts from now
    // Only the clock moves here. The next frame is the one in which the mouse leaves.
    Platform::AdvanceTestClock(100);
    Hover(Away);
    EXPECT_FALSE(palette.IsFlashing());
    // Leaving did not restart the count: 100 + 650 is 750 since the stop, still not enough, and
    // one more millisecond is.
    Wait(650);
    EXPECT_FALSE(palette.IsFlashing());
    Wait(1);
    EXPECT_TRUE(palette.IsFlashing());
}

TEST_F(PaletteTest, NoFlashWhileHiddenOrOffOrWithTheMouseOnAButton) {
    Wait(5000);
    EXPECT_FALSE(palette.IsFlashing()); // attention flash is off by default

    palette.SetAttentionFlash(true, 500);
    palette.SetVisible(false);
    Wait(5000);
    EXPECT_FALSE(palette.IsFlashing());
    palette.SetVisible(true);

    // The palette became visible without a frame in between, so the mouse is already on a button
    // in the first frame that could start the flash.
    Hover(onSpin);
    Wait(5000);
    EXPECT_FALSE(palette.IsFlashing());
}

TEST_F(PaletteTest, DisablingInputOrTheAttentionFlashStopsTheFlash) {
    palette.SetAttentionFlash(true, 500);
    Wait(751);
    ASSERT_EQ(Flashing(), ActiveOnes);
    palette.SetInputEnabled(false);
    // Turning input off takes effect in the next Update, while turning the attention flash off
    // below stops the buttons without one.
    palette.Update();
    EXPECT_FALSE(palette.IsFlashing());
    EXPECT_EQ(Flashing(), None);
    Wait(5000);
    EXPECT_FALSE(palette.IsFlashing()); // never starts while input is off

    palette.SetInputEnabled(true);
    palette.Update();
    EXPECT_TRUE(palette.IsFlashing()); // idle since the stop
    palette.SetAttentionFlash(false, 500);
    EXPECT_FALSE(palette.IsFlashing());
    EXPECT_EQ(Flashing(), None);
    EXPECT_FALSE(palette.IsAttentionFlashOn());
}

TEST_F(PaletteTest, MouseOverIsReportedOnlyForAVisiblePalette) {
    Hover(onSpin);
    EXPECT_TRUE(palette.IsAnyButtonMouseOver());
    palette.SetVisible(false);
    // No frame runs after hiding, so the visibility is looked at when the question is asked.
    EXPECT_FALSE(palette.IsAnyButtonMouseOver());
}

TEST_F(PaletteTest, DrawsItsButtonsInChildOrderWhileVisible) {
    VarnixButton front;
    drawManager.AddTexture("Front.png", 10, 10);
    front.Setup("Front", VarnixRect{0, 0, 0.1f, 0.1f}, VarnixRect{0, 0, 0.1f, 0.1f}, "Front.png", "", "", "");
    // Passing true puts the button before the ones already there, so it is drawn first and lies
    // beneath them.
    palette.AddButton(&front, true);
    NewFrame();
    palette.Draw(nullptr);
    EXPECT_EQ(DrawnTextures(drawManager), (std::vector<std::string>{"Front.png", "Bet.png", "Lines.png", "Spin.png"}));

    palette.RemoveButton(&buttons[1]);
    // The palette belongs to the fixture and outlives this local button, so the button is taken
    // out before it goes.
    palette.RemoveButton(&front);
    NewFrame();
    palette.Draw(nullptr);
    EXPECT_EQ(DrawnTextures(drawManager), (std::vector<std::string>{"Bet.png", "Spin.png"}));

    palette.SetVisible(false);
    NewFrame();
    palette.Draw(nullptr);
    EXPECT_TRUE(drawManager.GetQuads().empty());
}

// The toggle is checked, yet its unchecked image is drawn: the palette draws its children as plain
// buttons, which know nothing of the checked state.
TEST_F(PaletteTest, ToggleButtonsInAPaletteUseTheButtonDraw) {
    VarnixToggleButton toggle;
    drawManager.AddTexture("opt_off.png", 10, 10);
    drawManager.AddTexture("opt_on.png", 10, 10);
    toggle.Setup("Option", VarnixRect{0, 0, 0.1f, 0.1f}, VarnixRect{0, 0, 0.1f, 0.1f}, "opt_off.png", "opt_on.png", "",
                 "", "");
    toggle.SetChecked(true);
    VarnixButtonPalette options;
    options.AddButton(&toggle, false);
    NewFrame();
    options.Draw(nullptr);
    EXPECT_EQ(DrawnTextures(drawManager), std::vector<std::string>{"opt_off.png"});
}

TEST_F(PaletteTest, InputReachesTheButtonsThroughThePalette) {
    Journal journal;
    buttons[2].SetCallback(&journal, &Journal::Callback);
    Hover(onSpin);
    // The palette returns true when one of its buttons takes the event, and the click reaches the
    // callback under the name of the button, not of the palette.
    EXPECT_TRUE(palette.MousePressed(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(palette.MouseReleased(MouseEvent(), OIS::MB_Left));
    ASSERT_EQ(journal.events.size(), 1u);
    EXPECT_EQ(journal.events[0].controlName, "Spin");
    EXPECT_EQ(palette.GetControlType(), GUIControlNone);
}
