// The Pantoric machine's screen layers, frame by frame in the recording draw manager: the full-reel
// wild's bottom-position frames over reels 1 and 5 while it grows and after (the special wilds' own
// stills left out), the marker over a marked stop in free spins, the gems in flight, and the meter in
// place of the info panels during free spins.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "PantoricProbe.h"
#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <string>

using namespace PantoricTesting;

namespace {

const std::string Gfx = "Downloads/Downloads08/Pantoric/Gfx/";

// The quads of this frame whose texture name begins with `prefix`.
int QuadsStartingWith(const RecordingDrawManager& draw, const std::string& prefix) {
    int n = 0;
    for (const Varnix2DQuad& quad : draw.GetQuads())
        n += quad.textureName.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// A drawn machine in developer mode whose stand-in textures the draw manager holds, loaded, with $20
// in at 1 credit on 25 lines.
PantoricProbe* StartDrawn(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<PantoricProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Pantoric/VideoSlotPantoric.assets"))
        if (name.rfind("Downloads/Downloads08/Pantoric/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, Lines);
    return m;
}

} // namespace

// The special wild in row 3 of reels 1 and 5 (OuterWildsLow): the bottom-position frames, one a reel.
TEST(VideoSlotPantoricDrawingTest, TheFullReelWildDrawsItsBottomFramesOverBothOuterReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    PantoricProbe* m = StartDrawn(driver);
    ASSERT_NE(m, nullptr);
    m->QueueStops(OuterWildsLow);
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 2; }));
    driver.Frame();
    const std::string bottom = Gfx + "BaseGame/FullReelWildAnim/BottomPositionAnim/FullWildBottom.";
    EXPECT_EQ(QuadsStartingWith(driver.Draw(), bottom), 2);
    EXPECT_EQ(QuadsStartingWith(driver.Draw(), Gfx + "BaseGame/FullReelWildAnim/TopPositionAnim/"), 0);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "BaseGame/SpecialWild.png"), 0) << "the special wilds' stills";
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_TRUE(m->IsFullReelWildShown());
    driver.Frame();
    EXPECT_EQ(QuadsStartingWith(driver.Draw(), bottom), 2) << "the grown wild keeps turning";
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "BaseGame/SpecialWild.png"), 0);
}

// In free spins: a marked stop in view carries the marker, the gems fly in, and the meter stands where
// the first info panel stood.
TEST(VideoSlotPantoricDrawingTest, FreeSpinsDrawTheMarkerTheGemsAndTheMeter) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    PantoricProbe* m = StartDrawn(driver);
    ASSERT_NE(m, nullptr);
    driver.Frame();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "BaseGame/CurrentMultiplierMeter.png"), 0);
    m->marksOff = true;
    m->QueueStops(Trigger);
    m->QueueStops(Orange, 5);
    m->queuedMarks.push_back({{0, 0}});
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 3; }));
    driver.Frame();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "Bonus/Plus1Wild.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "BaseGame/CurrentMultiplierMeter.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "BaseGame/FreeSpinReelPlate.jpg"), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetGemThrow(0, 1).state == VideoSlotPantoric::GemFlyingIn; }));
    driver.Frame();
    EXPECT_EQ(QuadsStartingWith(driver.Draw(), Gfx + "Bonus/PantoricAnim/Pantoric."), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 0; }));
    driver.Frame();
    const int award = m->GetGemThrow(0, 1).award;
    const char* const prefixes[3] = {"Bonus/2XWildAnim/", "Bonus/Plus1FreeSpinAnim/", "Bonus/Plus1MultiplierAnim/"};
    EXPECT_EQ(QuadsStartingWith(driver.Draw(), Gfx + prefixes[award]), 1) << "the award stands on its cell";
}
