// The Ferrowick machine's loading: one stage a frame to 100, and its stand-in manifest against what it
// loads: the reel art, every bonus picture, movie and sound, every picture of the manifest loaded by the
// time the machine is ready, and the bonus pictures unloaded with the machine's textures.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ferrowick/FerrowickProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace FerrowickTesting;

TEST(VideoSlotFerrowickLoadingTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<FerrowickProbe>();
}

TEST(VideoSlotFerrowickLoadingTest, TheManifestListsTheReelArtAndEveryBonusPictureMovieAndSound) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 13, paths);
    const std::string gfx = "Downloads/Downloads09/Ferrowick/Gfx/";
    EXPECT_EQ(paths.count(gfx + "FerrowickReelPlate.jpg"), 1u);
    EXPECT_EQ(paths.count(gfx + "LineBetOverlayLEFT.png"), 1u);
    EXPECT_EQ(paths.count(gfx + "Symbols/Marshmallow.00.png"), 1u);
    EXPECT_EQ(VideoSlotFerrowick::BonusTextureNames().size(), 44u);
    for (const std::string& name : VideoSlotFerrowick::BonusTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    EXPECT_EQ(paths.count(VideoSlotFerrowick::BonusImage("EndBox.png")), 1u);
    for (int sample = 0; sample < VideoSlotFerrowick::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(ManifestSpelling(VideoSlotFerrowick::OwnSampleFile(sample))), 1u) << sample;
    for (const char* movie :
         {"Jump1.bik", "Jump2Out.bik", "Jump3IN.bik", "RaccoonGameOver.bik", "Run.bik", "SkunkGameOver.bik", "X.bik"})
        EXPECT_EQ(paths.count(ManifestSpelling(std::string(VideoSlotFerrowick::BonusMovieFolder) + movie)), 1u)
            << movie;
    for (const char* symbol : {"Backpack", "Bonus", "HotDogBonus", "Wild"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Ferrowick/Gfx/Symbols/") + symbol + ".bik"), 1u)
            << symbol;
    for (const std::string& sound : {m->GetSoundName(0), m->GetSoundName(1), m->GetSoundName(3), m->GetSoundName(4),
                                     m->GetReelSpinLoopName(), m->GetWildWinSoundName()})
        EXPECT_EQ(paths.count(ManifestSpelling(sound)), 1u) << sound;
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(
            paths.count("Slots/Downloads/Downloads09/Ferrowick/Sounds/FerrowickReelStop" + std::to_string(n) + ".ogg"),
            1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Ferrowick/Sounds/Bonus/FerrowickTrashCanBonusMusic.ogg"), 1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Ferrowick/Gfx/FerrowickSlotObj.raw"), 1u);
}

// Every picture of the manifest is loaded once the machine is ready (the fonts' sheets aside), and the
// bonus pictures go with the machine's textures.
TEST(VideoSlotFerrowickLoadingTest, EveryPictureOfTheManifestIsLoadedAndTheBonusOnesUnloaded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FerrowickProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    for (const std::string& path : ManifestPaths(Manifest)) {
        const bool image = path.find(".png") != std::string::npos || path.find(".jpg") != std::string::npos;
        if (!image || path.find("/Fonts/") != std::string::npos) continue;
        const std::string name = path.rfind("Slots/", 0) == 0 ? "../../" + path : path;
        EXPECT_TRUE(driver.Draw().TextureExists(name)) << name;
    }
    m->UnloadTextures();
    for (const std::string& name : VideoSlotFerrowick::BonusTextureNames())
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
}
