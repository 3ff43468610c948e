// The Tharkell machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture the machine asks for (the reel art,
// the symbols' frames, the round plates, the wild reel's 30 frames, the overlay's 45, the banners) is
// loaded and listed, and everything listed under the machine's textures is asked for; every sound and
// the font it opens (reported missing in an empty game root) is listed; the data file the game
// library looks for is listed.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "TharkellProbe.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string Manifest = "machines/downloads/Tharkell/VideoSlotTharkell.assets";
const std::string TextureRoot = "Downloads/Downloads08/Tharkell/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Tharkell/";

// The symbols' frame animations as the pay charts' artist named them: prefix, first, count, suffix.
struct Frames {
    const char* prefix;
    int first;
    int count;
    const char* suffix;
};
const Frames SymbolFrames[] = {{"Bronto", 0, 45, ".png"},  {"Dimetro", 0, 30, ".jpg"}, {"Nest", 0, 16, ".jpg"},
                               {"Ptero", 0, 45, ".jpg"},   {"Raptor", 1, 7, ".png"},   {"Special", 0, 30, ".jpg"},
                               {"Stego", 0, 45, ".jpg"},   {"Trike", 0, 45, ".png"},   {"Wild", 1, 44, ".png"},
                               {"WildSkel", 1, 44, ".png"}};

} // namespace

TEST(VideoSlotTharkellAssetsTest, TwentyCallsLoadEverythingAndTheManifestHoldsIt) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<TharkellProbe>();
    int calls = 0;
    while (m->LoadProgressNow() < 100 && calls < 40) {
        m->LoadStep();
        ++calls;
        EXPECT_EQ(m->LoadProgressNow(), 5 * calls);
    }
    EXPECT_EQ(calls, 20) << "5 engine stages and 15 of the machine's";
    m->LoadStep();
    EXPECT_EQ(m->LoadProgressNow(), 100) << "loaded stays loaded";

    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Symbols/Bronto00.png");
    EXPECT_EQ(m->GetTextureName(18), TextureRoot + "Symbols/WildSkel00.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst), TextureRoot + "Payglasses/Payglass1.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), TextureRoot + "ReelPlate/20LineLeftSkittles.png");
    EXPECT_EQ(m->GetBonusReelPlateName(1), TextureRoot + "Reelplate/ReelplateBonus2.jpg");
    EXPECT_EQ(m->GetWildReelFrameName(29), TextureRoot + "Symbols/Bonus2Wild29.png");
    EXPECT_EQ(m->GetSpecialOverlayFrameName(44), TextureRoot + "Symbols/SpecialOverlay44.png");
    EXPECT_EQ(m->GetKindBannerName(2), TextureRoot + "MultipliersIncrease.png");
    EXPECT_EQ(m->GetFreeSpinBannerName(), TextureRoot + "FreeSpinBonus.png");

    // Textures: the plate, 19 symbols, 3 pay charts, 2 overlays, the frames of ten animations, 3
    // round plates, 30 wild-reel frames, 45 overlay frames and 4 banners.
    std::set<std::string> own;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i)
        if (m->GetTextureName(i).rfind(TextureRoot, 0) == 0) own.insert(m->GetTextureName(i));
    EXPECT_EQ(own.size(), 19u + 3u + 2u);
    own.insert(TextureRoot + "Reelplate/Reelplate.jpg");
    for (const Frames& f : SymbolFrames)
        for (int i = f.first; i < f.first + f.count; ++i)
            own.insert(TextureRoot + "Symbols/" + f.prefix + FormatTwoDigits(i) + f.suffix);
    for (int kind = 0; kind < 3; ++kind) {
        own.insert(m->GetBonusReelPlateName(kind));
        own.insert(m->GetKindBannerName(kind));
    }
    for (int j = 0; j < 30; ++j)
        own.insert(m->GetWildReelFrameName(j));
    for (int i = 0; i < 45; ++i)
        own.insert(m->GetSpecialOverlayFrameName(i));
    own.insert(m->GetFreeSpinBannerName());
    for (const std::string& name : own) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    for (const std::string& name : paths)
        if (name.rfind(TextureRoot, 0) == 0) {
            EXPECT_EQ(own.count(name), 1u) << "listed and never loaded: " << name;
        }

    // Every sound the machine names, and the font, reported missing in the empty root, is listed.
    for (int type = 0; type < 5; ++type)
        for (int i = 0; i < 12; ++i)
            m->GetSoundName(type);
    m->ResetCreditCounter();
    std::set<std::string> named;
    for (int i = 0; i < 30; ++i) {
        named.insert(m->GetSoundName(SlotSoundReelStop));
        named.insert(m->GetWildWinSoundName());
    }
    for (const char* sound :
         {"TharkellBrontosaurus.ogg", "TharkellDimetrodon.ogg", "TharkellNest.ogg", "TharkellPtero.ogg",
          "TharkellRaptor.ogg", "TharkellStegosaurus.ogg", "TharkellTricerotops.ogg", "TharkellStinger.ogg",
          "TharkellCounterLoop.ogg", "TharkellSpinMusic.ogg", "TharkellStoryboard.ogg", "TharkellIntro.ogg",
          "TharkellLeverPull.ogg", "TharkellSmallJack.ogg", "TharkellLargeJack.ogg"})
        named.insert("../../" + FileRoot + "Sounds/" + sound);
    EXPECT_EQ(named.count("../../" + FileRoot + "Sounds/TharkellReelStop3.ogg"), 1u);
    EXPECT_EQ(named.count("../../" + FileRoot + "Sounds/TharkellWild2.ogg"), 1u);
    for (const std::string& file : named)
        EXPECT_EQ(paths.count(file.substr(6)), 1u) << file;
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) == 0) missing.insert(path);
    }
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* file : {"Fonts/NumberFont.png", "Sounds/TharkellBonusTrig4.ogg", "Sounds/TharkellVolcanoTrig.ogg",
                             "Sounds/TharkellSpecialOverlay.ogg", "Sounds/TharkellReelSlowDown.ogg"})
        EXPECT_EQ(missing.count(FileRoot + file), 1u) << file;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/TharkellSlotObj.raw"), 1u);
}
