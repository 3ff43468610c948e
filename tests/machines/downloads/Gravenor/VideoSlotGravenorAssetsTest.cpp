// The Gravenor machine against its stand-in manifest: the manifest reads without errors and lists
// every texture, movie, font and sound of the machine's own folders that the machine asks for while
// it loads, and the data file that lists the machine as installed.
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

#include "machines/downloads/Gravenor/GravenorProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string ManifestName = "machines/downloads/Gravenor/VideoSlotGravenor.assets";

} // namespace

TEST(VideoSlotGravenorAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    // Every image of the machine's texture folder in the manifest was asked for.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind("Downloads/Downloads09/Gravenor/", 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 10 symbols, 3 charts, 2 overlays; 6 bonus images; 6 x (1 + 30 + 45 + 2) balloons.
    EXPECT_EQ(textures, 16 + 6 + 6 * 78);
    // And what the machine names is in the manifest.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(paths.count(m->GetBonusImage(i)), 1u) << m->GetBonusImage(i);
    EXPECT_EQ(m->GetTextureName(0), "Downloads/Downloads09/Gravenor/Gfx/Symbols/Box1Frame1.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads09/Gravenor/Gfx/Payglass/Payglass3.jpg");
    EXPECT_EQ(m->GetBonusImage(VideoSlotGravenor::ImageDart), "Downloads/Downloads09/Gravenor/Gfx/Bonus/Dart.png");
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/Gravenor/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 10) << "the symbol movies were asked for";
    for (const char* file : {"Slots/Downloads/Downloads09/Gravenor/Gfx/GravenorSlotObj.raw",
                             "Slots/Downloads/Downloads09/Gravenor/Fonts/NumberFont.png",
                             "Slots/Downloads/Downloads09/Gravenor/Fonts/NumberFontGray.png",
                             "Slots/Downloads/Downloads09/Gravenor/Sounds/GravenorBonusTrig5.ogg",
                             "Slots/Downloads/Downloads09/Gravenor/Sounds/Bonus/GravenorCredits5.ogg",
                             "Slots/Downloads/Downloads09/Gravenor/Sounds/GravenorCounterLoop3.ogg",
                             "Downloads/Downloads09/Gravenor/Gfx/Bonus/BalloonAnimations/Purple129.png",
                             "Downloads/Downloads09/Gravenor/Gfx/Bonus/BalloonAnimations/Yellow1_00.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
