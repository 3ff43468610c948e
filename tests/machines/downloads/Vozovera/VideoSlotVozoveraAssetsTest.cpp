// The Vozovera machine against its stand-in manifest: every image, movie, font and sound of the
// machine's folders that the loaded machine asks for is one the stand-in tool makes, every texture of
// the manifest is loaded, the data file the game library looks for is made, and the loading takes one
// stage a frame.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Vozovera/VozoveraProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const char* const VozoveraManifest = "machines/downloads/Vozovera/VideoSlotVozovera.assets";

bool IsVozoverasFile(const std::string& path) {
    return path.rfind("Downloads08/Vozovera/", 0) == 0 || path.rfind("Slots/Downloads/Downloads08/Vozovera/", 0) == 0;
}

} // namespace

TEST(VideoSlotVozoveraAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(VozoveraManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetLoadProgress(), 100);
    for (int i = 0; i < VideoSlotVozoveraTables::SymbolCount; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    int textures = 0;
    for (const std::string& path : paths) {
        if (path.rfind("Downloads08/Vozovera/", 0) != 0) continue;
        ++textures;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path), 0) << path;
    }
    // 11 symbols, 3 pages, 2 overlays, 2 cases, 2 vines, 8 pop-up and 11 patch pictures, 8 dust,
    // 252 idle, 120 hover and 159 open frames.
    EXPECT_EQ(textures, 578);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (!IsVozoverasFile(path)) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 40) << "the machine's movies, fonts and sounds were asked for";
    for (const char* file : {"Slots/Downloads/Downloads08/Vozovera/Gfx/VozoveraSlotObj.raw",
                             "Slots/Downloads/Downloads08/Vozovera/Fonts/MultiplierFont.png",
                             "Slots/Downloads/Downloads08/Vozovera/Fonts/AMOUNTFONT.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

TEST(VideoSlotVozoveraAssetsTest, LoadingTakesOneStagePerFrame) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<VozoveraProbe>();
}

TEST(VideoSlotVozoveraAssetsTest, OpenFramesOfTheFirstNineLooksEndOnPictureTwelve) {
    EXPECT_EQ(VideoSlotVozovera::OpenFrameName(0, 13), VideoSlotVozovera::OpenFrameName(0, 12));
    EXPECT_EQ(VideoSlotVozovera::OpenFrameName(8, 13),
              "Downloads08/Vozovera/Gfx/BonusRound/Pumpkins/PumpkinSelect/Pumpkin9Select.12.png");
    EXPECT_EQ(VideoSlotVozovera::OpenFrameName(9, 13),
              "Downloads08/Vozovera/Gfx/BonusRound/Pumpkins/PumpkinSelect/Pumpkin10Select.13.png");
    EXPECT_EQ(VideoSlotVozovera::IdleFrameName(11, 20),
              "Downloads08/Vozovera/Gfx/BonusRound/Pumpkins/PumpkinIdles/Pumpkin12Idle.20.png");
}
