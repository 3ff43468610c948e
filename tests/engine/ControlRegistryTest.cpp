/*
 * Checks the list of controls that a screen's drawing code reports frame by frame, and the draw
 * manager's way of leaving textures out of one frame. Registrations count only while collecting is
 * on; they join into one control when owner, name and rectangle agree, and the list is emptied
 * when the draw manager begins a new frame. The tests first register by hand, then let buttons and
 * toggles do it as they draw. The list is shared by the whole program, so the fixture switches
 * collecting on before a test and off after it.
 */
#include "engine/ControlRegistry.h"

#include "engine/VarnixButton.h"
#include "engine/VarnixToggleButton.h"
#include "support/WidgetTestSupport.h"

#include <memory>
#include <string>
#include <vector>

using namespace WidgetTest;

namespace {

// The two areas differ only in x, which is enough to make two controls of one name.
const VarnixRect Area{0.25f, 0.50f, 0.10f, 0.05f};
const VarnixRect OtherArea{0.60f, 0.50f, 0.10f, 0.05f};

class ControlRegistryTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        for (const char* name : {"back.png", "play_n.png", "play_o.png", "play_c.png", "mark.png"})
            drawManager.AddTexture(name, 100, 40);
        // Collecting goes on before the frame begins, so that each test starts with an empty list
        // that is being filled.
        ControlRegistry::SetCollecting(true);
        NewFrame();
    }
    void TearDown() override {
        ControlRegistry::SetCollecting(false);
        WidgetFixture::TearDown();
    }

    // The names in the order in which the controls were first registered.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const ControlRegistration& c : ControlRegistry::GetControls())
            names.push_back(c.name);
        return names;
    }

    // Serves only as an owner for hand-made registrations; it is told apart from others by its
    // address.
    VarnixInputListener screen;
};

TEST_F(ControlRegistryTest, NothingIsKeptWhileCollectionIsOff) {
    ControlRegistry::SetCollecting(false);
    ControlRegistry::Register(&screen, "Play", Area, "play_n.png");
    ControlRegistry::RegisterPainted(&screen, "Exit", Area, {"back.png"});
    EXPECT_TRUE(ControlRegistry::GetControls().empty());
    EXPECT_FALSE(ControlRegistry::IsCollecting());

    // Switching it off forgets what the frame had.
    ControlRegistry::SetCollecting(true);
    // No new frame begins between here and the check, so it is the switch itself that empties the
    // list.
    ControlRegistry::Register(&screen, "Play", Area, "play_n.png");
    ControlRegistry::SetCollecting(false);
    ControlRegistry::SetCollecting(true);
    EXPECT_TRUE(ControlRegistry::GetControls().empty());
}

TEST_F(ControlRegistryTest, OneOwnerNameAndRectangleMakeOneControlWhoseTexturesAndPaintingJoin) {
    // The first three calls make one control. Its textures keep the order in which they first
    // came, the repeated play_n.png is taken once and the empty name is left out: play_n, play_o,
    // back.
    ControlRegistry::Register(&screen, "Play", Area, "play_n.png");
    ControlRegistry::Register(&screen, "Play", Area, {"play_o.png", "play_n.png", ""});
    ControlRegistry::RegisterPainted(&screen, "Play", Area, {"back.png"});
    ControlRegistry::Register(&screen, "Play", OtherArea, "play_n.png"); // another rectangle
    ControlRegistry::Register(&screen, "Stop", Area, "");                // nothing draws it
    VarnixInputListener other;
    ControlRegistry::Register(&other, "Play", Area, "play_n.png"); // another owner

    const std::vector<ControlRegistration>& controls = ControlRegistry::GetControls();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0].owner, &screen);
    EXPECT_EQ(controls[0].textures, (std::vector<std::string>{"play_n.png", "play_o.png", "back.png"}));
    // One painted registration is enough to mark the whole control, though the two before it were
    // not painted.
    EXPECT_TRUE(controls[0].painted);
    EXPECT_FALSE(controls[1].painted);
    // A control with no texture is kept, not dropped: being drawn by nothing is a finding of its
    // own.
    EXPECT_TRUE(controls[2].textures.empty());
    EXPECT_EQ(controls[3].owner, &other);
}

