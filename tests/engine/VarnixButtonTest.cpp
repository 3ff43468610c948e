/*
 * Drives one button through mouse, hot key, drawing, label, flash and sound, and checks the events
 * it sends and the quads it draws. Update is where the button notices the mouse: it sets the hover
 * and cancels a press whose mouse has left, while presses and releases look at the current mouse
 * position themselves. Many tests therefore keep apart moving the mouse and running a frame.
 * Events are collected in a journal through the callback, and each draw is read back from a
 * recording draw manager. Derived fixtures add a font for labels and a test sound device for the
 * sounds.
 */
#include "engine/VarnixButton.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"
#include "support/WidgetTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace WidgetTest;

namespace {

// Draw rect and hit rect differ on purpose: only the hit rect takes the mouse.
const VarnixRect DrawArea{0.50f, 0.50f, 0.20f, 0.10f};
const VarnixRect HitArea{0.52f, 0.52f, 0.16f, 0.06f};
const VarnixPoint Inside{0.60f, 0.55f};
const VarnixPoint Outside{0.10f, 0.10f};
const VarnixPoint InDrawRectOnly{0.505f, 0.505f};
const VarnixPoint HitTopLeft{0.52f, 0.52f};
// Added up from the rect instead of written as 0.68 and 0.58, since a rounded literal could miss
// the edge by the last bit of a float.
const VarnixPoint HitBottomRight{HitArea.x + HitArea.width, HitArea.y + HitArea.height};

class ButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The pixel size of 200 x 80 matters to the flash test, where the overlay is drawn at the
        // size of its image.
        for (const char* name : {"spin_n.png", "spin_o.png", "spin_c.png", "spin_d.png"})
            drawManager.AddTexture(name, 200, 80);
        button = std::make_unique<VarnixButton>();
        button->Setup("SpinButton", DrawArea, HitArea, "spin_n.png", "spin_o.png", "spin_c.png", "spin_d.png");
        button->SetControlId(42);
        button->SetCallback(&journal, &Journal::Callback);
    }
    void TearDown() override {
        // The button unloads its images when it is destroyed, so it has to go before the base
        // fixture is torn down.
        button.reset();
        WidgetFixture::TearDown();
    }

    // Puts the mouse at p and runs one frame, so the hover is up to date and a press left behind
    // is cancelled.
    void MoveTo(VarnixPoint p) {
        SetMousePosition(p.x, p.y);
        button->Update();
    }
    // Starts a new frame first, so the returned names come from this one draw, in the order drawn.
    std::vector<std::string> DrawnBy(bool layered, bool highlight) {
        NewFrame();
        if (layered)
            button->DrawLayered(highlight, nullptr, -1);
        else
            button->Draw(nullptr, -1);
        return DrawnTextures(drawManager);
    }

    // Declared before the button, which keeps a pointer to it for the callback, so it is destroyed
    // after the button.
    Journal journal;
    std::unique_ptr<VarnixButton> button;
};

// Move sets the mouse and runs a frame, Put sets the mouse alone. The difference shows what the
// button decides in Update and what it decides at the press or release.
enum class Op { Move, Put, PressL, PressR, PressM, ReleaseL, ReleaseR, ReleaseM };

struct Step {
    Op op;
    VarnixPoint at; // for Move (with the frame's Update) and Put (mouse only)
    bool taken;     // for presses and releases
};

// The two flags set the button up, the steps run in order, and codes lists the events the whole
// case must send. An empty list means that no click may come out.
struct ClickCase {
    const char* name;
    bool rightClicks;
    bool active;
    std::vector<Step> steps;
    std::vector<int> codes;
    bool pressedAfter;
};

} // namespace

