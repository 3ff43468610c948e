// The Quarrowen machine against its stand-in manifest: the manifest reads without errors and lists
// every image, movie and sound of the machine's own folders that the machine asks for while it
// loads (in a game root without them, each one it asks for is reported missing by its loader).
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/Quarrowen/QuarrowenProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(VideoSlotQuarrowenAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths("machines/edition/Quarrowen/VideoSlotQuarrowen.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    // Symbols, pay charts and line-bet overlays by their texture names.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    // Movies and sounds of the machine's folder that the loaders could not find.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Quessaly/Quarrowen/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 40) << "the machine's movies and sounds were asked for";
    // The images of the features.
    for (const char* file :
         {"Quarrowen/Gfx/FSBonus/IntroPopup.png", "Quarrowen/Gfx/FSBonus/DarkOverlay.png",
          "Quarrowen/Gfx/FSBonus/LightOverlay.png", "Quarrowen/Gfx/FSBonus/KeepSpinBTN_MO.png",
          "Quarrowen/Gfx/Bonus/BonusScreenBG.jpg", "Quarrowen/Gfx/Bonus/LighthouseRoof_MO.png",
          "Quarrowen/Gfx/Bonus/CongratsPopup.png", "Slots/Quessaly/Quarrowen/Fonts/BoatMultiplierFont.png",
          "Slots/Quessaly/Quarrowen/Fonts/BonusCreditRockFont.png", "Quarrowen/Gfx/Logo1.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