TEST_F(ControlRegistryTest, PixelRectanglesAreTurnedIntoScreenUnitsAndEachFrameStartsEmpty) {
    // Pixels are divided by a 1024 by 768 screen: 256 / 1024 = 0.25, 384 / 768 = 0.5, 128 / 1024 =
    // 0.125 and 96 / 768 = 0.125.
    ControlRegistry::RegisterPixels(&screen, "Cashier", {256.0f, 384.0f, 128.0f, 96.0f}, "back.png");
    // This one reaches past the right edge, from 512 to 1536, and is registered all the same.
    ControlRegistry::RegisterPaintedPixels(&screen, "Stats", {512.0f, 0.0f, 1024.0f, 768.0f}, {"back.png"});
    const std::vector<ControlRegistration>& controls = ControlRegistry::GetControls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_FLOAT_EQ(controls[0].rect.x, 0.25f);
    EXPECT_FLOAT_EQ(controls[0].rect.y, 0.5f);
    EXPECT_FLOAT_EQ(controls[0].rect.width, 0.125f);
    EXPECT_FLOAT_EQ(controls[0].rect.height, 0.125f);
    EXPECT_FALSE(controls[0].painted);
    EXPECT_TRUE(controls[1].painted);

    NewFrame(); // the draw manager's frame starts the list anew
    EXPECT_TRUE(ControlRegistry::GetControls().empty());
}

TEST_F(ControlRegistryTest, ADraggedPieceIsAControlThatKeepsWhereItMayBeDroppedForItsFrameOnly) {
    const ControlDrop cellA{"Cell 1", VarnixRect{0.1f, 0.1f, 0.2f, 0.2f}};
    const ControlDrop cellB{"Cell 2", VarnixRect{0.4f, 0.1f, 0.2f, 0.2f}};
    // An ordinary control in the same frame, to show that the drops stay with the piece they were
    // given for.
    ControlRegistry::Register(&screen, "Play", OtherArea, "play_n.png");
    ControlRegistry::RegisterDrag(&screen, "Token", Area, {"mark.png"}, {cellA});
    // Registered again in the frame (drawn in layers): the textures and the drops join, a drop
    // named twice with one rectangle is one drop.
    ControlRegistry::RegisterDrag(&screen, "Token", Area, {"mark.png", "play_o.png"}, {cellB, cellA});
    // A piece that cannot be dropped anywhere now is no control.
    ControlRegistry::RegisterDrag(&screen, "Stuck", Area, {"mark.png"}, {});

    const std::vector<ControlRegistration>& controls = ControlRegistry::GetControls();
    // Play and Token; Stuck, which has no place to be dropped, is missing.
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].name, "Play");
    EXPECT_TRUE(controls[0].drops.empty());
    EXPECT_EQ(controls[1].owner, &screen);
    EXPECT_EQ(controls[1].name, "Token");
    EXPECT_FLOAT_EQ(controls[1].rect.x, Area.x);
    EXPECT_FLOAT_EQ(controls[1].rect.width, Area.width);
    // mark.png comes in both calls and is kept once.
    EXPECT_EQ(controls[1].textures, (std::vector<std::string>{"mark.png", "play_o.png"}));
    EXPECT_FALSE(controls[1].painted);
    // Three drops were given in two calls, Cell 1 twice, which leaves two in the order of their
    // first naming.
    ASSERT_EQ(controls[1].drops.size(), 2u);
    EXPECT_EQ(controls[1].drops[0].name, "Cell 1");
    EXPECT_FLOAT_EQ(controls[1].drops[0].rect.x, 0.1f);
    EXPECT_FLOAT_EQ(controls[1].drops[0].rect.height, 0.2f);
    EXPECT_EQ(controls[1].drops[1].name, "Cell 2");
    EXPECT_FLOAT_EQ(controls[1].drops[1].rect.x, 0.4f);

    // The next frame starts without the piece; registered again, it holds only that frame's drops.
    NewFrame();
    EXPECT_TRUE(ControlRegistry::GetControls().empty());
    // Only Cell 2 is given this time. If anything of the last frame were kept, Cell 1 would show
    // up beside it.
    ControlRegistry::RegisterDrag(&screen, "Token", Area, {"mark.png"}, {cellB});
    ASSERT_EQ(ControlRegistry::GetControls().size(), 1u);
    ASSERT_EQ(ControlRegistry::GetControls()[0].drops.size(), 1u);
    EXPECT_EQ(ControlRegistry::GetControls()[0].drops[0].name, "Cell 2");

    // Nothing is kept while collection is off.
    ControlRegistry::SetCollecting(false);
    // Switched on and off again, so the refusal below does not depend on collecting having been
    // off from the start.
    ControlRegistry::SetCollecting(true);
    ControlRegistry::SetCollecting(false);
    ControlRegistry::RegisterDrag(&screen, "Token", Area, {"mark.png"}, {cellA});
    EXPECT_TRUE(ControlRegistry::GetControls().empty());
}

// --- leaving textures out of one frame ------------------------------------------------------------

