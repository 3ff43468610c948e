// The Ravolet machine against its stand-in manifest: every texture of the machine's folder that the
// loaded machine asks for is one the stand-in tool makes, and so is the data file the game library
// looks for.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ravolet/RavoletProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(VideoSlotRavoletAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Ravolet/VideoSlotRavolet.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetTextureName(0), "Downloads/Downloads08/Ravolet/Gfx/Symbols/Ace.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst),
              "Downloads/Downloads08/Ravolet/Gfx/Payglass/Payglass01.jpg");
    for (int i = 0; i < VideoSlotRavoletTables::SymbolCount; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Ravolet/Gfx/ReelPlate.jpg"), 1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Ravolet/Gfx/RavoletSlotObj.raw"), 1u);
}
