// The Strevan machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture the machine asks for, and every
// font, movie and sound it opens (reported missing in an empty game root), is in the manifest; the
// counters' fonts come from the title folder ("../../Slots/..."), as every other file of the machine;
// the data file the game library looks for is listed.
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "StrevanProbe.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string Manifest = "machines/downloads/Strevan/VideoSlotStrevan.assets";
const std::string TextureRoot = "Downloads09/Strevan/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Strevan/";

} // namespace

TEST(VideoSlotStrevanAssetsTest, TwentyCallsLoadEverythingAndTheManifestHoldsIt) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<StrevanProbe>();
    int calls = 0;
    while (m->LoadProgressNow() < 100 && calls < 40) {
        m->LoadStep();
        ++calls;
        EXPECT_EQ(m->LoadProgressNow(), 5 * calls);
    }
    EXPECT_EQ(calls, 20) << "5 engine stages and 15 of the machine's";

    // Textures: the plate, 13 symbols (both wilds on one picture), 3 pay charts, 2 overlays and the
    // feature's 7 pictures, each asked for and each in the manifest.
    std::set<std::string> own;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i)
        if (m->GetTextureName(i).rfind(TextureRoot, 0) == 0) own.insert(m->GetTextureName(i));
    EXPECT_EQ(own.size(), 12u + 3u + 2u);
    own.insert(TextureRoot + "Gfx/Reelplate.jpg");
    for (const std::string& name : m->GetFeatureImageNames())
        own.insert(name);
    EXPECT_EQ(own.size(), 12u + 3u + 2u + 1u + 7u);
    for (const std::string& name : own) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    for (const std::string& name : paths)
        if (name.rfind(TextureRoot, 0) == 0) {
            EXPECT_EQ(own.count(name), 1u) << "listed and never loaded: " << name;
        }

    // Every sound of every stinger tier and win sound asked for too.
    m->SetBetAndLines(1, 20);
    for (int64_t ratio : {0, 0, 0, 0, 25, 100}) {
        m->SetPendingWinForTest(ratio * 20);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) == 0) missing.insert(path);
    }
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* file :
         {"Fonts/Font_Small.png", "Fonts/Font_Large.png", "Gfx/HatSpin.bik", "Gfx/BonusOverlay.bik",
          "Gfx/Symbols/Wild1x.bik", "Gfx/Symbols/Wild2x.bik", "Sounds/StrevanMouseOver.ogg",
          "Sounds/StrevanWildLand5.ogg", "Sounds/StrevanCounterLoop3.ogg", "Sounds/StrevanLargeJackLoop.ogg"})
        EXPECT_EQ(missing.count(FileRoot + file), 1u) << file;
    // The two counter fonts lie beside every other file of the machine.
    EXPECT_EQ(VideoSlotStrevan::SmallFontPath(), "../../" + FileRoot + "Fonts/Font_Small.png");
    EXPECT_EQ(VideoSlotStrevan::LargeFontPath(), "../../" + FileRoot + "Fonts/Font_Large.png");
    // The sounds the machine names but opens only when they play.
    for (const char* name :
         {"StrevanIntnro", "StrevanBoot", "StrevanStrevan", "StrevanHat", "StrevanHorse", "StrevanRodeo",
          "StrevanScatter", "StrevanSheep", "StrevanWild1x", "StrevanWild2x", "StrevanBonus", "StrevanStoryboard",
          "StrevanSpinMusic", "StrevanReelStop5", "StrevanLeverPull5"})
        EXPECT_EQ(paths.count(FileRoot + "Sounds/" + name + ".ogg"), 1u) << name;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/StrevanSlotObj.raw"), 1u);

    // What the stages made: ten symbol movies (none for Cactus, Horseshoe and Skull), the hat and
    // thirty landing movies under their texture names, the pick panel, the fonts.
    for (int s = 0; s < 13; ++s)
        EXPECT_EQ(m->Animation(s).IsVideo(), s != 2 && s != 6 && s != 10) << s;
    ASSERT_NE(m->HatMovie(), nullptr);
    EXPECT_EQ(m->HatMovie()->GetTextureName(), "STREVAN_spinninghat_Bink");
    for (int i = 0; i < VideoSlotStrevan::LandingMovieCount; ++i) {
        ASSERT_NE(m->LandingMovie(i), nullptr);
        EXPECT_EQ(m->LandingMovie(i)->GetTextureName(), "BONUS_LANDBINK" + std::to_string(i));
    }
    auto* panel = dynamic_cast<VarnixUserInputHandler*>(m->PickPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "OnReelsBonusInputPanel");
    EXPECT_NE(m->SmallFont(), nullptr);
    EXPECT_NE(m->LargeFont(), nullptr);
    // Release leaves nothing behind.
    m->DestroyControls();
    EXPECT_EQ(m->HatMovie(), nullptr);
    EXPECT_EQ(m->LandingMovie(0), nullptr);
    EXPECT_EQ(m->SmallFont(), nullptr);
}
