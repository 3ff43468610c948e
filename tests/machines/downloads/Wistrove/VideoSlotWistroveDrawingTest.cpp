// The Wistrove reel screen drawn frame by frame through a round of free spins (developer outcome 2):
// the reel plate and the normal logo with the two info panels in the base game, the transition
// movie in place of the plate while the trigger shows, the free-spin plate with the free-spin logo,
// the banner and the spins-left label during the free spins, and both plates and both logos while
// the free spins end.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "machines/downloads/Wistrove/WistroveProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <string>

using namespace WistroveTesting;

namespace {

struct Seen {
    int reelPlate = 0;
    int freeSpinPlate = 0;
    int logo = 0;
    int freeSpinLogo = 0;
    int bonusInfo = 0;
    int banner = 0;
    int remaining = 0;
};

Seen Count(HeadlessMachineDriver& driver, const WistroveProbe& m) {
    Seen s;
    s.reelPlate = driver.Draw().CountQuads(Gfx("Reelplate/ReelplateMain.jpg"));
    s.freeSpinPlate = driver.Draw().CountQuads(m.GetFreeSpinPlateTexture());
    s.logo = driver.Draw().CountQuads(Gfx("Reelplate/WistroveLogo1.png"));
    s.freeSpinLogo = driver.Draw().CountQuads(Gfx("Reelplate/WistroveLogo2.png"));
    s.bonusInfo = driver.Draw().CountQuads(Gfx("Reelplate/BonusInfo1.png"));
    s.banner = driver.Draw().CountQuads(m.GetFreeSpinsBannerTexture());
    s.remaining = driver.Draw().CountQuads(m.GetFreeSpinsRemainingTexture());
    return s;
}

} // namespace

TEST(VideoSlotWistroveDrawingTest, EachPartOfARoundDrawsItsOwnLook) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<WistroveProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Wistrove/VideoSlotWistrove.assets"))
        if (name.rfind(GfxFolder, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    driver.Frame();
    Seen base = Count(driver, *m);
    EXPECT_GT(base.reelPlate, 0);
    EXPECT_GT(base.logo, 0);
    EXPECT_GT(base.bonusInfo, 0);
    EXPECT_EQ(base.freeSpinPlate, 0);
    EXPECT_EQ(base.freeSpinLogo, 0);
    EXPECT_EQ(base.banner, 0);

    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    driver.Frame();
    const Seen trigger = Count(driver, *m);
    EXPECT_EQ(trigger.reelPlate, 0) << "the transition movie stands in for the plate";
    EXPECT_EQ(trigger.freeSpinPlate, 0);
    EXPECT_EQ(trigger.logo, 0);
    EXPECT_GT(trigger.bonusInfo, 0) << "the info panels fade out";

    for (int i = 0; i < 3000 && m->GetPhase() == PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsInFreeSpins());
    driver.Frame();
    const Seen free = Count(driver, *m);
    EXPECT_GT(free.freeSpinPlate, 0);
    EXPECT_EQ(free.reelPlate, 0);
    EXPECT_GT(free.freeSpinLogo, 0);
    EXPECT_EQ(free.logo, 0);
    EXPECT_GT(free.banner, 0);
    EXPECT_GT(free.remaining, 0);
    EXPECT_EQ(free.bonusInfo, 0);

    for (int i = 0; i < 400000 && m->GetPhase() != PhaseFreeSpinsEnded; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
    driver.Frame();
    const Seen ending = Count(driver, *m);
    EXPECT_GT(ending.reelPlate, 0);
    EXPECT_GT(ending.freeSpinPlate, 0) << "the free-spin plate fades out over the reel plate";
    EXPECT_GT(ending.logo, 0);
    EXPECT_GT(ending.freeSpinLogo, 0);
    EXPECT_GT(ending.banner, 0);
    EXPECT_GT(ending.bonusInfo, 0);
    ASSERT_TRUE(driver.WaitForIdle());
}
