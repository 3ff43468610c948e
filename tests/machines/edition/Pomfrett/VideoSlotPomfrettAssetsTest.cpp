// The Pomfrett machine against its stand-in manifest: the manifest reads without errors, lists every
// image, movie and sound of the machine's own folders that the machine asks for while it loads, and
// the caught wolf's movie has the frames its loops wait for (up to frame 60).
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "machines/edition/Pomfrett/PomfrettProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string ManifestName = "machines/edition/Pomfrett/VideoSlotPomfrett.assets";

// Parses the manifest afresh on each call. Parse errors are recorded as non-fatal failures, so the
// entries are still returned and the calling test goes on to check them.
std::vector<StandInAssetEntry> ManifestEntries() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    return manifest.Entries();
}

// Being a set, it folds repeated paths into one, so a count of 1 in the checks below means listed
// at least once.
std::set<std::string> ManifestPaths() {
    std::set<std::string> paths;
    for (const StandInAssetEntry& entry : ManifestEntries())
        paths.insert(entry.path);
    return paths;
}

} // namespace

TEST(VideoSlotPomfrettAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    // These slots are spelled out by hand, so a texture added at another index has to be added
    // here too; the feature textures below follow FeatureTextureCount by themselves.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i = 0; i < VideoSlotPomfrett::FeatureTextureCount; ++i)
        EXPECT_EQ(paths.count(m->GetFeatureTextureName(i)), 1u) << i << " " << m->GetFeatureTextureName(i);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // With position 0, rfind is a starts-with test: paths outside the machine's own folder are
        // neither checked nor counted.
        if (path.rfind("Slots/Quessaly/Pomfrett/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this floor the loop above would pass with nothing checked if the log held no
    // matching line. Lines are counted, not distinct paths, and at least 61 are needed.
    EXPECT_GT(reported, 60) << "the machine's movies and sounds were asked for";
    // Named outright, these are checked whether or not the log mentions them; the logo's path
    // lacks the "Slots/Quessaly/" prefix, so the loop above would skip it.
    for (const char* file : {"Slots/Quessaly/Pomfrett/Fonts/BonusFont.png", "Pomfrett/Gfx/Logo1.png",
                             "Slots/Quessaly/Pomfrett/Sounds/FreeSpins/PomfrettPopUp6.ogg",
                             "Slots/Quessaly/Pomfrett/Sounds/Pickem/PomfrettSheedogBell3.ogg",
                             "Slots/Quessaly/Pomfrett/Sounds/Pickem/PomfrettWolfCaught3.ogg",
                             "Slots/Quessaly/Pomfrett/Sounds/FreeSpins/PomfrettCostumeFly5.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

TEST(VideoSlotPomfrettAssetsTest, TheCaughtWolfsMovieHasAtLeast61Frames) {
    bool found = false;
    for (const StandInAssetEntry& entry : ManifestEntries())
        if (entry.path == "Slots/Quessaly/Pomfrett/Gfx/Bonus/WolfGetCaught.bik") {
            found = true;
            // Frames count from 0, so reaching frame 60 takes 61 of them.
            EXPECT_GE(entry.frames, 61);
        }
    // A renamed or dropped entry would otherwise leave the frame check unrun and the test passing.
    EXPECT_TRUE(found);
}
