// The Brimmock machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture the machine names is in the manifest
// and asked for, and every one the manifest lists under the machine's texture folder is one of them;
// every movie, font and sound it opens (reported missing in an empty game root), those of the win
// sounds and every stinger tier too, is in the manifest; the data file the game library looks for is
// listed.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "BrimmockProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace BrimmockTesting;

namespace {

const std::string Manifest = "machines/downloads/Brimmock/VideoSlotBrimmock.assets";
const std::string TextureRoot = "Downloads/Downloads09/Brimmock/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Brimmock/";

TEST(VideoSlotBrimmockAssetsTest, TwentyCallsLoadEverythingAndTheManifestHoldsIt) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<BrimmockProbe>();
    int calls = 0;
    while (m->GetLoadProgress() < 100 && calls < 40) {
        m->LoadStep();
        ++calls;
    }
    EXPECT_EQ(calls, 20) << "5 engine stages and 15 of the machine's";

    // Textures: the plate, 13 symbol pictures (both wilds on one), 3 pay charts, 2 overlays, 5 teaser
    // frames and the free game's 9 pictures.
    const std::vector<std::string> own = VideoSlotBrimmock::OwnTextureNames();
    const std::set<std::string> ownSet(own.begin(), own.end());
    EXPECT_EQ(ownSet.size(), 1u + 13u + 3u + 2u + 5u + 9u);
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        if (m->GetTextureName(i).rfind(TextureRoot, 0) == 0) {
            EXPECT_EQ(ownSet.count(m->GetTextureName(i)), 1u);
        }
    }
    for (const std::string& name : ownSet) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) == 0) {
            EXPECT_EQ(ownSet.count(name), 1u) << "listed and never loaded: " << name;
        }
    }

    // The win sounds of every sounded symbol and every stinger tier asked for too.
    m->SetBetAndLines(1, Lines);
    for (const Stops& line : {Stops{0, 0, 0, 1, 1}, Stops{3, 3, 3, 1, 1}, Stops{4, 4, 4, 1, 1}, Stops{6, 6, 6, 1, 1},
                              Stops{10, 10, 10, 1, 1}, Stops{W, W, W, 1, 1}}) {
        m->RunLine(line);
        m->GetWinSoundName();
    }
    for (int64_t ratio : {0, 25, 100}) {
        m->SetPendingWin(ratio * Lines + 1);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& logged : driver.LogLines()) {
        const std::string path = MissingPath(logged);
        if (path.rfind(FileRoot, 0) == 0) missing.insert(path);
    }
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* file :
         {"Fonts/56X90AwardScreenFont.png", "Fonts/28X45MultiplierFont.png", "Fonts/56X90SpecialSymFont.png",
          "Gfx/BaseGame/Symbols/WILDX2.bik", "Gfx/FreeGame/TopShield10FreeSpins.bik",
          "Gfx/BaseGame/Symbols/SpecialRaysLoop.bik", "Sounds/BrimmockWild2X.ogg",
          "Sounds/Bonus/BrimmockShieldTrig5.ogg", "Sounds/Bonus/BrimmockReelShieldMouseOverLoop.ogg",
          "Sounds/BrimmockLargeJackStinger.ogg", "Sounds/BrimmockSmallJackLoop.ogg"})
        EXPECT_EQ(missing.count(FileRoot + file), 1u) << file;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/BrimmockSlotObj.raw"), 1u);
}

} // namespace
