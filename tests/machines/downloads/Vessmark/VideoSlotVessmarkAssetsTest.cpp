// The Vessmark machine against its stand-in manifest: the manifest reads without errors and lists
// every texture, movie, font sheet and sound of the machine's own folders that the machine asks
// for while it loads and plays, and the data file that makes the lobby list it as installed.
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

#include "machines/downloads/Vessmark/VessmarkProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string ManifestName = "machines/downloads/Vessmark/VideoSlotVessmark.assets";

} // namespace

TEST(VideoSlotVessmarkAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    int loaded = 0;
    for (const std::string& name : m->GetOwnTextureNames()) {
        ++loaded;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(loaded, 31) << "plate, 21 symbols, 3 pages, 2 overlays, 4 free-spin images";
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads07/Vessmark/", 0) != 0 && path.rfind("Downloads07/Vessmark/", 0) != 0)
            continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 30) << "the machine's movies, fonts and sounds were asked for";
    for (const char* file : {"Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw",
                             "Slots/Downloads/Downloads07/Vessmark/Sounds/PelmoraStinger.ogg",
                             "Slots/Downloads/Downloads07/Vessmark/Sounds/PelmoraCounterLoop.ogg",
                             "Slots/Downloads/Downloads07/Vessmark/Sounds/PelmoraWild.ogg",
                             "Slots/Downloads/Downloads07/Vessmark/Sounds/PelmoraFirePot.ogg",
                             "Slots/Downloads/Downloads07/Vessmark/Sounds/PelmoraScatter.ogg",
                             "Slots/Downloads/Downloads07/Vessmark/Sounds/PelmoraIntro.ogg",
                             "Slots/Downloads/Downloads07/Vessmark/Sounds/PelmoraLargeJack.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
