// The Ostavin machine against its stand-in manifest: every image, movie, font and sound of the
// machine's folders that the loaded machine asks for is one the stand-in tool makes, the data file
// the game library looks for is made, and the loading stages name the textures the bonus screens
// draw.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ostavin/OstavinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace T = VideoSlotOstavinTables;

namespace {

const char* const ManifestName = "machines/downloads/Ostavin/VideoSlotOstavin.assets";

bool IsOstavins(const std::string& path) {
    return path.rfind("Downloads/Downloads10/Ostavin/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads10/Ostavin/", 0) == 0;
}

} // namespace

TEST(VideoSlotOstavinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetLoadProgress(), 100);
    for (int i = 0; i < T::SymbolCount; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexPayChartFirst + 3,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    // Every texture of the manifest is one the machine loads, and every file it found missing is
    // in the manifest.
    int textures = 0;
    for (const std::string& path : paths) {
        if (path.rfind("Downloads/Downloads10/Ostavin/", 0) != 0) continue;
        ++textures;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path), 0) << path;
    }
    EXPECT_GT(textures, 250) << "the bonus screens' textures are listed";
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (!IsOstavins(path)) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 40) << "the machine's movies, font and sounds were asked for";
    for (const char* file : {"Slots/Downloads/Downloads10/Ostavin/Gfx/OstavinSlotObj.raw",
                             "Slots/Downloads/Downloads10/Ostavin/Gfx/BONUS/OstavinFont.png",
                             "Slots/Downloads/Downloads10/Ostavin/Gfx/BASEGAME/SYMBOLS/7Bites.bik",
                             "Downloads/Downloads10/Ostavin/Gfx/BONUS/OstavinIdleAnim/OstavinIdle_74.png",
                             "Downloads/Downloads10/Ostavin/Gfx/BONUS/SmallBatsAnim/SmallBats_45.png",
                             "Downloads/Downloads10/Ostavin/Gfx/BONUS/Lid5Anim/Lid5G.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
