// The Brontavel machine against its stand-in manifest: the manifest reads without errors, lists
// every texture the reel screen and each room load and every movie and sound the machine asks for,
// and holds the data file that makes the lobby count the machine as installed.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"
#include "machines/downloads/Brontavel/BrontavelProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const char* const ManifestName = "machines/downloads/Brontavel/VideoSlotBrontavel.assets";

// A name as the game spells it, as the manifest lists it (below the game root).
std::string RootPath(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

} // namespace

TEST(VideoSlotBrontavelAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver::Options options;
    options.draw = false;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(1u, paths.count(m->GetTextureName(i))) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(1u, paths.count(m->GetTextureName(i))) << m->GetTextureName(i);
    // Every image of the machine's own folders in the manifest was asked for while loading, or
    // belongs to a room.
    std::set<std::string> roomImages;
    for (int room = 1; room <= 7; ++room)
        for (const std::string& name : VideoSlotBrontavel::RoomImageNames(room)) {
            roomImages.insert(RootPath(name));
            EXPECT_EQ(1u, paths.count(RootPath(name))) << name;
        }
    for (int room = 1; room <= 7; ++room)
        for (const std::string& name : VideoSlotBrontavel::RoomSoundNames(room))
            EXPECT_EQ(1u, paths.count("Slots/Downloads/Downloads09/Brontavel/Sounds/" + name)) << name;
    for (const std::string& path : paths) {
        const bool own = path.rfind("Downloads/Downloads09/Brontavel/", 0) == 0 ||
                         path.rfind("Slots/Downloads/Downloads09/Brontavel/Fonts/", 0) == 0;
        if (!own || (path.find(".png") == std::string::npos && path.find(".jpg") == std::string::npos)) continue;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path) + driver.Draw().GetLoadAttempts("../../" + path), 0) << path;
    }
    // The movies and sounds it asked for and did not find (the test root holds none of them).
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/Brontavel/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(1u, paths.count(path)) << line;
    }
    EXPECT_GT(reported, 15);
    EXPECT_EQ(1u, paths.count("Slots/Downloads/Downloads09/Brontavel/Gfx/BrontavelSlotObj.raw"));
}
