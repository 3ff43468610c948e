// The Callisvane machine against its stand-in manifest: every texture the loaded machine names and
// every movie, font and sound of its folders it asks for is one the stand-in tool makes, the data
// file the game library looks for is made and the loading runs one stage a frame. Drawn frames of
// both bonus screens and of the heart stay within the manifest too.
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Callisvane/CallisvaneProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <string>

using namespace CallisvaneTesting;

namespace {

const char* const ManifestName = "machines/downloads/Callisvane/VideoSlotCallisvane.assets";

bool IsCallisvanes(const std::string& path) {
    return path.find("Downloads09/CALLISVANE/") != std::string::npos ||
           path.find("Downloads09/Callisvane/") != std::string::npos;
}

} // namespace

TEST(VideoSlotCallisvaneAssetsTest, TheManifestListsEverythingTheMachineLoadsAndDraws) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    const std::vector<std::string> bonusTextures = m->BonusTextureNames();
    EXPECT_EQ(bonusTextures.size(), 16u + 7u + 21u + 3u + 38u + 31u + 31u + 64u + 12u);
    for (const std::string& name : bonusTextures) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
    }
    EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2)), 1u);
    // Both bonus screens and the heart drawn for a while.
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->ShowStops(QuietStops);
    m->EnterBonus(VideoSlotCallisvane::BonusRaven, 0);
    driver.Frame(30);
    m->PointAt(RavenContinueX, RavenContinueY);
    m->Release();
    driver.Frame(60);
    m->SetBonusState(VideoSlotCallisvane::RavenEnd);
    m->Release();
    ASSERT_TRUE(driver.WaitForIdle());
    m->EnterBonus(VideoSlotCallisvane::BonusPit, 0);
    driver.Frame(260);
    m->SetBonusState(VideoSlotCallisvane::PitEnd);
    m->Release();
    ASSERT_TRUE(driver.WaitForIdle());
    m->SetWindow(
        {std::array<int, 5>{7, 9, 8, 11, 10}, std::array<int, 5>{9, 8, 7, 9, 9}, std::array<int, 5>{8, 11, 9, 8, 7}});
    m->EnterHeart();
    driver.Frame(100);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (!IsCallisvanes(path)) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 60) << "the machine's movies, fonts and sounds were asked for";
    for (const char* file : {"Slots/Downloads/Downloads09/Callisvane/Gfx/CallisvaneSlotObj.raw",
                             "Slots/Downloads/Downloads09/CALLISVANE/Gfx/BaseGame/Symbols/BonusRaven.bik",
                             "Slots/Downloads/Downloads09/CALLISVANE/Gfx/BaseGame/Symbols/BonusPit.bik",
                             "Slots/Downloads/Downloads09/CALLISVANE/Sounds/CallisvaneReelStop5.ogg",
                             "Slots/Downloads/Downloads09/CALLISVANE/Sounds/CallisvaneLargeJackStinger.ogg",
                             "Slots/Downloads/Downloads09/CALLISVANE/Sounds/CallisvaneFallofUsher.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

TEST(VideoSlotCallisvaneAssetsTest, TheLoadingRunsOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<CallisvaneProbe>();
}