// A click needs a press and a release of the same mouse button, both inside the hit rect, with no
// frame in between that saw the mouse outside. Coming back inside does not revive a press that
// such a frame has cancelled. Releasing another button sends no click and clears the press too.
TEST_F(ButtonTest, MouseClickRules) {
    // A filler for presses and releases, which take the position from the mouse and not from the
    // step.
    const VarnixPoint none{0, 0};
    const ClickCase cases[] = {
        {"click inside",
         false,
         true,
         {{Op::Move, Inside, false}, {Op::PressL, none, true}, {Op::ReleaseL, none, true}},
         {GUIEventClicked},
         false},
        {"click before the first hover frame",
         false,
         true,
         {{Op::Put, Inside, false}, {Op::PressL, none, true}, {Op::ReleaseL, none, true}},
         {GUIEventClicked},
         false},
        {"edges of the hit rect count",
         false,
         true,
         {{Op::Move, HitTopLeft, false},
          {Op::PressL, none, true},
          {Op::Move, HitBottomRight, false},
          {Op::ReleaseL, none, true}},
         {GUIEventClicked},
         false},
        {"press, drag out, release outside",
         false,
         true,
         {{Op::Move, Inside, false}, {Op::PressL, none, true}, {Op::Move, Outside, false}, {Op::ReleaseL, none, false}},
         {},
         false},
        {"press, drag out and back, release inside",
         false,
         true,
         {{Op::Move, Inside, false},
          {Op::PressL, none, true},
          {Op::Move, Outside, false},
          {Op::Move, Inside, false},
          {Op::ReleaseL, none, false}},
         {},
         false},
        {"release outside before any frame clears the press",
         false,
         true,
         {{Op::Move, Inside, false}, {Op::PressL, none, true}, {Op::Put, Outside, false}, {Op::ReleaseL, none, false}},
         {},
         false},
        {"press outside, release inside",
         false,
         true,
         {{Op::Move, Outside, false},
          {Op::PressL, none, false},
          {Op::Move, Inside, false},
          {Op::ReleaseL, none, false}},
         {},
         false},
        {"draw rect alone does not take the mouse",
         false,
         true,
         {{Op::Move, InDrawRectOnly, false}, {Op::PressL, none, false}, {Op::ReleaseL, none, false}},
         {},
         false},
        {"middle button is not taken",
         false,
         true,
         {{Op::Move, Inside, false}, {Op::PressM, none, false}, {Op::ReleaseM, none, false}},
         {},
         false},
        {"right button without right clicks is not taken",
         false,
         true,
         {{Op::Move, Inside, false}, {Op::PressR, none, false}, {Op::ReleaseR, none, false}},
         {},
         false},
        {"right click",
         true,
         true,
         {{Op::Move, Inside, false}, {Op::PressR, none, true}, {Op::ReleaseR, none, true}},
         {GUIEventRightClicked},
         false},
        {"right press, left release",
         true,
         true,
         {{Op::Move, Inside, false}, {Op::PressR, none, true}, {Op::ReleaseL, none, false}},
         {},
         false},
        {"left press, right release cancels the left press",
         true,
         true,
         {{Op::Move, Inside, false}, {Op::PressL, none, true}, {Op::ReleaseR, none, false}},
         {},
         false},
        {"inactive button ignores clicks",
         true,
         false,
         {{Op::Move, Inside, false},
          {Op::PressL, none, false},
          {Op::ReleaseL, none, false},
          {Op::PressR, none, false},
          {Op::ReleaseR, none, false}},
         {},
         false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button for each case, so no hover or press carries over. The old one unloads its
        // images as it goes, and they are not added again because this test draws nothing.
        button = std::make_unique<VarnixButton>();
        button->Setup("SpinButton", DrawArea, HitArea, "spin_n.png", "spin_o.png", "spin_c.png", "spin_d.png");
        button->SetControlId(42);
        button->SetCallback(&journal, &Journal::Callback);
        button->SetRightClickEnabled(c.rightClicks);
        button->SetActive(c.active);
        journal.events.clear();
        for (const Step& s : c.steps) {
            switch (s.op) {
            case Op::Move:
                MoveTo(s.at);
                break;
            case Op::Put:
                SetMousePosition(s.at.x, s.at.y);
                break;
            case Op::PressL:
                // The return value tells the caller whether the button took the event. It is
                // checked at each step, because a case that sends no event may still differ in
                // what it takes.
                EXPECT_EQ(button->MousePressed(MouseEvent(), OIS::MB_Left), s.taken);
                break;
            case Op::PressR:
                EXPECT_EQ(button->MousePressed(MouseEvent(), OIS::MB_Right), s.taken);
                break;
            case Op::PressM:
                EXPECT_EQ(button->MousePressed(MouseEvent(), OIS::MB_Middle), s.taken);
                break;
            case Op::ReleaseL:
                EXPECT_EQ(button->MouseReleased(MouseEvent(), OIS::MB_Left), s.taken);
                break;
            case Op::ReleaseR:
                EXPECT_EQ(button->MouseReleased(MouseEvent(), OIS::MB_Right), s.taken);
                break;
            case Op::ReleaseM:
                EXPECT_EQ(button->MouseReleased(MouseEvent(), OIS::MB_Middle), s.taken);
                break;
            }
        }
        EXPECT_EQ(journal.Codes(), c.codes);
        EXPECT_EQ(button->IsPressed(), c.pressedAfter);
        // No case may leave a right press behind, not even the one that presses right and releases
        // left.
        EXPECT_FALSE(button->IsRightPressed());
        for (const GUIEvent& e : journal.events) {
            EXPECT_EQ(e.controlName, "SpinButton");
            EXPECT_EQ(e.controlId, 42);
        }
    }
}

// The click itself ends the hover although the mouse has not moved. The next frame finds the mouse
// there and sets it again.
TEST_F(ButtonTest, ClickClearsTheHoverUntilTheNextFrame) {
    MoveTo(Inside);
    EXPECT_TRUE(button->IsMouseOver());
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    EXPECT_TRUE(button->IsPressed());
    button->MouseReleased(MouseEvent(), OIS::MB_Left);
    ASSERT_EQ(journal.events.size(), 1u);
    EXPECT_EQ(journal.events[0].text, ""); // no label
    EXPECT_EQ(journal.events[0].keyCode, 0);
    EXPECT_FALSE(button->IsMouseOver());
    button->Update();
    EXPECT_TRUE(button->IsMouseOver());
}

// The callback only receives the event. Without one the release is still taken and still ends the
// press.
TEST_F(ButtonTest, WithoutCallbackAClickSendsNothingButEndsThePress) {
    button->SetCallback(nullptr, nullptr);
    MoveTo(Inside);
    EXPECT_TRUE(button->MousePressed(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(button->MouseReleased(MouseEvent(), OIS::MB_Left));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(ButtonTest, HotKeyRunsTheClickCycleWithoutTheMouse) {
    button->SetHotKey(OIS::KC_SPACE);
    MoveTo(Outside);

    EXPECT_FALSE(button->KeyPressed(Key(OIS::KC_RETURN)));
    // A release counts only after a press the button took, so a key that went down elsewhere does
    // not click.
    EXPECT_FALSE(button->KeyReleased(Key(OIS::KC_SPACE))); // not held yet
    EXPECT_TRUE(journal.events.empty());

    EXPECT_TRUE(button->KeyPressed(Key(OIS::KC_SPACE)));
    EXPECT_TRUE(button->IsHeldByHotKey());
    // A frame with the mouse away cancels a mouse press but not a hold by the key.
    button->Update(); // the mouse is away, the key still holds the button
    EXPECT_TRUE(button->IsHeldByHotKey());
    // The on-click image shows although the mouse is not over the button.
    EXPECT_EQ(DrawnBy(false, false), std::vector<std::string>{"spin_c.png"});

    EXPECT_TRUE(button->KeyReleased(Key(OIS::KC_SPACE)));
    ASSERT_EQ(journal.events.size(), 1u);
    EXPECT_EQ(journal.events[0].eventCode, GUIEventClicked);
    EXPECT_EQ(journal.events[0].controlId, 42);
    EXPECT_FALSE(button->IsHeldByHotKey());
    EXPECT_EQ(DrawnBy(false, false), std::vector<std::string>{"spin_n.png"});
}

// The held key keeps the mouse press from being cancelled when the mouse leaves. Releasing the key
// then ends both, and the two presses together give a single click.
TEST_F(ButtonTest, HotKeyKeepsAMousePressAliveOffTheButton) {
    button->SetHotKey(OIS::KC_S);
    MoveTo(Inside);
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    button->KeyPressed(Key(OIS::KC_S));
    MoveTo(Outside);
    EXPECT_TRUE(button->IsPressed()); // not cancelled while the key is down
    EXPECT_TRUE(button->KeyReleased(Key(OIS::KC_S)));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventClicked});
}

// An inactive button takes neither the press nor the release of its key.
TEST_F(ButtonTest, InactiveOrUnsetHotKeyIsIgnored) {
    button->SetHotKey(OIS::KC_SPACE);
    button->SetActive(false);
    EXPECT_FALSE(button->KeyPressed(Key(OIS::KC_SPACE)));
    EXPECT_FALSE(button->IsHeldByHotKey());
    EXPECT_FALSE(button->KeyReleased(Key(OIS::KC_SPACE)));

    VarnixButton noKey;
    // The hot key of a new button is 0, the same value as KC_UNASSIGNED. A key event with that
    // code must not match it.
    EXPECT_EQ(noKey.GetHotKey(), 0);
    EXPECT_FALSE(noKey.KeyPressed(Key(OIS::KC_UNASSIGNED)));

    // Deactivated while the key is down: the release is not a click.
    button->SetActive(true);
    EXPECT_TRUE(button->KeyPressed(Key(OIS::KC_SPACE)));
    // The press was taken, but the release is judged by the state at that moment, so it is neither
    // taken nor reported.
    button->SetActive(false);
    EXPECT_FALSE(button->KeyReleased(Key(OIS::KC_SPACE)));
    EXPECT_TRUE(journal.events.empty());
}

// Visibility governs drawing alone. To keep a hidden button from taking clicks it has to be made
// inactive or be cut off from input as well.
TEST_F(ButtonTest, InvisibleActiveButtonStillTakesClicksButDrawsNothing) {
    button->SetVisible(false);
    MoveTo(Inside);
    EXPECT_TRUE(button->MousePressed(MouseEvent(), OIS::MB_Left));
    EXPECT_TRUE(button->MouseReleased(MouseEvent(), OIS::MB_Left));
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventClicked});
    EXPECT_TRUE(DrawnBy(false, false).empty());
    EXPECT_TRUE(DrawnBy(true, true).empty());
}

