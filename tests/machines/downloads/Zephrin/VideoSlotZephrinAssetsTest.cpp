// The Zephrin machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100 and makes the bonus panel, fonts, texts and movies; every texture, movie, font
// and sound the machine asks for is listed, with the data file that counts it as installed.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Zephrin/ZephrinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace ZephrinTesting;

namespace {

const std::string ManifestName = "machines/downloads/Zephrin/VideoSlotZephrin.assets";

} // namespace

TEST(VideoSlotZephrinAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<ZephrinProbe>();
}

TEST(VideoSlotZephrinAssetsTest, LoadingMakesTheBonusPanelFontsTextsAndMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasFonts());
    EXPECT_TRUE(m->HasTexts());
    EXPECT_TRUE(m->HasMovies());
    // The wild shows the Voyager's image.
    EXPECT_EQ(m->GetTextureName(Z::SymbolWild), m->GetTextureName(Z::SymbolVoyager));
    EXPECT_EQ(m->GetTextureName(Z::SymbolGrey), "Downloads10/Zephrin/Gfx/Symbols/Grey.jpg");
    EXPECT_EQ(VideoSlotZephrin::BonusTextureNames().size(), 90u);
    EXPECT_EQ(VideoSlotZephrin::PhotoImage(16, 3), "Downloads10/Zephrin/Gfx/Bonus/Photos/Photo17_4.jpg");
    EXPECT_EQ(VideoSlotZephrin::PhotoImage(0, 0), "Downloads10/Zephrin/Gfx/Bonus/Photos/Photo01_1.jpg");
    // The panel takes the bonus's clicks once the bonus opens: a release on the camera takes a photo.
    m->SetBetAndLines(1, 25);
    m->EnterBonus(3);
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    m->PointAtCamera();
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotZephrin::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotZephrin::BonusShutter);
}

TEST(VideoSlotZephrinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, Z::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads10/Zephrin/Gfx/Reelplate.jpg"), 1u);
    for (const std::string& name : VideoSlotZephrin::BonusTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads10/Zephrin/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Zephrin/";
    for (const std::string& file :
         {s + "Gfx/ZephrinSlotObj.raw", s + "Fonts/Font_Small.png", s + "Fonts/Font_Large.png",
          s + "Gfx/Bonus/Spin.bik", s + "Gfx/Bonus/Aperture.bik", s + "Gfx/BonusOverlay.bik",
          s + "Gfx/Symbols/Asteroid.bik", s + "Gfx/Symbols/Voyager.bik", s + "Sounds/ZephrinCounterLoop3.ogg",
          s + "Sounds/ZephrinLargeJackLoop.ogg", s + "Sounds/ZephrinShuttle3.ogg", s + "Sounds/ZephrinScatter.ogg",
          s + "Sounds/ZephrinUfoFound.ogg", s + "Sounds/ZephrinMult5.ogg", s + "Sounds/ZephrinCredits5.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    // Every own sample's file is listed.
    for (int sample = 0; sample < VideoSlotZephrin::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotZephrin::OwnSampleFile(sample)), 1u) << sample;
}