TEST_F(ControlRegistryTest, ASkippedTextureDrawsNoQuadInTheNextFrameOnly) {
    // Draws through three different calls, so that skipping is checked for whole images,
    // rectangles and regions alike. Unskipped, it makes four quads, two of them from play_n.png.
    auto drawScene = [&] {
        drawManager.DrawImageRect("back.png", 0.0f, 0.0f, 1.0f, 1.0f);
        drawManager.DrawImage("play_n.png", 0.5f, 0.5f);
        drawManager.DrawImageRegion("play_n.png", 0.1f, 0.1f, 0.1f, 0.1f, 0.0f, 0.0f, 0.5f, 0.5f);
        drawManager.DrawImageRect("mark.png", 0.2f, 0.2f, 0.1f, 0.1f);
    };
    // The request is held until the next frame begins, so all of one frame is drawn under the same
    // rule and never half with the textures and half without.
    drawManager.SkipTexturesNextFrame({"play_n.png", "mark.png"});
    drawScene(); // this frame began before the request
    EXPECT_EQ(DrawnTextures(drawManager),
              (std::vector<std::string>{"back.png", "play_n.png", "play_n.png", "mark.png"}));

    // The request takes effect here, and the quads of the frame before are gone.
    NewFrame();
    EXPECT_TRUE(drawManager.IsSkippingTexture("play_n.png"));
    drawScene();
    // Of the four draws only the background leaves a quad; the other three are passed over without
    // a failure.
    EXPECT_EQ(DrawnTextures(drawManager), (std::vector<std::string>{"back.png"}));

    // The request held for one frame only and does not have to be taken back.
    NewFrame();
    EXPECT_FALSE(drawManager.IsSkippingTexture("play_n.png"));
    drawScene();
    EXPECT_EQ(DrawnTextures(drawManager),
              (std::vector<std::string>{"back.png", "play_n.png", "play_n.png", "mark.png"}));
}

// --- buttons --------------------------------------------------------------------------------------

TEST_F(ControlRegistryTest, AButtonRegistersItsDrawRectAndTheLookItDrawsWhileItIsDrawn) {
    auto button = std::make_unique<VarnixButton>();
    // The two rectangles differ on purpose: the first is the one drawn and has to be the one
    // registered, which the checks on x and width below show.
    button->Setup("PlayButton", Area, OtherArea, "play_n.png", "play_o.png", "play_c.png", "");
    auto hoverOnly = std::make_unique<VarnixButton>();
    // The resting look is left empty and only the hover look is given.
    hoverOnly->Setup("HoverOnly", OtherArea, OtherArea, "", "play_o.png", "", "");
    auto hidden = std::make_unique<VarnixButton>();
    hidden->Setup("Hidden", Area, Area, "play_n.png", "", "", "");
    // The button has a texture and is asked to draw below, so only its being hidden can keep it
    // off the list.
    hidden->SetVisible(false);

    button->Draw(nullptr, -1);
    hoverOnly->Draw(nullptr, -1);
    hidden->Draw(nullptr, -1);
    const std::vector<ControlRegistration>& controls = ControlRegistry::GetControls();
    // The hidden button is missing; the hover-only one is there although nothing draws it.
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].owner, button.get());
    EXPECT_EQ(controls[0].name, "PlayButton");
    EXPECT_FLOAT_EQ(controls[0].rect.x, Area.x);
    EXPECT_FLOAT_EQ(controls[0].rect.width, Area.width);
    // Only the look in use is listed, not the other looks the button was set up with.
    EXPECT_EQ(controls[0].textures, std::vector<std::string>{"play_n.png"});
    // A look only the mouse brings out leaves the button with nothing that draws it at rest.
    EXPECT_EQ(controls[1].name, "HoverOnly");
    EXPECT_TRUE(controls[1].textures.empty());

    // Drawn in layers with the highlight: both looks.
    NewFrame();
    button->DrawLayered(true, nullptr, -1);
    // Two layers of one button still make one control, since its name and rectangle are the same
    // in both.
    ASSERT_EQ(ControlRegistry::GetControls().size(), 1u);
    EXPECT_EQ(ControlRegistry::GetControls()[0].textures, (std::vector<std::string>{"play_n.png", "play_o.png"}));

    // Its screen gone, the next frame knows nothing of it.
    button.reset();
    hoverOnly.reset();
    hidden.reset();
    // The list starts empty, and with the buttons destroyed nothing registers again, so no entry
    // with the address of a dead owner lives on into this frame.
    NewFrame();
    EXPECT_TRUE(ControlRegistry::GetControls().empty());
}

TEST_F(ControlRegistryTest, AToggleRegistersTheLookOfItsState) {
    VarnixToggleButton toggle;
    // The first texture is the unchecked look and the second the checked one.
    toggle.Setup("Music", Area, Area, "play_n.png", "mark.png", "play_o.png", "", "");
    toggle.Draw(-1);
    toggle.SetChecked(true);
    // Without a new frame the second draw would join the first, and the control would list both
    // looks instead of just mark.png.
    NewFrame();
    toggle.Draw(-1);
    ASSERT_EQ(ControlRegistry::GetControls().size(), 1u);
    EXPECT_EQ(ControlRegistry::GetControls()[0].textures, std::vector<std::string>{"mark.png"});
    EXPECT_EQ(Names(), std::vector<std::string>{"Music"});
}

} // namespace