// Draw picks one image for the state, while DrawLayered puts the state image over the normal one.
// An empty image name makes the choice fall back, so a press without an on-click image shows the
// mouse-over one.
TEST_F(ButtonTest, ImageChoiceOfBothDraws) {
    // The last three lists are the expected images of Draw, of DrawLayered, and of DrawLayered
    // with the highlight, bottom image first. The rows show where the draws part: a held hot key
    // changes Draw alone, and an inactive button without a disabled image shows the normal one in
    // Draw but nothing in DrawLayered.
    struct Case {
        const char* name;
        bool hasOver, hasClick, hasDisabled;
        bool active;
        bool hover;       // a frame with the mouse on the button
        bool mouseInside; // the mouse on the button without a frame (presses need it)
        bool pressLeft, pressRight, hotKey;
        std::vector<std::string> draw, layered, layeredHighlight;
    };
    using V = std::vector<std::string>;
    const Case cases[] = {
        {"idle", true, true, true, true, false, false, false, false, false, V{"n"}, V{"n"}, V{"n", "o"}},
        {"mouse over", true, true, true, true, true, true, false, false, false, V{"o"}, V{"n", "o"}, V{"n", "o"}},
        {"pressed", true, true, true, true, true, true, true, false, false, V{"c"}, V{"n", "c"}, V{"n", "c"}},
        {"pressed before the hover frame", true, true, true, true, false, true, true, false, false, V{"n"}, V{"n"},
         V{"n", "o"}},
        {"right pressed", true, true, true, true, true, true, false, true, false, V{"c"}, V{"n", "c"}, V{"n", "c"}},
        {"hot key held", true, true, true, true, false, false, false, false, true, V{"c"}, V{"n"}, V{"n", "o"}},
        {"inactive", true, true, true, false, true, true, false, false, false, V{"d"}, V{"n", "d"}, V{"n", "d"}},
        {"inactive without disabled image", true, true, false, false, true, true, false, false, false, V{"n"}, V{},
         V{}},
        {"mouse over without mouse-over image", false, true, true, true, true, true, false, false, false, V{"n"},
         V{"n"}, V{"n"}},
        {"pressed without on-click image", true, false, true, true, true, true, true, false, false, V{"o"}, V{"n", "o"},
         V{"n", "o"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button = std::make_unique<VarnixButton>();
        button->Setup("B", DrawArea, HitArea, "n", c.hasOver ? "o" : "", c.hasClick ? "c" : "",
                      c.hasDisabled ? "d" : "");
        // The button just replaced took its normal, mouse-over and on-click textures with it, so
        // those are added again. The disabled one stays loaded, hence the test for existence.
        for (const char* name : {"n", "o", "c", "d"})
            if (!drawManager.TextureExists(name)) drawManager.AddTexture(name, 64, 64);
        button->SetRightClickEnabled(true);
        button->SetHotKey(OIS::KC_SPACE);
        button->SetActive(c.active);
        // Begins with a frame away from the button. The mouse is then put inside without a frame,
        // so a case can press while the hover is still unset.
        MoveTo(Outside);
        if (c.mouseInside) SetMousePosition(Inside.x, Inside.y);
        if (c.hover) button->Update();
        if (c.pressLeft) button->MousePressed(MouseEvent(), OIS::MB_Left);
        if (c.pressRight) button->MousePressed(MouseEvent(), OIS::MB_Right);
        if (c.hotKey) button->KeyPressed(Key(OIS::KC_SPACE));
        // The three draws run one after another on the same button, so drawing must not change its
        // state.
        EXPECT_EQ(DrawnBy(false, false), c.draw);
        EXPECT_EQ(DrawnBy(true, false), c.layered);
        EXPECT_EQ(DrawnBy(true, true), c.layeredHighlight);
    }
}

TEST_F(ButtonTest, ImagesFillTheDrawRectInTheDefaultGroupWithTheCallersOptions) {
    Varnix2DDrawOptions options;
    options.alpha = 0.25f;
    NewFrame();
    // The calls pass 77 and 90 as last argument, and the quads must still land in the default
    // group. The alpha of the options, in contrast, has to reach the quad in both ways of drawing.
    button->Draw(&options, 77);
    button->DrawLayered(false, &options, 90);
    const auto& quads = drawManager.GetQuads();
    // The idle button gives one quad per call, also in the layered draw without highlight.
    ASSERT_EQ(quads.size(), 2u);
    for (const Varnix2DQuad& q : quads) {
        ExpectQuadCovers(q, DrawArea.x, DrawArea.y, DrawArea.width, DrawArea.height);
        EXPECT_EQ(q.renderQueueGroup, Varnix2DDrawManager::DefaultRenderQueueGroup);
        EXPECT_FLOAT_EQ(q.alpha, 0.25f);
    }
}

TEST_F(ButtonTest, MovingTheRects) {
    // The first four numbers are the draw rect, the last four the hit rect.
    button->SetRects(0.1f, 0.2f, 0.3f, 0.4f, 0.15f, 0.25f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(button->GetDrawRect().width, 0.3f);
    EXPECT_FLOAT_EQ(button->GetHitRect().x, 0.15f);

    // One position moves both rects to the same corner, so the offset the hit rect had inside the
    // draw rect (0.05 each way) is lost.
    button->SetPosition(0.5f, 0.6f);
    EXPECT_FLOAT_EQ(button->GetDrawRect().x, 0.5f);
    EXPECT_FLOAT_EQ(button->GetDrawRect().y, 0.6f);
    EXPECT_FLOAT_EQ(button->GetHitRect().x, 0.5f);
    EXPECT_FLOAT_EQ(button->GetHitRect().y, 0.6f);
    EXPECT_FLOAT_EQ(button->GetHitRect().height, 0.3f); // sizes stay

    // Takes a corner for each rect, the draw rect first, and so can keep the two apart.
    button->SetPositions(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(button->GetDrawRect().x, 0.1f);
    EXPECT_FLOAT_EQ(button->GetHitRect().y, 0.4f);

    // Half of each size is taken off the centre. The draw rect of 0.3 x 0.4 goes to 0.5 - 0.15 =
    // 0.35 and 0.5 - 0.2 = 0.3, the hit rect of 0.2 x 0.3 to 0.4 and 0.35.
    button->SetCentres(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(button->GetDrawRect().x, 0.35f);
    EXPECT_FLOAT_EQ(button->GetDrawRect().y, 0.3f);
    EXPECT_FLOAT_EQ(button->GetHitRect().x, 0.4f);
    EXPECT_FLOAT_EQ(button->GetHitRect().y, 0.35f);

    // A side of size 0 is not halved: the centre becomes the corner.
    button->SetRects(0, 0, 0.2f, 0.0f, 0, 0, 0.0f, 0.1f);
    button->SetCentres(0.5f, 0.5f, 0.5f, 0.5f);
    // The other sides are still halved: 0.5 - 0.1 gives 0.4 for the draw rect and 0.5 - 0.05 gives
    // 0.45 for the hit rect.
    EXPECT_FLOAT_EQ(button->GetDrawRect().x, 0.4f);
    EXPECT_FLOAT_EQ(button->GetDrawRect().y, 0.5f);
    EXPECT_FLOAT_EQ(button->GetHitRect().x, 0.5f);
    EXPECT_FLOAT_EQ(button->GetHitRect().y, 0.45f);
}

TEST_F(ButtonTest, SetStatesAndDefaults) {
    // Made without Setup, so these are the values of the constructor. A new button is active,
    // takes no right clicks and does not flash.
    VarnixButton fresh;
    EXPECT_EQ(fresh.GetControlType(), GUIControlButton);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(fresh.IsRightClickEnabled());
    EXPECT_FALSE(fresh.IsFlashing());
    EXPECT_EQ(fresh.GetCaption(), "");

    button->SetStates(false, false, false);
    EXPECT_FALSE(button->IsInputEnabled());
    EXPECT_FALSE(button->IsVisible());
    EXPECT_FALSE(button->IsActive());
    button->SetStates(true, true, true);
    EXPECT_TRUE(button->IsInputEnabled() && button->IsVisible() && button->IsActive());

    button->SetFlashing(true, 300);
    EXPECT_TRUE(button->IsFlashing());
    EXPECT_EQ(button->GetFlashPeriod(), 300);
    button->SetFlashing(false, 300);
    EXPECT_FALSE(button->IsFlashing());
}

TEST_F(ButtonTest, DestructionUnloadsItsImagesButTheSharedDisabledOne) {
    // Destroys the button ahead of TearDown, whose own reset then finds nothing to do.
    button.reset();
    EXPECT_FALSE(drawManager.TextureExists("spin_n.png"));
    EXPECT_FALSE(drawManager.TextureExists("spin_o.png"));
    EXPECT_FALSE(drawManager.TextureExists("spin_c.png"));
    // The disabled image can be in use by other buttons, so the destructor of one must leave it
    // loaded.
    EXPECT_TRUE(drawManager.TextureExists("spin_d.png"));
}

// Input is switched off at the owner: a parent with input off hands nothing to its children. A
// call made directly on the button goes past that check.
TEST_F(ButtonTest, OwnerFanOutDecidesWhetherTheButtonSeesInput) {
    VarnixGUIControl screen;
    screen.AddChild(button.get());
    MoveTo(Inside);
    screen.SetInputEnabled(false);
    EXPECT_FALSE(screen.MousePressed(MouseEvent(), OIS::MB_Left));
    screen.SetInputEnabled(true);
    // The button's own input flag is not looked at once it is reached.
    EXPECT_TRUE(button->MousePressed(MouseEvent(), OIS::MB_Left));
    button->SetInputEnabled(false);
    // With its own flag off, the release still completes the click that began while the flag was
    // on.
    EXPECT_TRUE(button->MouseReleased(MouseEvent(), OIS::MB_Left));
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventClicked});
}

// --- label ---------------------------------------------------------------------------------------

namespace {

// Adds the font that labels use, written to the path the button reads it from. Message boxes are
// cleared on both sides of a test, because a failed font load shows one.
class ButtonLabelTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        Platform::TakeShownMessageBoxes();
        // An ini font: 16 x 16 cells of 8 x 10 pixels, every cell inked.
        VarnixImage sheet(128, 160, VarnixPixelFormat::BGRA8);
        // White with full alpha in each pixel, so no cell is without ink.
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 128; ++x)
                sheet.SetPixel(x, y, VarnixColour8{255, 255, 255, 255});
        drawManager.AddImageFile("LabelSheet.png", sheet);
        // An ofstream does not create folders, so without this the font file would silently not be
        // written.
        std::filesystem::create_directories(root.Path("Gfx/Fonts"));
        // Codes 79 and 75 are 'O' and 'K'. The stream is a temporary that closes at the end of the
        // statement, so the file is complete before a label asks for it.
        std::ofstream(root.Path("Gfx/Fonts/ArialNarrow15pt.ini")) << "[Font]\nLabelSheet.png\n79=6\n75=6\n";
    }
    void TearDown() override {
        ButtonTest::TearDown();
        Platform::TakeShownMessageBoxes();
    }
    // The label's quad of this frame, or null.
    const Varnix2DQuad* LabelQuad() const {
        // The label draws from a texture of its own, so its quad is recognised by that name and
        // not by its place in the list.
        for (const Varnix2DQuad& q : drawManager.GetQuads())
            if (button->GetLabel() && q.textureName == button->GetLabel()->GetTextureName()) return &q;
        return nullptr;
    }

    TempGameRoot root;
};

} // namespace

