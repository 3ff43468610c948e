// What the Lurmont machine's screens draw: the race's choose pop-up, chariots and leaderboard by its
// state, the award pop-up at the end; the scroll pick's hovered scroll; and the scrolls left on the
// reels after a pick (the picked one opened, an unpicked 2X grey) until the next spin.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Lurmont/LurmontProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace T = VideoSlotLurmontTables;
using V = VideoSlotLurmont;

namespace {

// Serves both as the filter on manifest names and as the start of each name passed to CountQuads,
// so the two have to agree.
const std::string Gfx = "Downloads/Downloads09/Lurmont/Gfx/";

// The machine loaded with an image for every texture of its manifest, so that each draw leaves a quad.
LurmontProbe* StartLoaded(HeadlessMachineDriver& driver) {
    // The images have to be registered before Load, which is when the machine asks for its
    // textures. Names outside the Gfx folder, such as fonts and sounds, are skipped.
    auto* m = driver.Start<LurmontProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Lurmont/VideoSlotLurmont.assets"))
        if (name.rfind(Gfx, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    return m;
}

} // namespace

TEST(VideoSlotLurmontDrawingTest, TheRaceScreenDrawsItsStates) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = StartLoaded(driver);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 15);
    // These stops put the bonus symbol on reels 3, 4 and 5, which starts the race.
    m->LandNextSpinsOn({10, 10, 1, 1, 1});
    ASSERT_TRUE(driver.Spin());
    // The cap turns a race that never opens into a failure at the next assertion instead of an
    // endless loop.
    for (int i = 0; i < 3000 && m->Phase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), PhaseBonusGame);
    // Pointing without a click leaves the race in its choosing state; the frame after it draws the
    // highlight that is counted below.
    m->PointAtChariot(3);
    driver.Frame();
    auto& draw = driver.Draw();
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/ChooseYourChariot_Popup.png"), 1);
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/ChariotIcon_MO.png"), 1) << "the hovered chariot";
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/TrackBoard.png"), 0) << "no leaderboard while choosing";
    for (const char* colour : {"Blue", "Gold", "Green", "Purple", "Red"})
        EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/Chariot_" + colour + "00.png"), 1) << colour;
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/BGwall_tile.jpg"), 3);
    // The click takes chariot 3, the one still pointed at, so the marker expected below is the
    // purple one.
    m->Release();
    driver.Frame();
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/TrackBoard.png"), 1);
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/YourChariot_purple_Icon.png"), 1) << "the player's chariot marked";
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/ChooseYourChariot_Popup.png"), 0);
    ASSERT_TRUE(FramesUntil(driver, *m, V::RaceChooseMultiplier));
    // One more frame is run after the state is reached, so that the counts are of a picture drawn
    // in that state.
    driver.Frame();
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/Multiplier_PopUp.png"), 1);
    m->PointAtSlot(0);
    m->Release();
    ASSERT_TRUE(FramesUntil(driver, *m, V::RaceAwaitCollect));
    driver.Frame();
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/Award_PopUp.png"), 1);
    EXPECT_EQ(draw.CountQuads(Gfx + "Bonus/TrackMeter_Icon.png"), 1);
}

TEST(VideoSlotLurmontDrawingTest, TheScrollsShowWhilePickingAndStayOnTheReelsUntilTheNextSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = StartLoaded(driver);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 15);
    m->LandNextSpinsOn({36, 36, 36, 36, 36}); // five scatters in row 3
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m->Phase() != PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), PhaseInGameBonus);
    ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChoose));
    // Which reel hides the 2X is found by asking the machine. The loop keeps that reel and the
    // first one that pays credits: with the 2X on reel 0, credits becomes 1; with it on any other
    // reel, credits stays 0.
    int twoX = -1;
    int credits = -1;
    for (int r = 0; r < 5; ++r) {
        if (!m->ScrollPaysCredits(r))
            twoX = r;
        else if (credits < 0)
            credits = r;
    }
    ASSERT_GE(twoX, 0);
    // Picking a credit scroll leaves the 2X unpicked, which the grey picture below depends on. Row
    // 3 is where the stops put the scatters.
    m->PointAtCell(credits, 3);
    driver.Frame();
    auto& draw = driver.Draw();
    EXPECT_EQ(draw.CountQuads(Gfx + "Symbols/Scatter_MO.png"), 1) << "the hovered scroll";
    m->Release();
    ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollShowResult));
    driver.Frame();
    // The picked scroll counts here too: four credit scrolls and one 2X make up the five reels.
    EXPECT_EQ(draw.CountQuads(Gfx + "Symbols/Scatter_Award.png"), 4) << "four credit scrolls";
    EXPECT_EQ(draw.CountQuads(Gfx + "Symbols/Scatter_2Xaward_grey.png"), 1) << "the unpicked 2X";
    // This second click closes the result and hands the scrolls over to the reels.
    m->Release();
    ASSERT_TRUE(m->AreScrollsOnReels());
    driver.Frame();
    EXPECT_EQ(draw.CountQuads(Gfx + "Symbols/Scatter_2Xaward_grey.png"), 1) << "kept on the reels";
    EXPECT_EQ(draw.CountQuads(Gfx + "Symbols/Scatter_Award.png"), 4);
    ASSERT_TRUE(driver.WaitForIdle());
    // The spin's start is called directly, so a single frame is enough to see the scrolls gone.
    m->StartSpinHook();
    driver.Frame();
    EXPECT_EQ(draw.CountQuads(Gfx + "Symbols/Scatter_2Xaward_grey.png"), 0) << "gone with the next spin";
}
