// What the Tiberoth machine draws: the reel screen's three overlays, the special's splatters and
// "pick me" signs on the cells that splattered, and the fight's background, icons, meter and windows.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Tiberoth/TiberothProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace TiberothTesting;
using M = VideoSlotTiberoth;

namespace {

const std::string Gfx = "Downloads/Downloads08/Tiberoth/Gfx/";

// The tests count quads, so they need the driver's default drawing rather than the undrawn options
// used by the features tests.
HeadlessMachineDriver::Options DrawnDeveloper() {
    HeadlessMachineDriver::Options options;
    options.developerMode = true;
    return options;
}

// The machine started with every image of its manifest on the disk.
TiberothProbe* StartWithImages(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<TiberothProbe>();
    // Only manifest names that begin with the Gfx folder are registered, because rfind(Gfx, 0) can
    // match nowhere but at position 0. The tests look quads up by name, so the 8 by 8 size has no
    // bearing on their counts. Each test calls this before Load.
    for (const std::string& name : ManifestPaths("machines/downloads/Tiberoth/VideoSlotTiberoth.assets"))
        if (name.rfind(Gfx, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    return m;
}

} // namespace

TEST(VideoSlotTiberothDrawingTest, TheReelsCarryTheSnowOverlays) {
    HeadlessMachineDriver driver(DrawnDeveloper());
    StartWithImages(driver);
    ASSERT_TRUE(driver.Load());
    // No spin is needed: one frame after loading must already draw each overlay exactly once.
    driver.Frame();
    for (const char* name : {"ReelPlateSnowCaps.png", "SnowflakesLeft.png", "SnowflakesRight.png"})
        EXPECT_EQ(driver.Draw().CountQuads(Gfx + name), 1) << name;
}

TEST(VideoSlotTiberothDrawingTest, TheSpecialDrawsASplatterAndAPickMeOnEachSplatteredCell) {
    HeadlessMachineDriver driver(DrawnDeveloper());
    auto* m = StartWithImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    // These stops bring the snowball bonus, and have to be queued before the spin that uses them.
    m->QueueStops({13, 31, 1, 27, 18});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::SpecialPicking; }));
    // One more frame, so that the counts below come from a frame drawn wholly in the picking
    // state.
    driver.Frame();
    const int landed = m->GetSpecialLanded();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "SpecialSplatter.png"), landed);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "PickMeText.png"), landed);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "ReelPlateFlyingSnowball.png"), 0);
    // A picked cell shows its splatter and no sign.
    for (size_t i = 0; i < m->GetSpecialSnowballs().size(); ++i)
        if (m->GetSpecialSnowballs()[i].reel >= 0) {
            // ClickSnowball takes the index in the whole list, where snowballs that missed the
            // reels have reel -1 and are skipped.
            ASSERT_TRUE(m->ClickSnowball(static_cast<int>(i)));
            break;
        }
    driver.Frame();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "SpecialSplatter.png"), landed);
    // GetSpecialPicks now gives the picks left after the click. With 8 landed there are 2 picks,
    // so one is left and 7 signs remain; with 3 landed the only pick is used and every sign goes.
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "PickMeText.png"), m->GetSpecialPicks() > 0 ? landed - 1 : 0);
}

TEST(VideoSlotTiberothDrawingTest, TheFightDrawsItsScreenIconsMeterAndWindows) {
    HeadlessMachineDriver driver(DrawnDeveloper());
    auto* m = StartWithImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    // Five Bonus symbols on one line, which open the fight.
    m->QueueStops({7, 1, 1, 27, 53});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightChoosingPile; }));
    driver.Frame();
    const std::string bonus = Gfx + "Bonus/";
    EXPECT_EQ(driver.Draw().CountQuads(bonus + "BonusRoundBackground.jpg"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(bonus + "ThemIcon.png"), 5);
    EXPECT_EQ(driver.Draw().CountQuads(bonus + "YouIcon.png"), 5);
    EXPECT_EQ(driver.Draw().CountQuads(bonus + "SelectSnowballWindow.png"), 1);
    // A pile under the pointer is drawn with the mouseover image instead, so only the sum of both
    // is five wherever the pointer is.
    EXPECT_EQ(driver.Draw().CountQuads(bonus + "SelectSnowballSnowball.png") +
                  driver.Draw().CountQuads(bonus + "SelectSnowballSnowballMouseover.png"),
              5);
    ASSERT_TRUE(m->ClickPile(4));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightWaitingForStart; }));
    driver.Frame();
    EXPECT_EQ(driver.Draw().CountQuads(bonus + "StartWarScreen.png"), 1);
    // Nothing has been thrown yet, so the meter shows the whole chosen pile, one quad a snowball:
    // a pile of 35 gives 35 quads.
    EXPECT_EQ(driver.Draw().CountQuads(bonus + "SnowballMeterSnowball.png"), m->GetPileCount(4));
}