// The first label creates a text area over the draw rect, centred both ways. A later text reuses
// that area, and an empty text removes it.
TEST_F(ButtonLabelTest, LabelIsATextAreaOverTheDrawRectInTheButtonFont) {
    button->SetLabel("OK");
    VarnixTextArea* label = button->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "OK");
    EXPECT_EQ(button->GetCaption(), "OK");
    EXPECT_EQ(label->GetAlignment(), TextAlignCentre | TextAlignMiddle);
    ASSERT_NE(label->GetFont(), nullptr);
    // 128 pixels over 16 columns give 8, which shows that the font came from the ini file written
    // in SetUp.
    EXPECT_EQ(label->GetFont()->GetCellWidth(), 8);
    EXPECT_FLOAT_EQ(label->GetRect().x, DrawArea.x);
    EXPECT_FLOAT_EQ(label->GetRect().width, DrawArea.width);
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());

    NewFrame();
    button->Draw(nullptr, -1);
    ASSERT_EQ(drawManager.GetQuads().size(), 2u); // image, then the label over it
    EXPECT_EQ(drawManager.GetQuads()[0].textureName, "spin_n.png");
    ASSERT_NE(LabelQuad(), nullptr);
    ExpectQuadCovers(*LabelQuad(), DrawArea.x, DrawArea.y, DrawArea.width, DrawArea.height);

    // The font is read once: later labels do not need the file.
    std::filesystem::remove(root.Path("Gfx/Fonts/ArialNarrow15pt.ini"));
    button->SetLabel("KO");
    // Compares the pointers: the text changes inside the area that already exists, so a pointer a
    // caller holds stays good here.
    EXPECT_EQ(button->GetLabel(), label); // the same area, new text
    EXPECT_EQ(label->GetText(), "KO");
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());

    // With the empty text the area is destroyed, so the pointer held above must not be used from
    // here on.
    button->SetLabel("");
    EXPECT_EQ(button->GetLabel(), nullptr);
    EXPECT_EQ(button->GetCaption(), "");
    NewFrame();
    button->Draw(nullptr, -1);
    EXPECT_EQ(drawManager.GetQuads().size(), 1u);
}

