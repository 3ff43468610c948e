// The Orthelm machine against its stand-in manifest: every image, movie, font and sound of the
// machine's folders that the loaded machine asks for is one the stand-in tool makes, the movies
// waited for are long enough, and the data file the game library looks for is made.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Orthelm/OrthelmProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const char* const ManifestName = "machines/downloads/Orthelm/VideoSlotOrthelm.assets";

// A search with rfind from position 0 can match only at the very start, so this is a prefix test.
// A path that holds the folder name further along, or an empty one, gives false.
bool IsOrthelms(const std::string& path) {
    return path.rfind("RizuzivivIvarezo/Orthelm/", 0) == 0 || path.rfind("Slots/RizuzivivIvarezo/Orthelm/", 0) == 0;
}

} // namespace

TEST(VideoSlotOrthelmAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    // In a set count() is 0 or 1, so each check against 1u below is a plain membership test.
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    int reported = 0;
    // The log is read after Load(), because the requests to compare are the ones loading left
    // there. Paths outside the machine's two folders are skipped, not failed.
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (!IsOrthelms(path)) continue;
        // Counts log lines, not distinct paths: a file reported twice adds two.
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Keeps the loop from passing on nothing: with no matching log line, no path would have been
    // compared. At least 41 are needed.
    EXPECT_GT(reported, 40) << "the machine's movies, fonts and sounds were asked for";
    // These paths are looked up directly, whether or not the log named them.
    for (const char* file : {"Slots/RizuzivivIvarezo/Orthelm/Gfx/OrthelmSlotObj.raw",
                             "Slots/RizuzivivIvarezo/Orthelm/Sounds/Bonus/StatueBonus/OrthelmFindKey.ogg",
                             "Slots/RizuzivivIvarezo/Orthelm/Sounds/Bonus/MummyBonus/OrthelmPotCrack3.ogg",
                             "Slots/RizuzivivIvarezo/Orthelm/Sounds/Bonus/StatueBonus/OrthelmTileCrack2.ogg",
                             "Slots/RizuzivivIvarezo/Orthelm/Sounds/Bonus/OrthelmCredits4.ogg",
                             "RizuzivivIvarezo/Orthelm/Gfx/Bonus2/Anim/MummyAnim00142.png",
                             "RizuzivivIvarezo/Orthelm/Gfx/Bonus1/Anim/Key60.png",
                             "RizuzivivIvarezo/Orthelm/Gfx/Reelplate/WildOverlay/WildOverlay59.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

TEST(VideoSlotOrthelmAssetsTest, TheWildMoviesHoldTheFramesTheFeatureWaitsFor) {
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    int found = 0;
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path == "Slots/RizuzivivIvarezo/Orthelm/Gfx/Symbols/Wild/WildTrigger1.bik" ||
            entry.path == "Slots/RizuzivivIvarezo/Orthelm/Gfx/Symbols/Wild/WildTrigger2.bik") {
            ++found;
            // Strictly greater: with frames counted from 0, a movie of N frames ends at N - 1.
            // Both movies are held to the same wait frame.
            EXPECT_GT(entry.frames, VideoSlotOrthelm::WildMovie1WaitFrame) << entry.path;
        }
    // A movie absent from the manifest would skip the frame check unnoticed; here it leaves 1 and
    // fails, and a doubled entry gives 3.
    EXPECT_EQ(found, 2);
}
