// The Harrowel machine's loading against its stand-in manifest: twenty loading calls (the engine's five
// stages and the machine's fifteen) reach 100; every texture the machine asks for is loaded and listed
// and everything listed under its textures is asked for; every movie, font and sound it opens (reported
// missing in an empty game root) and every sound it names is listed; the data file the game library
// looks for is listed.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "HarrowelProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace HarrowelTesting;

TEST(VideoSlotHarrowelAssetsTest, TwentyCallsLoadEverythingAndTheManifestHoldsIt) {
    const std::string textureRoot = "Downloads/Downloads09/Harrowel/Gfx/";
    const std::string fileRoot = "Slots/Downloads/Downloads09/Harrowel/";
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Harrowel/VideoSlotHarrowel.assets");
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<HarrowelProbe>();
    int calls = 0;
    while (m->GetLoadProgress() < 100 && calls < 40) {
        m->LoadStep();
        ++calls;
        EXPECT_EQ(m->GetLoadProgress(), 5 * calls);
    }
    EXPECT_EQ(calls, 20) << "5 engine stages and 15 of the machine's";
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100) << "loaded stays loaded";

    EXPECT_EQ(m->GetTextureName(1), textureRoot + "Symbols/SymbolGreen.png");
    EXPECT_EQ(m->GetTextureName(3), textureRoot + "Symbols/SymbolGreen.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3), textureRoot + "Payglass/Payglass4.jpg");
    std::set<std::string> own;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i)
        if (m->GetTextureName(i).rfind(textureRoot, 0) == 0) own.insert(m->GetTextureName(i));
    EXPECT_EQ(own.size(), 12u + 4u + 2u) << "12 symbol pictures, 4 pay charts, 2 overlays";
    own.insert(textureRoot + "Reelplate.jpg");
    for (const std::string& name : m->GetOwnTextureNames())
        own.insert(name);
    for (const std::string& name : own) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    for (const std::string& name : paths)
        if (name.rfind(textureRoot, 0) == 0) {
            EXPECT_EQ(own.count(name), 1u) << "listed and never loaded: " << name;
        }

    // Movies, fonts and samples opened in the empty root are reported missing: each is listed.
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(fileRoot, 0) == 0) missing.insert(path);
    }
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* file : {"Gfx/Symbols/SymbolGreenPar.bik", "Gfx/Bonus/PuttForDough/putt4.bik",
                             "Fonts/GolfBallPickFont.png", "Sounds/Bonus/HoleInOne/HarrowelHIO.ogg"})
        EXPECT_EQ(missing.count(fileRoot + file), 1u) << file;
    // The sounds it names.
    std::set<std::string> named;
    for (int type = 0; type < 5; ++type)
        named.insert(m->GetSoundName(type));
    named.insert(m->GetReelSpinLoopName());
    named.insert(m->GetWildWinSoundName());
    named.insert(m->GetFeatureSymbolSoundName(Jodd));
    for (const char* sound :
         {"HarrowelSymbolCart.ogg", "HarrowelScatter.ogg", "HarrowelStinger.ogg", "HarrowelCounterLoop.ogg",
          "HarrowelSmallJackStinger.ogg", "HarrowelLargeJackStinger.ogg"})
        named.insert("../../" + fileRoot + "Sounds/" + sound);
    for (int i = 0; i < VideoSlotHarrowel::SampleBankSize; ++i)
        named.insert("../../" + fileRoot + "Sounds/" + VideoSlotHarrowel::OwnSampleName(i));
    for (const std::string& file : named)
        EXPECT_EQ(paths.count(file.substr(6)), 1u) << file;
    EXPECT_EQ(paths.count(fileRoot + "Gfx/HarrowelSlotObj.raw"), 1u);
}
