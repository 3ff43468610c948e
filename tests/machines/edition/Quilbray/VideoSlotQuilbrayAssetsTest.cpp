// The Quilbray machine against its stand-in manifest: the manifest reads without errors, lists
// every texture the machine loads and every movie and sound of its own folders that it asks for
// (in a game root without them, each one it asks for is reported missing by its loader), and its
// stand-in movies run at least as long as the frames the features wait for.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/Quilbray/QuilbrayProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const ManifestName = "machines/edition/Quilbray/VideoSlotQuilbray.assets";

std::vector<StandInAssetEntry> ManifestEntries() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    return manifest.Entries();
}

} // namespace

TEST(VideoSlotQuilbrayAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    std::set<std::string> paths;
    const std::vector<StandInAssetEntry> entries = ManifestEntries();
    for (const StandInAssetEntry& entry : entries)
        paths.insert(entry.path);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    // The reel screen's textures by their names, and every image of the machine's texture folder
    // in the manifest was asked for (the manifest holds nothing the machine does not load).
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    int textures = 0;
    for (const StandInAssetEntry& entry : entries) {
        if (entry.path.rfind("Quilbray/", 0) != 0) continue;
        ++textures;
        EXPECT_GT(driver.Draw().GetLoadAttempts(entry.path), 0) << entry.path;
    }
    EXPECT_EQ(textures, 86) << "reel plate, symbols, stones, pay charts, overlays and 45 soldier images";
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Quessaly/Quilbray/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 45) << "the machine's movies, sounds, fonts and hit map were asked for";
}

TEST(VideoSlotQuilbrayAssetsTest, StandInMoviesRunPastTheFramesTheFeaturesWaitFor) {
    std::map<std::string, int> frames;
    for (const StandInAssetEntry& entry : ManifestEntries())
        if (entry.kind == StandInAssetKind::Movie) frames[entry.path] = entry.frames;
    EXPECT_GE(frames["Slots/Quessaly/Quilbray/Gfx/Movies/ReelQuilbrayFX.bik"], 41);
    EXPECT_GE(frames["Slots/Quessaly/Quilbray/Gfx/Movies/QuilbraySwapFlash.bik"], 6);
}