// The label text travels with a mouse click only. A receiver that tells buttons apart by the text
// of the event gets an empty one from a hot key.
TEST_F(ButtonLabelTest, MouseClicksCarryTheLabelTextHotKeyClicksDoNot) {
    button->SetLabel("SPIN");
    button->SetHotKey(OIS::KC_SPACE);
    MoveTo(Inside);
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    button->MouseReleased(MouseEvent(), OIS::MB_Left);
    button->KeyPressed(Key(OIS::KC_SPACE));
    button->KeyReleased(Key(OIS::KC_SPACE));
    ASSERT_EQ(journal.events.size(), 2u);
    EXPECT_EQ(journal.events[0].text, "SPIN");
    EXPECT_EQ(journal.events[1].text, "");
}

TEST_F(ButtonLabelTest, MissingFontFileIsReportedAndTheLabelStaysUsable) {
    // The file has to go before the first SetLabel, since a font once read is kept and the loss
    // would not be noticed.
    std::filesystem::remove(root.Path("Gfx/Fonts/ArialNarrow15pt.ini"));
    button->SetLabel("OK");
    const auto boxes = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Looks for the file name alone, so the wording around it may change.
    EXPECT_NE(boxes[0].text.find("ArialNarrow15pt.ini"), std::string::npos);
    // A font that fails to load does not cost the button its label: the text is kept, and a draw
    // must still work.
    EXPECT_EQ(button->GetCaption(), "OK");
    NewFrame();
    button->Draw(nullptr, -1); // draws, does not fail
}

