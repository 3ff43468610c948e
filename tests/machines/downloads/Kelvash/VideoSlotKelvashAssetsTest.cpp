// The Kelvash machine against its stand-in manifest: every picture of its texture table and of its
// own images, every sound and movie the loaded machine opens (the files it reports missing in an
// empty game root), the counter sounds of every stinger tier, and the data file that makes the
// lobby count the machine as installed.
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"

#include "KelvashProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string Manifest = "machines/downloads/Kelvash/VideoSlotKelvash.assets";

bool IsKelvashs(const std::string& path) {
    return path.rfind("Downloads/Downloads09/Kelvash/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads09/Kelvash/", 0) == 0;
}

} // namespace

TEST(VideoSlotKelvashAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<KelvashProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsKelvashs(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 13 + 2 + 2) << "symbols, pay charts and line-bet overlays";
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    EXPECT_EQ(paths.count(m->GetReelShadowName()), 1u);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(paths.count(m->GetAddedSpinsImage(n)), 1u) << n;
    for (const char* teaser : {"WildTeaser1.png", "ScatterBonusTeaser1.png", "FreeTeaser1.png", "FreeTeaser2.png"})
        EXPECT_EQ(paths.count(std::string("Downloads/Downloads09/Kelvash/Gfx/") + teaser), 1u) << teaser;
    // Every stinger tier's sounds.
    m->SetBetAndLines(1, 20);
    for (int64_t ratio : {0, 5, 10, 15, 20, 25, 100}) {
        m->SetPendingWinForTest(ratio * 20);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsKelvashs(path)) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 30u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* name : {"PelmoraWild", "PelmoraBinochs", "PelmoraElephant", "PelmoraLion", "PelmoraLogo",
                             "PelmoraRhino", "PelmoraSpinMusic", "PelmoraBonus"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Kelvash/Sounds/") + name + ".ogg"), 1u) << name;
    // The data file the library looks for.
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Kelvash/Gfx/KelvashSlotObj.raw"), 1u);
}
