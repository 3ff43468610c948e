// The Plimsover machine against its stand-in manifests: they read without errors and list every texture
// the machine loads (its own manifest, the shared blank) and every sound and movie of its own folder
// it asks for (in a game root without them, each one it asks for is reported missing by its loader).
#include "machines/edition/Plimsover/PlimsoverProbe.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(PlimsoverAssetsTest, TheManifestsListEverythingTheMachineLoads) {
    std::set<std::string> paths;
    AddManifestPaths("machines/edition/Plimsover/MechanicalSlotPlimsover.assets", paths);
    AddManifestPaths("machines/shared/MechanicalSlotBlanks.assets", paths);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    driver.Start<PlimsoverProbe>();
    ASSERT_TRUE(driver.Load());
    int textures = 0;
    for (const std::string& line : driver.Draw().GetLogLines()) {
        if (line.find("Plimsover/") == std::string::npos && line.find("MechanicalSlotBlanks/") == std::string::npos)
            continue;
        ++textures;
        bool listed = false;
        for (const std::string& path : paths)
            if (line.find("'" + path + "'") != std::string::npos || line.find(" " + path + " ") != std::string::npos ||
                line.find(path + ":") != std::string::npos)
                listed = true;
        EXPECT_TRUE(listed) << line;
    }
    EXPECT_GT(textures, 15) << "the machine's textures were asked for";
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Quessaly/Plimsover/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 2) << "the machine's sounds were asked for";
}