TEST_F(ButtonLabelTest, LabelStyleFollowsTheButtonState) {
    button->SetLabel("OK");
    button->SetRightClickEnabled(true);
    Varnix2DDrawOptions normal, over, pressed, disabled;
    // Four different alpha values mark the styles, so the alpha of the label quad tells which one
    // was used.
    normal.alpha = 0.9f;
    over.alpha = 0.8f;
    pressed.alpha = 0.7f;
    disabled.alpha = 0.6f;
    button->SetLabelStyleNormal(normal);
    button->SetLabelStyleMouseOver(over);
    button->SetLabelStylePressed(pressed);
    button->SetLabelStyleDisabled(disabled);
    // A press selects the pressed style only together with a hover, so a press before the hover
    // frame keeps the normal style. Being inactive wins over the hover.
    struct Case {
        const char* name;
        bool active, hover, pressLeft, pressRight;
        float alpha;
    } cases[] = {
        {"idle", true, false, false, false, 0.9f},
        {"mouse over", true, true, false, false, 0.8f},
        {"pressed", true, true, true, false, 0.7f},
        {"right pressed", true, true, false, true, 0.7f},
        {"pressed before the hover frame", true, false, true, false, 0.9f},
        {"inactive", false, true, false, false, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetActive(c.active);
        // One button serves all the cases, so hover and press are cleared first. With the mouse
        // outside, the release below cannot click.
        MoveTo(Outside);
        button->MouseReleased(MouseEvent(), OIS::MB_Middle); // clears any press
        SetMousePosition(Inside.x, Inside.y);
        if (c.hover) button->Update();
        if (c.pressLeft) button->MousePressed(MouseEvent(), OIS::MB_Left);
        if (c.pressRight) button->MousePressed(MouseEvent(), OIS::MB_Right);
        // Both ways of drawing must choose the same label style, although they differ in the
        // images they draw.
        for (bool layered : {false, true}) {
            NewFrame();
            if (layered)
                button->DrawLayered(false, nullptr, -1);
            else
                button->Draw(nullptr, -1);
            ASSERT_NE(LabelQuad(), nullptr);
            EXPECT_FLOAT_EQ(LabelQuad()->alpha, c.alpha);
        }
    }
}

// A changed rect gets a new text area with the old text, so a pointer or texture name taken
// earlier is out of date after a move.
TEST_F(ButtonLabelTest, MovingTheRectsRemakesTheLabelWithItsText) {
    button->SetLabel("OK");
    // A copy of the name, because the area that holds it is gone after the move.
    const std::string firstTexture = button->GetLabel()->GetTextureName();

    button->SetPosition(0.1f, 0.2f);
    ASSERT_NE(button->GetLabel(), nullptr);
    EXPECT_NE(button->GetLabel()->GetTextureName(), firstTexture);
    EXPECT_FALSE(drawManager.TextureExists(firstTexture)); // the old area is gone
    EXPECT_EQ(button->GetCaption(), "OK");
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().x, 0.1f);
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().y, 0.2f);

    button->SetRects(0.3f, 0.3f, 0.1f, 0.05f, 0.3f, 0.3f, 0.1f, 0.05f);
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().width, 0.1f);
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().height, 0.05f);

    button->SetCentres(0.5f, 0.5f, 0.5f, 0.5f);
    // The label follows the draw rect: 0.5 less half of 0.1 is 0.45.
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().x, 0.45f);

    // Setup only moves the label to the new top-left; its size stays.
    button->Setup("SpinButton", VarnixRect{0.6f, 0.7f, 0.3f, 0.2f}, HitArea, "spin_n.png", "", "", "");
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().x, 0.6f);
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().y, 0.7f);
    // The new draw rect is 0.3 wide, but the label keeps the 0.1 from SetRects. A caller who
    // changes the size through Setup has to resize the label by other means.
    EXPECT_FLOAT_EQ(button->GetLabel()->GetRect().width, 0.1f);
}

