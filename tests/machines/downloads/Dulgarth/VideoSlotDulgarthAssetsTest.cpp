// The Dulgarth machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100, and every texture, movie, font and sound the machine asks for is listed,
// with the data file the game library looks for; the stand-in press movies are long enough to be
// judged at their frame 28.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "machines/downloads/Dulgarth/DulgarthProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotDulgarthTables;

namespace {

const std::string ManifestName = "machines/downloads/Dulgarth/VideoSlotDulgarth.assets";

} // namespace

TEST(VideoSlotDulgarthAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<DulgarthProbe>();
}

TEST(VideoSlotDulgarthAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string gfx = "Downloads09/Dulgarth/Gfx/";
    for (int i = 0; i < T::SymbolCount; ++i) {
        EXPECT_EQ(m->GetTextureName(i), gfx + "Symbols/" + T::SymbolNames[i] + ".png");
    }
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), gfx + "Payglass/Payglass3.jpg");
    std::vector<std::string> names = {gfx + "Reelplate.jpg"};
    for (const char* picture :
         {"BonusBack.jpg", "BonusPrompt1.jpg", "BonusPrompt2.jpg", "BonusPrompt3.jpg", "BonusPromptBack.jpg",
          "ContestantDefault.jpg", "Genius.jpg", "Hammer.png", "HammerSwing.png", "LookAtA.jpg", "LookAtB.jpg",
          "LookAtC.jpg", "LookAtD.jpg", "dulgarthEnd.png", "lightL/lightL01.png", "lightL/lightL15.png",
          "lightR/lightR01.png", "lightR/lightR15.png"})
        names.push_back(gfx + "Bonus/" + picture);
    for (const std::string& name : names) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/Dulgarth/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 25) << "the machine's sounds and movies were asked for";
    for (const char* file : {"Slots/Downloads/Downloads09/Dulgarth/Gfx/DulgarthSlotObj.raw",
                             "Slots/Downloads/Downloads09/Dulgarth/Sounds/DulgarthCounterLoop3.ogg",
                             "Slots/Downloads/Downloads09/Dulgarth/Sounds/DulgarthLargeJackLoop.ogg",
                             "Slots/Downloads/Downloads09/Dulgarth/Sounds/DulgarthSmallJackStinger.ogg",
                             "Slots/Downloads/Downloads09/Dulgarth/Sounds/DulgarthContestant.ogg",
                             "Slots/Downloads/Downloads09/Dulgarth/Sounds/DulgarthMartianVoice.ogg",
                             "Slots/Downloads/Downloads09/Dulgarth/Gfx/Bonus/GeniusToNormal.bik",
                             "Slots/Downloads/Downloads09/Dulgarth/Fonts/ComicSans20pt.ini"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

// A press movie is judged at its frame 28 and a genius movie at its frame 4: the stand-ins run past
// them.
TEST(VideoSlotDulgarthAssetsTest, StandInAnswerMoviesRunPastTheirJudgingFrames) {
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    int checked = 0;
    for (const StandInAssetEntry& entry : manifest.Entries()) {
        const bool press = entry.path.find("/ButtonPress") != std::string::npos;
        const bool genius = entry.path.find("/Genius") != std::string::npos &&
                            entry.path.find(".bik") != std::string::npos &&
                            entry.path.find("ToNormal") == std::string::npos;
        if (!press && !genius) continue;
        ++checked;
        EXPECT_GE(entry.frames, press ? 29 : 5) << entry.path;
    }
    EXPECT_EQ(checked, 8);
}
