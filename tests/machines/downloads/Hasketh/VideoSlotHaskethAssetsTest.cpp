// The Hasketh machine against its stand-in manifest: every picture of its texture table and of its
// own images, every sound and movie the loaded machine opens (the files it reports missing in an
// empty game root), the counter sounds of every stinger tier, and the data file that makes the
// lobby count the machine as installed.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include "HaskethProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string HaskethManifest = "machines/downloads/Hasketh/VideoSlotHasketh.assets";

bool IsHaskeths(const std::string& path) {
    return path.rfind("Downloads/Downloads09/Hasketh/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads09/Hasketh/", 0) == 0;
}

} // namespace

TEST(VideoSlotHaskethAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(HaskethManifest);
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsHaskeths(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 11 + 3 + 2) << "symbols, pay charts and line-bet overlays";
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    EXPECT_EQ(paths.count("Downloads/Downloads09/Hasketh/Gfx/Reelplate.jpg"), 1u);
    for (int n = 0; n < 23; ++n) {
        const std::string frame =
            "Downloads/Downloads09/Hasketh/Gfx/Symbols/Wild/Wild." + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png";
        EXPECT_EQ(paths.count(frame), 1u) << frame;
    }
    // Every stinger tier's sounds.
    m->SetBetAndLines(1, 25);
    for (int64_t ratio : {0, 25, 100}) {
        m->SetPendingWinForTest(ratio * 25);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsHaskeths(path)) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 20u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* name : {"QWDDrink", "QWDFish", "QWDFlower", "QWDOoga", "QWDScatter", "QWDSpinMusic",
                             "QWDStoryboard", "QWDIntro", "QWDLeverPull", "QWDReelStop"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Hasketh/Sounds/") + name + ".ogg"), 1u) << name;
    for (const char* movie : {"Drink", "Fish", "Flowers", "Island", "Ooga", "Scatter", "WildTiki"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Hasketh/Gfx/Symbols/") + movie + ".bik"), 1u)
            << movie;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Hasketh/Gfx/HaskethSlotObj.raw"), 1u);
}
