// The Kinmoral machine against its stand-in manifest: every texture of the machine's folders that the
// loaded machine asks for is one the stand-in tool makes (and every one listed is asked for), every
// file it found missing is listed, and the data file the game library looks for is made.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const char* const KinmoralManifest = "machines/downloads/Kinmoral/VideoSlotKinmoral.assets";

bool IsKinmorals(const std::string& path) {
    return path.rfind("Downloads/Downloads09/Kinmoral/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads09/Kinmoral/", 0) == 0;
}

} // namespace

TEST(VideoSlotKinmoralAssetsTest, TheLoadingTakesOneStagePerFrame) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<KinmoralProbe>();
}

TEST(VideoSlotKinmoralAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(KinmoralManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetLoadProgress(), 100);
    FiveReelVideoChecks::ExpectReelArtListed(*m, VideoSlotKinmoralTables::SymbolCount, paths);
    int textures = 0;
    for (const std::string& path : paths) {
        if (path.rfind("Downloads/Downloads09/Kinmoral/", 0) != 0) continue;
        // The digit fonts are read as pixels, not loaded as textures.
        if (path.rfind("Downloads/Downloads09/Kinmoral/Fonts/", 0) == 0) continue;
        ++textures;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path), 0) << path;
    }
    EXPECT_GT(textures, 200) << "the bonus screens' textures are listed";
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (!IsKinmorals(path)) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 30) << "the machine's movies and sounds were asked for";
    for (const char* file : {"Slots/Downloads/Downloads09/Kinmoral/Gfx/KinmoralSlotObj.raw",
                             "Slots/Downloads/Downloads09/Kinmoral/Sounds/Bonus/KinmoralDrumLoop10.ogg",
                             "Slots/Downloads/Downloads09/Kinmoral/Sounds/Bonus/KinmoralHunting7.ogg",
                             "Downloads/Downloads09/Kinmoral/Gfx/InGameBonus/Hunter/HunterCaught.13.png",
                             "Downloads/Downloads09/Kinmoral/Gfx/BONUS/Surrender/UpsideDown/Surrender.07.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