// The layered draw gives an inactive button no image when it has no disabled one, not even the
// normal one. The label is drawn all the same, until the button itself is hidden.
TEST_F(ButtonLabelTest, LayeredDrawOfAnInactiveButtonWithoutDisabledImageShowsOnlyTheLabel) {
    button->Setup("SpinButton", DrawArea, HitArea, "spin_n.png", "spin_o.png", "spin_c.png", "");
    button->SetLabel("OK");
    button->SetActive(false);
    NewFrame();
    button->DrawLayered(false, nullptr, -1);
    ASSERT_EQ(drawManager.GetQuads().size(), 1u);
    EXPECT_NE(LabelQuad(), nullptr);
    button->SetVisible(false);
    NewFrame();
    button->Draw(nullptr, -1);
    EXPECT_TRUE(drawManager.GetQuads().empty());
}

// --- flash overlay -------------------------------------------------------------------------------

TEST_F(ButtonTest, FlashOverlayPulsesTheMouseOverImageOverTheHitRectCentre) {
    // The overlay borrows the mouse-over image. Its alpha starts at 0 and climbs to 1 over the
    // period given here, 400 ms.
    button->SetFlashing(true, 400);
    EXPECT_EQ(button->GetFlashOverlay().GetTextureName(), "spin_o.png");
    NewFrame();
    button->Draw(nullptr, -1);
    EXPECT_EQ(DrawnTextures(drawManager), std::vector<std::string>{"spin_n.png"}); // alpha 0 draws nothing

    Platform::AdvanceTestClock(200);
    NewFrame();
    button->Draw(nullptr, -1);
    ASSERT_EQ(DrawnTextures(drawManager), (std::vector<std::string>{"spin_n.png", "spin_o.png"}));
    const Varnix2DQuad& overlay = drawManager.GetQuads()[1];
    // 200 of 400 ms is half of the way up.
    EXPECT_NEAR(overlay.alpha, 0.5f, 1e-4f);
    // At its own pixel size (200 x 80), centred on the hit rect.
    ExpectQuadCovers(overlay, HitArea.x + HitArea.width / 2 - 100.0f / 1024.0f,
                     HitArea.y + HitArea.height / 2 - 40.0f / 768.0f, 200.0f / 1024.0f, 80.0f / 768.0f);

    // Up to full strength over the period, then back down.
    float highest = 0.0f, afterPeak = 1.0f;
    // t is the time since the flash began, and 200 ms have already passed. The steps of 50 land
    // exactly on the peak at 400.
    for (int t = 250; t <= 1000; t += 50) {
        Platform::AdvanceTestClock(50);
        NewFrame();
        button->Draw(nullptr, -1);
        // An overlay with alpha 0 gives no quad, so a lone button image counts as 0.
        const float alpha = drawManager.GetQuads().size() == 2 ? drawManager.GetQuads()[1].alpha : 0.0f;
        // Samples up to 400 belong to the rise and those from 700 to the fall. The ones between
        // are left out, since they are still near the peak.
        if (t <= 400)
            highest = std::max(highest, alpha);
        else if (t >= 700)
            afterPeak = std::min(afterPeak, alpha);
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_LT(afterPeak, 0.7f);

    // The highlighted layered draw leaves the overlay out; turning the flash off stops it.
    NewFrame();
    button->DrawLayered(true, nullptr, -1);
    // Both the highlight and the overlay would use spin_o.png, so a count of 2 would mean that the
    // overlay was drawn as well.
    EXPECT_EQ(drawManager.CountQuads("spin_o.png"), 1); // the highlight look, no overlay
    button->SetFlashing(false, 400);
    Platform::AdvanceTestClock(200);
    NewFrame();
    button->Draw(nullptr, -1);
    EXPECT_EQ(DrawnTextures(drawManager), std::vector<std::string>{"spin_n.png"});
}

// --- sounds --------------------------------------------------------------------------------------

namespace {

// Runs the audio on a test device that counts how often each sample starts. The three samples load
// the same short tone and are told apart by their handles.
class ButtonSoundTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        auto device = std::make_unique<Platform::TestSoundDevice>();
        // Ownership moves to the audio system on the next line, so the raw pointer for looking at
        // the voices has to be taken before.
        soundDevice = device.get();
        StartAudioOn(std::move(device));
        const std::string wav = root.Path("click.wav");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its sound file.
        ASSERT_TRUE(WriteToneWav(wav, 44100, 0.05));
        for (VarnixSample* s : {&hover, &press, &release})
            s->LoadIntoMemory(wav.c_str(), "wav", SoundGroupEffects);
        // The order is press, release, hover, unlike Plays below, which lists hover first.
        button->SetSounds(&press, &release, &hover);
        button->SetHotKey(OIS::KC_RETURN);
        button->SetRightClickEnabled(true);
    }
    void TearDown() override {
        // The button points at the samples, so it goes first, then the audio, then the base
        // fixture. The reset in ButtonTest::TearDown then has nothing left to do.
        button.reset();
        StopAudio();
        ButtonTest::TearDown();
    }
    int Starts(const VarnixSample& s) const {
        const Platform::TestSoundDevice::Voice* voice = soundDevice->FindVoice(s.GetHandle());
        // -1 stands for a sample the device has no voice for, so a failed load cannot pass as a
        // sample that was never started.
        return voice ? voice->startCount : -1;
    }
    // Start counts since SetUp in the order hover, press, release. They only grow, so each check
    // includes the sounds of the steps before it.
    std::vector<int> Plays() const { return {Starts(hover), Starts(press), Starts(release)}; }

    TempGameRoot root;
    Platform::TestSoundDevice* soundDevice = nullptr;
    VarnixSample hover, press, release;
};

} // namespace

