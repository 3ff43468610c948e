// The Farrowind machine's layers: the base game's plates and the meter box with the world's meter, the
// free games' plate and overlays, the intro's volcano and meter, and the warning with the button under
// the pointer lit.
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace FarrowindTesting;

namespace {

// Registers a 4 x 4 texture under each name, so that the quads drawn with it can be counted by
// that name. The checks read only the counts, so the size does not matter. The paths must be spelt
// exactly as the machine spells them.
void MakeTextures(HeadlessMachineDriver& driver, std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
}

TEST(VideoSlotFarrowindDrawingTest, TheBaseGameShowsThePlatesAndTheMeterOfItsWorld) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string free = VideoSlotFarrowind::Gfx("FreeGame/FreeReelPlate.jpg");
    const std::string box = VideoSlotFarrowind::Gfx("BonusSymMeter.png");
    MakeTextures(driver, {free, box, VideoSlotFarrowind::Gfx("Reelplate.jpg"),
                          VideoSlotFarrowind::Gfx("FreeGame/FreeLineBetOverlayL.png")});
    // The meter is set before the draw because its text is read after the overlay pass: 37 in the
    // Real World must come out as "37".
    m->SetMeter(RealWorld, 37);
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    m->DrawOverlayImages();
    EXPECT_EQ(driver.Draw().CountQuads(box), 1);
    EXPECT_EQ(driver.Draw().CountQuads(free), 0);
    EXPECT_EQ(driver.Draw().CountQuads(VideoSlotFarrowind::Gfx("FreeGame/FreeLineBetOverlayL.png")), 0);
    EXPECT_EQ(m->GetMeterText()->GetText(), "37");
    // In free games: the free plate and overlays, no meter.
    m->SetInFreeSpins(true);
    // A new frame starts the quad counts over: the meter box counted 1 above and must count 0
    // here.
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    m->DrawOverlayImages();
    EXPECT_EQ(driver.Draw().CountQuads(free), 1);
    EXPECT_EQ(driver.Draw().CountQuads(box), 0);
    EXPECT_EQ(driver.Draw().CountQuads(VideoSlotFarrowind::Gfx("FreeGame/FreeLineBetOverlayL.png")), 1);
}

TEST(VideoSlotFarrowindDrawingTest, TheIntroShowsTheVolcanoTheKindAndTheMeterFrame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const std::string volcano = VideoSlotFarrowind::Gfx("FreeGame/TransVolcanoWarming.png");
    const std::string tag = VideoSlotFarrowind::Gfx("FreeGame/Game3/Game3.png");
    const std::string frame = VideoSlotFarrowind::Gfx("FreeGame/MagmaMeter.png");
    MakeTextures(driver, {volcano, tag, frame});
    // A meter of 4 fills no band, as the first eruption needs 10, so the counter still shows 2X's
    // starting 7 spins at whichever step of the pour the frames stop.
    m->SetMeter(RealWorld, 4);
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_4));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    // The volcano, the kind's tag and the meter frame are checked while the lava pours, so frames
    // run only until that state and not to the end of the intro.
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetIntroState() == VideoSlotFarrowind::IntroPouring; }));
    EXPECT_EQ(m->GetKindTag().GetTextureName(), tag);
    EXPECT_EQ(m->GetCounterText()->GetText(), "7") << "2X's free spins";
    driver.Draw().BeginFrame();
    m->DrawForeground();
    EXPECT_EQ(driver.Draw().CountQuads(volcano), 1);
    EXPECT_EQ(driver.Draw().CountQuads(tag), 1);
    EXPECT_EQ(driver.Draw().CountQuads(frame), 1);
}

TEST(VideoSlotFarrowindDrawingTest, TheWarningLightsTheButtonUnderThePointer) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotFarrowindTables::WarningFolder;
    MakeTextures(driver, {folder + "WarningPop.png", folder + "DoNotChange.png", folder + "Change.png"});
    ASSERT_TRUE(driver.Insert("20"));
    // With $20 in the machine, asking for the next denomination brings up the warning; the other
    // two images depend on the pointer.
    m->AskDenomination(m->GetDenominationIndex() + 1);
    ASSERT_TRUE(m->IsWarningShown());
    // One point off both buttons, one on the button that keeps the denomination and one on the
    // button that changes it; at most one is lit at a time.
    const struct {
        float x, y;
        int keep, change;
    } pointers[] = {{100.0f, 100.0f, 0, 0}, {400.0f, 380.0f, 1, 0}, {600.0f, 380.0f, 0, 1}};
    for (const auto& p : pointers) {
        // The pointer is given as fractions of the 1024 x 768 basis: 400, 380 becomes about 0.39,
        // 0.49.
        SetMousePosition(p.x / 1024.0f, p.y / 768.0f);
        driver.Draw().BeginFrame();
        m->DrawForeground();
        EXPECT_EQ(driver.Draw().CountQuads(folder + "WarningPop.png"), 1);
        EXPECT_EQ(driver.Draw().CountQuads(folder + "DoNotChange.png"), p.keep) << p.x;
        EXPECT_EQ(driver.Draw().CountQuads(folder + "Change.png"), p.change) << p.x;
    }
    // The pointer is set by a free function and not through the driver, so it goes back to the
    // corner for the tests that follow.
    SetMousePosition(0.0f, 0.0f);
}

} // namespace
