// The Fobrinet machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture the machine asks for, every sound,
// movie and font it opens (the files it reports missing in an empty game root), the counter sounds of
// every stinger tier, and the data file the game library looks for are listed; the sound names and
// the release leave nothing pointing at what was freed.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "FobrinetProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string Manifest = "machines/downloads/Fobrinet/VideoSlotFobrinet.assets";
const std::string TextureRoot = "Downloads09/Fobrinet/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Fobrinet/";

bool IsFobrinets(const std::string& path) {
    return path.rfind(TextureRoot, 0) == 0 || path.rfind(FileRoot, 0) == 0;
}

} // namespace

TEST(VideoSlotFobrinetLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<FobrinetProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";

    // Every image of the machine's folder in the manifest was asked for, and every one it keeps is
    // listed: the plate, 12 symbols, 3 pay charts and 2 overlays.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    EXPECT_EQ(textures, 1 + 12 + 3 + 2);
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsFobrinets(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 12 + 3 + 2) << "symbols, pay charts and line-bet overlays";
    EXPECT_EQ(m->GetTextureName(0), "Downloads09/Fobrinet/Gfx/Symbols/Barrel.00.png");
    EXPECT_EQ(m->GetTextureName(11), "Downloads09/Fobrinet/Gfx/Symbols/Scatter.00.png");
    EXPECT_EQ(paths.count("Downloads09/Fobrinet/Gfx/Reelplate.jpg"), 1u);

    // Every stinger tier's sounds, and the sounds of a wild reel and a reveal.
    m->SetBetAndLines(1, 20);
    for (int64_t ratio : {0, 25, 100}) {
        m->SetPendingWin(ratio * 20);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsFobrinets(path)) missing.insert(path);
    }
    // 11 symbol movies, the laser and wild reel movies, the font, the 13 samples and the counter's.
    EXPECT_GE(missing.size(), 11u + 2 + 1 + 13 + 2);
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* movie : {"Scatter", "ReelWild.1", "Barrel", "Wild"})
        EXPECT_EQ(missing.count(FileRoot + "Gfx/Symbols/" + movie + ".bik"), 1u) << movie;
    EXPECT_EQ(missing.count(FileRoot + "Fonts/ScatterFont.png"), 1u);
    // Every name the sound operations give is listed.
    std::vector<std::string> names = {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
                                      m->GetFeatureSymbolSoundName(1)};
    for (int type = 0; type < 3; ++type)
        names.push_back(m->GetSoundName(type));
    for (const char* s : {"Barrel", "Bust", "CatFly", "CatPhone", "CatSignal", "Fobrinet", "Pow", "Reer", "Robodog",
                          "Stinger", "CounterLoop1", "CounterLoop2", "CounterLoop3", "SmallJackLoop",
                          "SmallJackStinger", "LargeJackLoop", "LargeJackStinger"})
        names.push_back(std::string("../../") + FileRoot + "Sounds/Fobrinet" + s + ".ogg");
    for (const std::string& name : names) {
        ASSERT_EQ(name.rfind("../../", 0), 0u) << name;
        EXPECT_EQ(paths.count(name.substr(6)), 1u) << name;
    }
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(11), "");
    // The data file the library looks for.
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Fobrinet/Gfx/FobrinetSlotObj.raw"), 1u);

    // The release: the cell images let go of the texts and movies before they go.
    m->DestroyControls();
    EXPECT_EQ(m->GetLaserMovie(), nullptr);
    EXPECT_EQ(m->GetWildReelMovie(), nullptr);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->GetWildReelImage(r).GetBinkVideo(), nullptr);
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(m->GetMultiplierText(r, row), nullptr);
            EXPECT_EQ(m->GetMultiplierImage(r, row).GetTextArea(), nullptr);
            EXPECT_EQ(m->GetScatterImage(r, row).GetBinkVideo(), nullptr);
        }
    }
}
