// The Torreval machine against its stand-in manifest: the manifest reads without errors and lists
// every texture the machine loads and every movie and sound of its own folder it asks for (in a
// game root without them, each one it asks for is reported missing by its loader); the big scatter
// movie is long enough for the frame the select waits for.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/TorrevalProgressive/TorrevalProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string ManifestName = "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.assets";

std::vector<StandInAssetEntry> ManifestEntries() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    return manifest.Entries();
}

} // namespace

TEST(VideoSlotTorrevalProgressiveAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    std::set<std::string> paths;
    for (const StandInAssetEntry& entry : ManifestEntries())
        paths.insert(entry.path);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    // The textures the machine asked for: the draw manager reports each one it could not find.
    int textures = 0;
    for (const std::string& line : driver.Draw().GetLogLines()) {
        if (line.find("Torreval/") == std::string::npos) continue;
        ++textures;
        bool listed = false;
        for (const std::string& path : paths)
            if (line.find("'" + path + "'") != std::string::npos || line.find(" " + path + " ") != std::string::npos ||
                line.find(path + ":") != std::string::npos)
                listed = true;
        EXPECT_TRUE(listed) << line;
    }
    EXPECT_GT(textures, 150) << "the machine's textures were asked for";
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Quessaly/Torreval/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 40) << "the machine's movies and sounds were asked for";
}

TEST(VideoSlotTorrevalProgressiveAssetsTest, TheBigScatterMovieReachesFrame32) {
    bool found = false;
    for (const StandInAssetEntry& entry : ManifestEntries())
        if (entry.path == "Slots/Quessaly/Torreval/Gfx/Symbols/ScatterKing.bik") {
            found = true;
            EXPECT_GE(entry.frames, 33);
        }
    EXPECT_TRUE(found);
}
