// The Farrowind machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture the manifest lists under the
// machine's texture folders is asked for, and the reel art the machine names is among them; every
// movie, font and sound it opens (reported missing in an empty game root), the win sounds and every
// stinger tier too, is in the manifest; the data file the game library looks for is listed.
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace FarrowindTesting;

namespace {

const std::string Manifest = "machines/downloads/Farrowind/VideoSlotFarrowind.assets";
const std::string FileRoot = "Slots/Downloads/Downloads10/Farrowind/";

TEST(VideoSlotFarrowindAssetsTest, TwentyCallsLoadEverythingAndTheManifestHoldsIt) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<FarrowindProbe>();
    int calls = 0;
    while (m->GetLoadProgress() < 100 && calls < 40) {
        m->LoadStep();
        ++calls;
    }
    EXPECT_EQ(calls, 20) << "5 engine stages and 15 of the machine's";
    FiveReelVideoChecks::ExpectReelArtListed(*m, 21, paths);
    // Every picture of the manifest is loaded by the machine.
    for (const std::string& name : paths) {
        if (name.rfind(VideoSlotFarrowindTables::ImageFolder, 0) == 0 ||
            name.rfind(VideoSlotFarrowindTables::WarningFolder, 0) == 0) {
            EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << "listed and never loaded: " << name;
        }
    }
    // The win sounds of every sounded symbol and every stinger tier are asked for too.
    m->SetBetAndLines(1, Lines);
    for (int s = 0; s <= 8; ++s) {
        m->RunLine({s, s, s, s, s});
        m->GetWinSoundName();
    }
    for (int64_t ratio : {0, 25, 100}) {
        m->SetPendingWin(ratio * Lines + 1);
        m->PlayWinStinger();
    }
    for (int type = 0; type < 3; ++type)
        m->GetSoundName(type);
    std::set<std::string> missing;
    for (const std::string& logged : driver.LogLines()) {
        const std::string path = MissingPath(logged);
        if (path.rfind(FileRoot, 0) == 0) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 40u);
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* file :
         {"Fonts/24X43SymMeterFont.png", "Fonts/53X73TransitionFont.png", "Gfx/FreeGame/TransVolcano.bik",
          "Gfx/FreeGame/MagmaMeterLava.bik", "Gfx/FreeGame/Symbols/FreeTribalnecklace.bik",
          "Sounds/ZelkVolcanoLoop.ogg", "Sounds/ZelkLargeJackStinger.ogg", "Sounds/ZelkSmallJackLoop.ogg"})
        EXPECT_EQ(missing.count(FileRoot + file), 1u) << file;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/FarrowindSlotObj.raw"), 1u);
}

} // namespace
