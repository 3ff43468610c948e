// The Calloquin machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100 and makes the on-reels handler (named, input off); every texture, symbol frame
// and sound the machine asks for is listed once, with the data file that counts it as installed; a
// second release of the sounds does nothing.
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/CalloquinRemastered/CalloquinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace CalloquinTesting;

namespace {

const std::string ManifestName = "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.assets";

} // namespace

TEST(VideoSlotCalloquinRemasteredAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<CalloquinProbe>();
}

TEST(VideoSlotCalloquinRemasteredAssetsTest, LoadingMakesTheOnReelsHandlerAndNamesTheArt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_FALSE(m->IsOnReelsInputEnabled());
    EXPECT_EQ(m->GetTextureName(Cs), "Downloads08/Calloquin/Gfx/Symbols/Case00.png");
    EXPECT_EQ(m->GetTextureName(Cam), "Downloads08/Calloquin/Gfx/Symbols/Camera.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), "Downloads08/Calloquin/Gfx/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst),
              "Downloads08/Calloquin/Gfx/LineBetOverlay_left.png");
}

TEST(VideoSlotCalloquinRemasteredAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CalloquinProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    for (const std::string& name : VideoSlotCalloquinRemastered::OwnTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every symbol frame: Camera00..14, Case00..29, ..., Scatter01..43.
    const int frames[11] = {15, 30, 11, 15, 15, 15, 15, 16, 16, 31, 43};
    for (int s = 0; s < 11; ++s)
        for (int i = 0; i < frames[s]; ++i) {
            const int number = (s == S ? 1 : 0) + i;
            const std::string frame = "Downloads08/Calloquin/Gfx/Symbols/" + std::string(T::SymbolNames[s]) +
                                      (number < 10 ? "0" : "") + std::to_string(number) + ".png";
            EXPECT_EQ(paths.count(frame), 1u) << frame;
        }
    // Every sound the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads08/Calloquin/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 7) << "the run's music and run sounds were asked for";
    const std::string s = "Slots/Downloads/Downloads08/Calloquin/";
    for (const std::string& file : {s + "Gfx/CalloquinSlotObj.raw", s + "Sounds/Bonus/CalloquinBonusMusic.ogg",
                                    s + "Sounds/Bonus/CalloquinSpyGirlRun3.ogg", s + "Sounds/CalloquinStinger.ogg",
                                    s + "Sounds/CalloquinCounterLoop.ogg", s + "Sounds/CalloquinQueen.ogg"})
        EXPECT_EQ(paths.count(file), file.find("Queen") == std::string::npos ? 1u : 0u) << file;
    m->ReleaseSounds();
    m->ReleaseSounds();
}