TEST_F(ButtonSoundTest, HoverPressAndReleaseSounds) {
    using P = std::vector<int>;
    ASSERT_EQ(Plays(), (P{0, 0, 0}));
    MoveTo(Inside);
    EXPECT_EQ(Plays(), (P{1, 0, 0})); // entering plays the hover sound once
    MoveTo(Inside);
    EXPECT_EQ(Plays(), (P{1, 0, 0}));
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    EXPECT_EQ(Plays(), (P{1, 1, 0}));
    button->MouseReleased(MouseEvent(), OIS::MB_Left);
    EXPECT_EQ(Plays(), (P{1, 1, 1}));
    MoveTo(Inside); // the click cleared the hover: it sounds again
    EXPECT_EQ(Plays(), (P{2, 1, 1}));

    // The right button uses the same press and release sounds as the left one.
    button->MousePressed(MouseEvent(), OIS::MB_Right);
    button->MouseReleased(MouseEvent(), OIS::MB_Right);
    EXPECT_EQ(Plays(), (P{2, 2, 2}));

    // The hot key plays press and release with the mouse away, and the hover count stays at 2.
    MoveTo(Outside);
    button->KeyPressed(Key(OIS::KC_RETURN));
    button->KeyReleased(Key(OIS::KC_RETURN));
    EXPECT_EQ(Plays(), (P{2, 3, 3}));

    // Pressing outside, or on an inactive button, is silent.
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    button->SetActive(false);
    // Moving onto an inactive button does not play the hover sound either.
    MoveTo(Inside);
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    button->KeyPressed(Key(OIS::KC_RETURN));
    EXPECT_EQ(Plays(), (P{2, 3, 3}));
}

// The release sound belongs to sending the event. Without a callback the release is taken and the
// press ends, but in silence.
TEST_F(ButtonSoundTest, NoReleaseSoundWithoutACallback) {
    button->SetCallback(nullptr, nullptr);
    MoveTo(Inside);
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    EXPECT_TRUE(button->MouseReleased(MouseEvent(), OIS::MB_Left));
    EXPECT_FALSE(button->IsPressed());
    button->KeyPressed(Key(OIS::KC_RETURN));
    EXPECT_TRUE(button->KeyReleased(Key(OIS::KC_RETURN)));
    // One hover, then a press by mouse and one by key, and no release sound for either.
    EXPECT_EQ(Plays(), (std::vector<int>{1, 2, 0}));
}

TEST_F(ButtonSoundTest, ACancelledPressHasNoReleaseSound) {
    MoveTo(Inside);
    button->MousePressed(MouseEvent(), OIS::MB_Left);
    // The frame with the mouse outside cancels the press, so the release that follows has nothing
    // to complete and plays nothing.
    MoveTo(Outside);
    button->MouseReleased(MouseEvent(), OIS::MB_Left);
    EXPECT_EQ(Plays(), (std::vector<int>{1, 1, 0}));
}
