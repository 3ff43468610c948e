// The Quillon machine against its stand-in manifest: the manifest reads without errors, lists every
// image, movie and font the machine asks for while it loads, and holds the data file at the place
// where the game library looks for the machine of game 235.
#include "app/GameLibraryTables.h"
#include "machines/downloads/Quillon/QuillonProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Both tests turn this manifest into a set of paths and look up strings obtained elsewhere: the
// first uses names the loaded machine reports and paths taken from its log, the second a path
// assembled from the game table. In a set, a count of 1 means listed and 0 means absent, so a path
// listed twice would not show here.
const std::string ManifestName = "machines/downloads/Quillon/VideoSlotQuillon.assets";

} // namespace

TEST(VideoSlotQuillonAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    int loaded = 0;
    for (const std::string& name : m->GetOwnTextureNames()) {
        ++loaded;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // A floor of 40, not an exact count: further textures pass, while an empty or shortened list
    // fails instead of skipping the loop's checks unnoticed.
    EXPECT_GE(loaded, 19 + 10 + 5 + 6);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // rfind with position 0 matches only at the start, so this keeps paths under the machine's
        // own folder and passes over other log lines, including those that yield an empty path.
        if (path.rfind("Slots/Downloads/Downloads10/Quillon/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 12) << "the machine's movies and fonts were asked for";
    for (const char* file :
         {"Slots/Downloads/Downloads10/Quillon/Gfx/Bonuses/ATMBonus/ATMBonusPanelUp.bik",
          "Slots/Downloads/Downloads10/Quillon/Gfx/BaseGame/Logo1.bik",
          "Slots/Downloads/Downloads10/Quillon/Fonts/18X27TravelFunds.png",
          "Slots/Downloads/Downloads10/Quillon/Gfx/Bonuses/PassportBonus/41X58PassportBonusGray.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Quillon/Gfx/BaseGame/Symbols/Luggage.bik"), 0u)
        << "Luggage has no movie";
}

TEST(VideoSlotQuillonAssetsTest, TheDataFileStandsWhereTheLibraryLooksForGame235) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    // Without this flag, a table with no row for 235 would pass with nothing checked.
    bool found = false;
    for (const auto& row : GameLibraryTables::DownloadGames) {
        if (row.gameId != 235) continue;
        found = true;
        // machineFolder serves twice, as directory and as file name prefix: Downloads10 and
        // Quillon give Downloads10/Quillon/Gfx/QuillonSlotObj.raw.
        const std::string path = std::string("Slots/Downloads/") + row.packFolder + "/" + row.machineFolder + "/Gfx/" +
                                 row.machineFolder + "SlotObj.raw";
        EXPECT_EQ(path, "Slots/Downloads/Downloads10/Quillon/Gfx/QuillonSlotObj.raw");
        EXPECT_EQ(paths.count(path), 1u);
    }
    EXPECT_TRUE(found);
}
