// The Gallivrin machine against its stand-in manifest: the manifest reads without errors, lists every
// image, movie and sound of the machine's own folders that the machine asks for while it loads (the
// Bonus landing movie is listed once, by Didivizadev's manifest), and the wolf's movie has the frames
// the huff-and-puff waits for (up to frame 75).
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "machines/edition/Gallivrin/GallivrinProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Relative to the source tree: ManifestEntries puts VARNIX_SOURCE_DIR in front to open it.
const std::string ManifestName = "machines/edition/Gallivrin/VideoSlotGallivrin.assets";
// Compared whole with manifest entries and logged paths, so the spelling and case must match both.
const std::string SharedLanding = "Slots/Quessaly/Gallivrin/Gfx/Symbols/BonusLand.bik";

// A failed parse or a reported error marks the running test as failed but does not stop it:
// whatever entries the manifest holds are still returned, and the caller's own checks go on.
std::vector<StandInAssetEntry> ManifestEntries(const std::string& name = ManifestName) {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    return manifest.Entries();
}

// As a set, it makes count() 1 for a listed path, however often it is listed, and 0 for one that
// is not.
std::set<std::string> ManifestPaths() {
    std::set<std::string> paths;
    for (const StandInAssetEntry& entry : ManifestEntries())
        paths.insert(entry.path);
    return paths;
}

} // namespace

TEST(VideoSlotGallivrinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GallivrinProbe>();
    // Loading comes first, since the texture names and the log lines read below are its results.
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    // Counted because a loop over an empty list would check nothing and still pass.
    int loaded = 0;
    for (const std::string& name : m->GetOwnTextureNames()) {
        ++loaded;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_GT(loaded, 130);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // rfind with position 0 matches only at the start of the path, so whatever lies outside
        // the machine's own folder is skipped.
        if (path.rfind("Slots/Quessaly/Gallivrin/", 0) != 0) continue;
        // Counted before the shared movie is skipped, so that movie adds to the total too.
        ++reported;
        if (path == SharedLanding) continue;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 40) << "the machine's movies and sounds were asked for";
    EXPECT_EQ(paths.count(SharedLanding), 0u) << "declared once, in Didivizadev's manifest";
    bool shared = false;
    // Once true, it stays true through the remaining entries. Errors in this second manifest fail
    // the test as well.
    for (const StandInAssetEntry& entry : ManifestEntries("machines/edition/Didivizadev/VideoSlotDidivizadev.assets"))
        shared = shared || entry.path == SharedLanding;
    EXPECT_TRUE(shared);
    // These are looked up by name, whether or not the log mentioned them.
    for (const char* file : {"Slots/Quessaly/Gallivrin/Sounds/GallivrinHammerTrig5.ogg",
                             "Slots/Quessaly/Gallivrin/Sounds/GallivrinSymbolFly5.ogg",
                             "Slots/Quessaly/Gallivrin/Sounds/GallivrinCounterLoop6.ogg",
                             "Slots/Quessaly/Gallivrin/Sounds/GallivrinLargeJackStinger.ogg",
                             "Slots/Quessaly/Gallivrin/Gfx/Symbols/Symbols/Mystery10X.bik"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

TEST(VideoSlotGallivrinAssetsTest, TheWolfsMovieHasAtLeast76Frames) {
    // Without this flag a manifest lacking the movie would skip the frame check and pass.
    bool found = false;
    for (const StandInAssetEntry& entry : ManifestEntries())
        if (entry.path == "Slots/Quessaly/Gallivrin/Gfx/BonusWolf.bik") {
            found = true;
            // Frames count from 0, so reaching frame 75 takes 76 of them.
            EXPECT_GE(entry.frames, 76);
        }
    EXPECT_TRUE(found);
}
