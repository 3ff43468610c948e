// The Murtisk machine's stand-in manifest: every texture, movie, font and sound the machine asks for
// while loading is listed, and the data file that makes the game library count it as installed.
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Murtisk/MurtiskProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const char* const Manifest = "machines/downloads/Murtisk/VideoSlotMurtisk.assets";

} // namespace

// The check runs one way, from three sources into the manifest: names the machine's getters
// return, paths found in the log after loading, and a short fixed list. A manifest entry that none
// of them names does not fail the test.
TEST(VideoSlotMurtiskAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    // The paths are a set, so a count is 0 or 1 and 1 means the name is listed.
    EXPECT_EQ(paths.count(m->GetReelPlateName()), 1u) << m->GetReelPlateName();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    // Without this floor the loop below would pass on an empty list; at least 281 names are
    // needed.
    EXPECT_GT(m->GetBonusTextureNames().size(), 280u);
    for (const std::string& name : m->GetBonusTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that drops paths outside the machine's own folder.
        if (path.rfind("Slots/Downloads/Downloads08/Murtisk/", 0) != 0) continue;
        // Counts log lines, not distinct files, so a path logged twice adds two.
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Guards against a loop that checked nothing, as when no log line yields a matching path.
    EXPECT_GT(reported, 60) << "the machine's movies and sounds were asked for";
    // These names are checked whatever the getters and the log report.
    for (const char* file : {"Slots/Downloads/Downloads08/Murtisk/Gfx/MurtiskSlotObj.raw",
                             "Slots/Downloads/Downloads08/Murtisk/Gfx/SpeedPour/BottomFont.png",
                             "Slots/Downloads/Downloads08/Murtisk/Gfx/FooFooBonus/FooFooFontGrey.png",
                             "Slots/Downloads/Downloads08/Murtisk/Sounds/Bonus/FooFoo/MurtiskMeter10.ogg",
                             "Slots/Downloads/Downloads08/Murtisk/Sounds/MurtiskStinger.ogg",
                             "Slots/Downloads/Downloads08/Murtisk/Sounds/MurtiskIntro.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
