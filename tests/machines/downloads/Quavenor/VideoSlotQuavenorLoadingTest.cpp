// The Quavenor machine's loading against its stand-in manifest: the loading calls reach 100 through the
// engine's stages and the machine's (25 to 65 by fives, then 70, 72, ... 98, 100); every texture of the
// machine's folder in the manifest was asked for and every texture the machine keeps is listed; each font
// and sound it asked for and did not find is listed; the data file is there; the symbol animations have
// their frame counts; the two input panels are made, named and pass only the bonus panel's clicks on; the
// release leaves nothing loaded of the machine's own.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace QuavenorTesting;

namespace {

const std::string ManifestName = "machines/downloads/Quavenor/VideoSlotQuavenor.assets";
const std::string TextureRoot = "Downloads/Downloads07/Quavenor/";
const std::string FileRoot = "Slots/Downloads/Downloads07/Quavenor/";

std::string RootPath(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

} // namespace

TEST(VideoSlotQuavenorLoadingTest, TheStagesLoadEverythingTheManifestListsAndNothingElse) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 60) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    EXPECT_EQ(progress, (std::vector<int>{5,  10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 72,
                                          74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98, 100}));
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100);

    // Every image of the machine's texture folder in the manifest was asked for while loading.
    int images = 0;
    for (const std::string& path : paths) {
        if (path.rfind(TextureRoot, 0) != 0) continue;
        ++images;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path), 0) << path;
    }
    EXPECT_GT(images, 600);
    // Every texture the machine keeps is in the manifest.
    std::vector<std::string> kept = m->GetOwnTextureNames();
    kept.push_back(m->GetReelPlateName());
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Gfx/Symbols/Announcer/Announcer.00.png");
    EXPECT_EQ(m->GetTextureName(6), TextureRoot + "Gfx/Symbols/ChickenFeed.png");

    // The fonts and sounds it asked for and did not find are all in the manifest.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 3 + 26) << "the three fonts and the sample bank";
    EXPECT_EQ(paths.count(FileRoot + "Gfx/QuavenorSlotObj.raw"), 1u);

    const int frames[T::SymbolCount] = {15, 30, 30, 23, 20, 10, 0, 0, 0, 30, 20, 30, 41};
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_EQ(m->AnimationFrames(s), frames[s]) << s;
}

// The sounds the machine names as it plays (the announcer's lines, the fighters', the win sounds, the
// engine's cues) are all in the manifest.
TEST(VideoSlotQuavenorLoadingTest, TheSoundsNamedInPlayAreListed) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    std::vector<std::string> names;
    for (int type = 0; type < 5; ++type)
        names.push_back(m->GetSoundName(type));
    names.push_back(m->GetReelSpinLoopName());
    names.push_back(m->GetWildWinSoundName());
    names.push_back(m->GetFeatureSymbolSoundName(T::SymbolBonus));
    names.push_back(m->GetFeatureSymbolSoundName(T::SymbolInGameTrigger));
    for (const std::string& name : names)
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << name;
    EXPECT_EQ(m->GetSoundName(5), "");
    int listed = 0;
    for (const std::string& path : paths)
        listed += path.find("/Sounds/FightingBonus/Announcer/") != std::string::npos;
    EXPECT_EQ(listed, 31);
}

TEST(VideoSlotQuavenorLoadingTest, TheTwoPanelsAreNamedAndOnlyTheBonusPanelsClicksCount) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->ShowStops({5, 5, 5, 0, 0});
    m->EnterBonusRound();
    m->ClickAt(300.0f, 530.0f, VideoSlotQuavenor::OnReelsInputName);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotQuavenor::BonusRoundCoinChoice);
    GUIEvent event;
    event.controlName = VideoSlotQuavenor::BonusInputName;
    event.eventCode = GUIEventLeftReleased;
    SetMousePosition(300.0f / 800.0f, 530.0f / 600.0f);
    VideoSlotQuavenor::OnBonusPanelEventCallback(m, event);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotQuavenor::BonusRoundCoinFlip);
    EXPECT_EQ(m->GetCoinCall(), 1);
}

TEST(VideoSlotQuavenorLoadingTest, UnloadingReleasesEveryTextureOfTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    const std::vector<std::string> own = m->GetOwnTextureNames();
    ASSERT_FALSE(own.empty());
    m->UnloadTextures();
    EXPECT_TRUE(m->GetOwnTextureNames().empty());
    for (const std::string& name : own)
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
}
