// The Beldrossa machine against its stand-in manifest: every picture of its texture table and of its
// turkey shoot, every sound and movie the loaded machine opens (the files it reports missing in an
// empty game root), the counter sounds of every stinger tier, and the data file that makes the lobby
// count the machine as installed.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "BeldrossaProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string BeldrossaManifest = "machines/downloads/Beldrossa/VideoSlotBeldrossa.assets";

bool IsBeldrossas(const std::string& path) {
    return path.rfind("Downloads09/Beldrossa/", 0) == 0 || path.rfind("Slots/Downloads/Downloads09/Beldrossa/", 0) == 0;
}

} // namespace

TEST(VideoSlotBeldrossaAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(BeldrossaManifest);
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<BeldrossaProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsBeldrossas(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 12 + 3 + 2) << "symbols, pay charts and line-bet overlays";
    EXPECT_EQ(paths.count("Downloads09/Beldrossa/Gfx/Reelplate.jpg"), 1u);
    EXPECT_EQ(m->GetShootTextureNames().size(), 21u + 2u + 90u + 5u + 90u + 1u);
    for (const std::string& name : m->GetShootTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    // Every stinger tier's sounds.
    m->SetBetAndLines(1, 20);
    for (int64_t ratio : {0, 25, 100}) {
        m->SetPendingWinForTest(ratio * 20);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsBeldrossas(path)) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 60u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* name :
         {"QWDIntro", "QWDLeverPull", "QWDReelStop", "QWDStoryboard", "QWDBonus", "QWDAxe", "QWDCabin", "QWDChief",
          "QWDHat", "QWDPlymouthRock", "QWDScatter", "QWDStove", "QWDWildNormal1", "QWDWildNormal2", "QWDWildNormal3"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Beldrossa/Sounds/") + name + ".ogg"), 1u)
            << name;
    for (const char* font : {"BonusFont", "ChickenCountNumbers"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Beldrossa/Fonts/") + font + ".png"), 1u) << font;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Beldrossa/Gfx/BeldrossaSlotObj.raw"), 1u);
}
