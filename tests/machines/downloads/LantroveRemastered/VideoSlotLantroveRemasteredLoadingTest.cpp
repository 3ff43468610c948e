// The Lantrove machine's loading: one stage a frame to 100, and its stand-in manifest against what it
// loads: the reel art, every card frame of the bonus round's animations, and every picture of the
// manifest loaded by the time the machine is ready.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace LantroveRemasteredTesting;
using L = VideoSlotLantroveRemastered;

namespace {

const char* const LantroveManifest = "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.assets";

// A texture name as the game asks for it, as the manifest spells it (under the game root).
std::string ManifestSpelling(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

} // namespace

TEST(VideoSlotLantroveRemasteredLoadingTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<LantroveRemasteredProbe>();
}

TEST(VideoSlotLantroveRemasteredLoadingTest, TheManifestListsTheReelArtAndEveryCardFrame) {
    const std::set<std::string> paths = ManifestPaths(LantroveManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 11, paths);
    for (int face = 0; face < 8; ++face) {
        for (int step = 0; step < 35; ++step)
            EXPECT_EQ(paths.count(ManifestSpelling(L::FlipFrame(face, step))), 1u) << face << " " << step;
        for (int step = 0; step < 79; ++step) {
            EXPECT_EQ(paths.count(ManifestSpelling(L::DissolveFrame(face, step, false))), 1u) << face << " " << step;
            EXPECT_EQ(paths.count(ManifestSpelling(L::DissolveFrame(face, step, true))), 1u) << face << " " << step;
        }
    }
}

// Every picture of the manifest is loaded once the machine is ready (the font's sheet aside).
TEST(VideoSlotLantroveRemasteredLoadingTest, EveryPictureOfTheManifestIsLoaded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    driver.Start<LantroveRemasteredProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    for (const std::string& path : ManifestPaths(LantroveManifest)) {
        const bool image = path.find(".png") != std::string::npos || path.find(".jpg") != std::string::npos;
        if (!image || path.find("/Fonts/") != std::string::npos) continue;
        const std::string name = path.rfind("Slots/", 0) == 0 ? "../../" + path : path;
        EXPECT_TRUE(driver.Draw().TextureExists(name)) << name;
    }
}
