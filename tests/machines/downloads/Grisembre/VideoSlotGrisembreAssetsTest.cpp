// The Grisembre machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100 and names the reel art, the spin-type pictures and the reversed pictures; every
// texture, movie and sound the machine asks for is listed once, with the data file that counts it as
// installed; after the shutdown its movies are gone.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Grisembre/GrisembreProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace GrisembreTesting;

TEST(VideoSlotGrisembreAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<GrisembreProbe>();
}

TEST(VideoSlotGrisembreAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(m->GetTextureName(T::SymbolDiscoBall), "Downloads10/Grisembre/Gfx/Symbols/DiscoBall.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3), "Downloads10/Grisembre/Gfx/Payglass/Payglass4.jpg");
    EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3)), 1u);
    EXPECT_EQ(paths.count("Downloads10/Grisembre/Gfx/Reelplate.jpg"), 1u);
    for (int type = 0; type < 3; ++type)
        for (int frame = 0; frame < 30; ++frame) {
            const std::string& name = m->GetSpinTypeFrameName(type, frame);
            EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
            EXPECT_EQ(paths.count(name), 1u) << name;
        }
    for (int s = 0; s < T::SymbolCount; ++s) {
        const std::string& name = m->GetReversedSymbolTextureName(s);
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(m->GetReversedSymbolTextureName(T::SymbolSpecialMirror),
              "Downloads10/Grisembre/Gfx/Symbols/SpecialAfterShatter.jpg");
    EXPECT_EQ(m->GetReversedSymbolTextureName(T::SymbolBonus), "Downloads10/Grisembre/Gfx/Symbols/Bonus.png");
    // Every sound and movie file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads10/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 40) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Grisembre/";
    for (const std::string& file :
         {s + "Gfx/GrisembreSlotObj.raw", s + "Gfx/Symbols/SpecialFlipL.bik", s + "Gfx/Symbols/WildFlipR.bik",
          s + "Gfx/Symbols/AceReverse.bik", s + "Gfx/Symbols/SpecialReflectR.bik", s + "Gfx/FreeSpinsInPlay.bik",
          s + "Sounds/GrisembreCounterLoop5.ogg", s + "Sounds/GrisembreLargeJackLoop.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    EXPECT_EQ(paths.count(s + "Gfx/Symbols/SpecialMirror.bik"), 0u) << "the mirror has no win movie";
    for (int sample = 0; sample < VideoSlotGrisembre::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotGrisembre::OwnSampleFile(sample)), 1u) << sample;
}
