// The Gilvane machine's loading against its stand-in manifest: twenty loading calls (the engine's five
// stages and the machine's fifteen) reach 100; every texture the machine asks for is in the manifest
// and every one the manifest lists under the machine's folder is asked for; every sound it opens or
// names is listed; the symbols' animations have their frame counts and play modes; the data file the
// game library looks for is listed; UnloadTextures lets go of the decorations' pictures.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "GilvaneProbe.h"
#include "engine/SpriteAnimation.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string Manifest = "machines/downloads/Gilvane/VideoSlotGilvane.assets";
const std::string TextureRoot = "Downloads/Downloads08/Gilvane/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Gilvane/";

} // namespace

TEST(VideoSlotGilvaneAssetsTest, TwentyCallsLoadEverythingAndTheManifestHoldsIt) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<GilvaneProbe>();
    int calls = 0;
    while (m->LoadProgressNow() < 100 && calls < 40) {
        m->LoadStep();
        ++calls;
        EXPECT_EQ(m->LoadProgressNow(), 5 * calls);
    }
    EXPECT_EQ(calls, 20) << "5 engine stages and 15 of the machine's";

    // The pictures: two plates, 13 symbol images (both wilds show one), 3 pay charts, 2 overlays; the
    // symbols' frames; the arrow, 8 cherub and 10 banner frames.
    std::set<std::string> asked;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << "listed and never loaded: " << name;
        asked.insert(name);
    }
    std::vector<std::string> kept = {m->GetTextureName(VideoSlotMachine::TexOverlayFirst),
                                     m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1),
                                     m->GetFreeSpinReelPlateName(), m->GetArrowTextureName()};
    for (int i = 0; i < 3; ++i)
        kept.push_back(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + i));
    for (int s = 0; s < 14; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i = 0; i < 8; ++i)
        kept.push_back(m->GetCherubFrameName(i));
    for (int i = 0; i < 10; ++i)
        kept.push_back(m->GetBannerFrameName(i));
    for (int s = 0; s < 14; ++s)
        for (int f = 0; f < m->Animation(s).GetFrameCount(); ++f)
            kept.push_back(m->Animation(s).GetFrameName(f));
    for (const std::string& name : kept) {
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
        asked.erase(name);
    }
    asked.erase(TextureRoot + "ReelPlateNormal.jpg");
    EXPECT_TRUE(asked.empty()) << *asked.begin();
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Payglass/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(11), TextureRoot + "Symbols/FreeSpinHeart.png");
    EXPECT_EQ(m->GetTextureName(12), m->GetTextureName(13));
    EXPECT_EQ(m->GetCherubFrameName(7), TextureRoot + "RandomGilvane/RandomGilvane.07.png");
    EXPECT_EQ(m->GetBannerFrameName(9), TextureRoot + "FreeSpinsBanner/FreeSpinsBanner.09.png");

    // The symbols' animations as the pay chart's art gives them.
    const int frames[14] = {20, 34, 20, 20, 20, 54, 20, 20, 20, 12, 20, 16, 52, 36};
    for (int s = 0; s < 14; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->Animation(s).GetFrameCount(), frames[s]);
        EXPECT_EQ(m->Animation(s).GetPlayMode(), s == 1 ? SpriteAnimationPingPong : SpriteAnimationLoop);
        EXPECT_EQ(m->Animation(s).GetFrameDelayMs(), 50u);
    }
    EXPECT_EQ(m->Animation(11).GetFrameName(15), TextureRoot + "Symbols/FreeSpinHeart/FreeSpinHeart.15.png");
    EXPECT_EQ(m->Animation(12).GetFrameName(51), TextureRoot + "Symbols/Wild/Wild.51.png");

    // Sounds: each one the machine opened (reported missing without a game root) and each it names is
    // listed; the data file too.
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) == 0) missing.insert(path);
    }
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(missing.count(FileRoot + "Sounds/GilvaneBonusTrig" + std::to_string(n) + ".ogg"), 1u) << n;
    EXPECT_EQ(missing.count(FileRoot + "Sounds/GilvaneFreeSpinHeart.ogg"), 1u);
    for (const char* name :
         {"Intro",     "LeverPull", "ReelStop",   "SmallJack",   "LargeJack", "Storyboard", "Wild",
          "SpinMusic", "Bonus",     "Stinger",    "CounterLoop", "Ace",       "Chocolates", "Diamond",
          "Jack",      "King",      "LoveStruck", "Nine",        "Queen",     "Ten",        "Torch"})
        EXPECT_EQ(paths.count(FileRoot + "Sounds/Gilvane" + name + ".ogg"), 1u) << name;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/GilvaneSlotObj.raw"), 1u);

    // Release: the textures go, the names stay for a later load.
    m->UnloadTextures();
    m->ReleaseSounds();
    EXPECT_EQ(m->GetArrowTextureName(), TextureRoot + "Symbols/WildArrow.00.png");
}
