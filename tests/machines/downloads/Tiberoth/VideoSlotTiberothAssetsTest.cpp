// The Tiberoth machine's loading and its stand-in manifest: one stage a frame to 100, the manifest
// read without errors listing every texture, movie, font sheet and sound of the machine's own
// folders that it asks for while it loads and plays both features, and the data file that makes the
// lobby list it as installed.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Tiberoth/TiberothProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace TiberothTesting;

namespace {

const std::string ManifestName = "machines/downloads/Tiberoth/VideoSlotTiberoth.assets";

std::set<std::string> TiberothManifestPaths() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    std::set<std::string> paths;
    for (const StandInAssetEntry& entry : manifest.Entries())
        paths.insert(entry.path);
    return paths;
}

} // namespace

TEST(VideoSlotTiberothAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<TiberothProbe>();
}

// Loaded, then a spin that starts both features (three Bonus symbols on line 9, the snowball bonus
// on reel 5), each played through: everything asked for of the machine's folders is in the manifest.
TEST(VideoSlotTiberothAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = TiberothManifestPaths();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TiberothProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 11, paths);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Tiberoth/Gfx/ReelPlateBG.jpg"), 1u);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Tiberoth/Gfx/Logo1.png"), 1u);
    EXPECT_GT(m->GetOwnTextureNames().size(), 40u);
    for (const std::string& name : m->GetOwnTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->QueueStops({2, 46, 53, 21, 18});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == VideoSlotTiberoth::FightChoosingPile; }));
    ASSERT_TRUE(m->ClickPile(0));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == VideoSlotTiberoth::FightWaitingForStart; }));
    ASSERT_TRUE(m->ClickAnywhere());
    ASSERT_TRUE(FramesUntil(driver, [&] {
        return m->FightState() == VideoSlotTiberoth::FightChoosingBox ||
               m->FightState() == VideoSlotTiberoth::FightLost;
    }));
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads08/Tiberoth/", 0) != 0 &&
            path.rfind("Downloads/Downloads08/Tiberoth/", 0) != 0)
            continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 100) << "the machine's movies, fonts and sounds were asked for";
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Tiberoth/Gfx/TiberothSlotObj.raw"), 1u);
}
