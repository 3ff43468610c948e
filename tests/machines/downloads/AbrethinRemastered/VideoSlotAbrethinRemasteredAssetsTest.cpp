// The Abrethin machine against its stand-in manifest and its loader: the loading runs one stage per frame
// from 25 to 100 and names the reel art, the symbols' and the multipliers' animations and the reel-frame
// overlay; every texture and sound the machine asks for is listed, with the data file that counts it as
// installed; a still Wild shows the x1 image whatever its reel's multiplier.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/AbrethinRemastered/AbrethinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace AbrethinTesting;

namespace {

const std::string ManifestName = "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.assets";
const std::string Gfx = "Downloads08/Abrethin/Gfx/";

} // namespace

TEST(VideoSlotAbrethinRemasteredAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<AbrethinProbe>();
}

TEST(VideoSlotAbrethinRemasteredAssetsTest, LoadingNamesTheArtAndTheAnimations) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetTextureName(Scroll), Gfx + "Symbols/Scroll00.jpg");
    // A still Wild is the x1 image on every reel.
    m->SetMultipliers(2, 3, 2);
    EXPECT_EQ(m->GetTextureName(W), Gfx + "Symbols/Wild1X00.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), Gfx + "Reelplate/LineBetOverlay_Left.png");
    EXPECT_EQ(m->GetOverlayImage(), Gfx + "Reelplate/ReelFramesOverlay.png");
    const int frames[10] = {40, 30, 30, 0, 15, 30, 45, 15, 0, 15};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(m->Animation(s).GetFrameCount(), frames[s]) << "symbol " << s;
    EXPECT_EQ(m->Animation(Woman).GetPlayMode(), SpriteAnimationPingPong);
    EXPECT_EQ(m->Animation(Dragon).GetPlayMode(), SpriteAnimationLoop);
    for (int mult = 1; mult <= 3; ++mult) {
        const SpriteAnimation* animation = m->GetMultiplierAnimation(mult);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->GetFrameCount(), 23);
        EXPECT_EQ(animation->GetPlayMode(), SpriteAnimationPingPong);
        EXPECT_EQ(animation->GetFrameName(22), Gfx + "Symbols/Wild" + std::to_string(mult) + "X22.jpg");
    }
    EXPECT_EQ(m->GetMultiplierAnimation(0), nullptr);
    EXPECT_EQ(m->GetMultiplierAnimation(4), nullptr);
}

TEST(VideoSlotAbrethinRemasteredAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 10, paths);
    EXPECT_EQ(paths.count(Gfx + "Reelplate/Reelplate1024.jpg"), 1u);
    EXPECT_EQ(paths.count(m->GetOverlayImage()), 1u);
    EXPECT_GT(driver.Draw().GetLoadAttempts(m->GetOverlayImage()), 0);
    for (int s = 0; s < 10; ++s)
        for (int f = 0; f < m->Animation(s).GetFrameCount(); ++f)
            EXPECT_EQ(paths.count(m->Animation(s).GetFrameName(f)), 1u) << m->Animation(s).GetFrameName(f);
    for (int mult = 1; mult <= 3; ++mult)
        for (int f = 0; f < 23; ++f)
            EXPECT_EQ(paths.count(m->GetMultiplierAnimation(mult)->GetFrameName(f)), 1u) << mult << " " << f;
    // Every sound the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads08/Abrethin/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 3) << "the wild sounds were asked for";
    const std::string s = "Slots/Downloads/Downloads08/Abrethin/";
    for (const std::string& file :
         {s + "Gfx/AbrethinSlotObj.raw", s + "Sounds/ABNWild1.ogg", s + "Sounds/ABNWild2.ogg", s + "Sounds/ABNWild3.ogg",
          s + "Sounds/ABNIntro.ogg", s + "Sounds/ABNLeverPull.ogg", s + "Sounds/ABNReelStop.ogg",
          s + "Sounds/ABNSmallJack.ogg", s + "Sounds/ABNLargeJack.ogg", s + "Sounds/ABNStoryboard.ogg",
          s + "Sounds/ABNCounterLoop.ogg", s + "Sounds/ABNStinger.ogg", s + "Sounds/ABNCaligraphy.ogg",
          s + "Sounds/ABNDragon.ogg", s + "Sounds/ABNGreatWall.ogg", s + "Sounds/ABNSushi.ogg", s + "Sounds/ABNTiger.ogg",
          s + "Sounds/ABNWave.ogg", s + "Sounds/ABNWoman.ogg", s + "Sounds/ABNScatter.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
