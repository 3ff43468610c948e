// The Ennisk machine against its stand-in manifest: the manifest reads without errors and lists
// every texture, movie, font and sound of the machine's own folders that the machine asks for while
// it loads and while its fishing bonus opens (the fish movies), and the data file that lists the
// machine as installed.
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ennisk/EnniskProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string ManifestName = "machines/downloads/Ennisk/VideoSlotEnnisk.assets";

} // namespace

TEST(VideoSlotEnniskAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->StartBonusGame();
    // Every image of the machine's texture folder in the manifest was asked for.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind("Downloads/Downloads09/Ennisk/", 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 11 symbols, 3 charts, 2 overlays; the plate overlay; the lure panel, 6 lure
    // highlights, the directions, 2 prompts and 3 end panels.
    EXPECT_EQ(textures, 17 + 1 + 13);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    EXPECT_EQ(m->GetTextureName(0), "Downloads/Downloads09/Ennisk/Gfx/Symbols/Lure4Symbol.00.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads09/Ennisk/Gfx/Payglass3.jpg");
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/Ennisk/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // 10 symbol movies, 12 in-game movies, 2 + 2 + 12 + 5 bonus movies, 9 x 3 fish movies, the
    // sounds.
    EXPECT_GE(reported, 10 + 12 + 21 + 27) << "the movies were asked for";
    for (const char* file : {"Slots/Downloads/Downloads09/Ennisk/Gfx/EnniskSlotObj.raw",
                             "Slots/Downloads/Downloads09/Ennisk/Fonts/BonusFont.png",
                             "Slots/Downloads/Downloads09/Ennisk/Fonts/BonusFontGray.png",
                             "Slots/Downloads/Downloads09/Ennisk/Sounds/EnniskReelStop5.ogg",
                             "Slots/Downloads/Downloads09/Ennisk/Sounds/EnniskCounterLoop5.ogg",
                             "Slots/Downloads/Downloads09/Ennisk/Sounds/InGameBonus/EnniskMusicCue16x.ogg",
                             "Slots/Downloads/Downloads09/Ennisk/Gfx/Bonus/Fish5Catch.bik",
                             "Slots/Downloads/Downloads09/Ennisk/Gfx/Symbols/16XTotalBet.bik"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

// The stand-in catch movies run past the frame the bite waits for.
TEST(VideoSlotEnniskAssetsTest, StandInCatchMoviesAreLongerThanTheBiteWaits) {
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    int catches = 0;
    for (const StandInAssetEntry& entry : manifest.Entries()) {
        if (entry.path.find("Catch.bik") == std::string::npos) continue;
        ++catches;
        EXPECT_GT(entry.frames, VideoSlotEnnisk::CatchFrame) << entry.path;
    }
    EXPECT_EQ(catches, 5);
}
