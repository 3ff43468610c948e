// The Brimmock free game drawn with an image for every texture of its manifest: the opening slide
// uncovers the free game's plate and the top shields behind the sliding shield; during a pick the
// hidden top shields blink between their two images every 750 ms while none is under the pointer, the
// one under it shows its mouse-over image alone; a spent shield stays grey for the rest of the game.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "BrimmockProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <string>

using namespace BrimmockTesting;

namespace {

using VS = VideoSlotBrimmock;
const std::string Gfx = "Downloads/Downloads09/Brimmock/Gfx/";

BrimmockProbe* StartWithImages(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<BrimmockProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Brimmock/VideoSlotBrimmock.assets"))
        if (name.rfind(Gfx, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    return m;
}

int Drawn(HeadlessMachineDriver& driver, const std::string& image) {
    return driver.Draw().CountQuads(Gfx + image);
}

// Half way across (x 0.5 of the screen) the shield has uncovered the free game's plate on its left and
// passed the five top shields left of the middle (x 178 .. 478 of 1024); the base plate lies under it.
TEST(VideoSlotBrimmockDrawingTest, TheOpeningSlideUncoversThePlateAndTheShieldsItHasPassed) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = StartWithImages(driver);
    m->OnFreeSpinsTriggered();
    m->SetSlideForTest(VS::StepOpeningSlide, 0.5f);
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    m->DrawForeground();
    EXPECT_EQ(Drawn(driver, "FreeGame/FreeReelPlate.jpg"), 1);
    EXPECT_EQ(Drawn(driver, "BaseGame/BaseReelPlate.jpg"), 1);
    EXPECT_EQ(Drawn(driver, "FreeGame/TopShield.png"), 5);
    EXPECT_EQ(Drawn(driver, "FreeGame/ShieldTransition.png"), 1);
    // Before the slide nothing of the free game shows.
    m->SetSlideForTest(VS::StepIdle, -0.3f);
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    m->DrawForeground();
    EXPECT_EQ(Drawn(driver, "FreeGame/FreeReelPlate.jpg"), 0);
    EXPECT_EQ(Drawn(driver, "FreeGame/TopShield.png"), 0);
}

TEST(VideoSlotBrimmockDrawingTest, HiddenShieldsBlinkUntilOneIsUnderThePointerAndSpentOnesStayGrey) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrimmockProbe* m = StartWithImages(driver);
    m->StartFreeGameForTest(3);
    m->DealTopShields({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m->SpendTopShields(1); // shield 0, a +5 spins, spent in an earlier pick
    m->ShowStops(OneShield);
    m->PointAway();
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(m->InPick());
    auto shown = [&](const std::string& image) {
        driver.Draw().BeginFrame();
        m->DrawForeground();
        return Drawn(driver, image);
    };
    ASSERT_FALSE(m->IsBlinkOn());
    EXPECT_EQ(shown("FreeGame/TopShield.png"), 9);
    EXPECT_EQ(shown("FreeGame/5FreeSpinsGray.png"), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsBlinkOn(); }));
    EXPECT_EQ(shown("FreeGame/TopShieldMO.png"), 9);
    EXPECT_EQ(shown("FreeGame/TopShield.png"), 0);
    m->PointAtTopShield(4);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredShield(), 4);
    EXPECT_EQ(shown("FreeGame/TopShieldMO.png"), 1);
    EXPECT_EQ(shown("FreeGame/TopShield.png"), 8);
    EXPECT_EQ(shown("FreeGame/5FreeSpinsGray.png"), 1);
}

} // namespace
