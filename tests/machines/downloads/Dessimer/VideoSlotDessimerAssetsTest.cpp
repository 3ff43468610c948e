// The Dessimer machine's loading against its stand-in manifest and the placeholder skeleton's (which
// lists the art the two share, once) and its sound choices: twenty loading calls reach 100, every
// image of its folder in the two manifests is asked for and every texture, font and sound it names is
// listed, no file is listed twice, the release leaves nothing; the landing sounds of the reel stops,
// the win's symbol sound and the counter.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace DessimerTesting;

namespace {

const std::string ManifestName = "machines/downloads/Dessimer/VideoSlotDessimer.assets";
const std::string PlaceholderManifest = "machines/downloads/Placeholder/VideoSlotPlaceholder.assets";
const std::string TextureRoot = "Downloads08/Dessimer/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Dessimer/";

// The manifest path of a name the machine loads.
std::string RootPath(const std::string& name) {
    if (name.rfind("../../", 0) == 0) return name.substr(6);
    return name.rfind(TextureRoot, 0) == 0 ? StandInFolder + name : name;
}

bool IsImage(const std::string& path) {
    const std::string ext = path.size() > 4 ? path.substr(path.size() - 4) : std::string();
    return (ext == ".png" || ext == ".jpg") && path.find("Fonts/") == std::string::npos;
}

} // namespace

TEST(VideoSlotDessimerAssetsTest, TwentyCallsLoadEverythingTheManifestsListAndNothingElse) {
    const std::set<std::string> own = ManifestPaths(ManifestName);
    const std::set<std::string> shared = ManifestPaths(PlaceholderManifest);
    for (const std::string& path : own)
        EXPECT_EQ(shared.count(path), 0u) << "listed twice: " << path;
    std::set<std::string> paths = own;
    paths.insert(shared.begin(), shared.end());
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";

    // Every image of the machine's folder in the manifests was asked for, but the two stills only the
    // skeleton shows (its own fifth symbol and the first information panel).
    int images = 0;
    for (const std::string& path : paths) {
        if (path.rfind(StandInFolder + TextureRoot, 0) != 0 || !IsImage(path)) continue;
        const std::string name = path.substr(StandInFolder.size());
        if (name == TextureRoot + "Symbols/DaverBlossom00.png" || name == TextureRoot + "Info/Info01.png") continue;
        ++images;
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
    }
    // 12 stills and 190 more frames of the symbols, the plates and the pay charts, the overlays, the
    // logo and five panels, 24 blooms, 88 blossoms, the tag and 39 transition frames.
    EXPECT_EQ(images, 12 + (15 * 8 + 11 + 11 + 35 + 12) + 2 + 3 + 2 + 12 + 5 + 24 + 88 + 1 + 39);
    // Every texture the machine keeps is listed.
    std::vector<std::string> kept = m->GetOwnTextureNames();
    kept.push_back(m->GetReelPlateName());
    for (int s = 0; s < VideoSlotDessimerTables::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    EXPECT_EQ(kept.size(), (3u + 88 + 1 + 24 + 39) + 1 + 12 + 5);
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(5), TextureRoot + "Symbols/TamselBlossom00.png");

    // The font and sounds it asked for and did not find are all listed.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(own.count(path), 1u) << line;
    }
    EXPECT_EQ(own.count(FileRoot + "Gfx/DessimerSlotObj.raw"), 1u);
    EXPECT_EQ(own.count(FileRoot + "Fonts/DessimerXL36x50.fnt"), 1u);
    // The cell texts and the counters are made.
    for (int reel = 0; reel < 5; ++reel)
        for (int cell = 0; cell < 5; ++cell)
            EXPECT_NE(m->GetCellText(reel, cell), nullptr);
    EXPECT_NE(m->GetPlayedCounter(), nullptr);
    EXPECT_NE(m->GetRemainingCounter(), nullptr);
}

TEST(VideoSlotDessimerAssetsTest, EverySampleAndSoundNameIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < VideoSlotDessimerTables::OwnSampleCount; ++i)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/" + VideoSlotDessimerTables::OwnSampleFiles[i]), 1u) << i;
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(RootPath(m->GetSoundName(type))), 1u) << type;
    EXPECT_EQ(m->GetSoundName(1), std::string(VideoSlotDessimer::SoundFolder) + "MarlochLeverPull.ogg");
    m->SetSpinMode(DessimerModeScatterSpins);
    const std::string scatterBonus = m->GetFeatureSymbolSoundName(F);
    m->SetSpinMode(DessimerModeFreeSpins);
    for (const std::string& name : {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
                                    m->GetFeatureSymbolSoundName(F), scatterBonus, m->GetCreditCounter().loopSoundName,
                                    m->GetCreditCounter().endSoundName})
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << name;
    EXPECT_TRUE(m->GetFeatureSymbolSoundName(X).empty());
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 333.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

TEST(VideoSlotDessimerAssetsTest, UnloadingReleasesEveryTextureOfTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetOwnTextureNames().size(), 3u + 88 + 1 + 24 + 39);
    m->UnloadTextures();
    EXPECT_TRUE(m->GetOwnTextureNames().empty());
    m->DestroyControls();
    EXPECT_EQ(m->GetCellText(2, 2), nullptr);
    EXPECT_EQ(m->GetPlayedCounter(), nullptr);
}

// The landing samples as the reels stop one by one: free-spin symbols on reels 1, 2 and 3 play
// landings 1, 2 and 3; one on reel 4 without one on reel 3 plays nothing; a scatter on reel 1 and
// none on reel 3 plays only scatter landing 1; in scatter spins a new wild on reels 2 to 4 plays the
// wild landing once, on reel 1 or 5 nothing.
TEST(VideoSlotDessimerAssetsTest, TheReelStopsSoundTheLandings) {
    namespace T = VideoSlotDessimerTables;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    auto stopAll = [m] {
        m->ClearPlayedSamples();
        for (int reel = 0; reel < 5; ++reel)
            m->PlayReelStopSound(reel);
        return m->GetPlayedSamples();
    };
    DessimerProbe::Window w = QuietWindow();
    w[0][0] = F;
    w[1][1] = F;
    w[2][2] = F;
    m->SetWindow(w);
    EXPECT_EQ(stopAll(), (std::vector<int>{T::SampleFreeSpinLandingFirst, T::SampleFreeSpinLandingFirst + 1,
                                           T::SampleFreeSpinLandingFirst + 2}));
    w = QuietWindow();
    w[0][3] = F;
    w[1][4] = F;
    m->SetWindow(w);
    EXPECT_TRUE(stopAll().empty());
    w = QuietWindow();
    w[1][0] = S;
    w[1][4] = S;
    m->SetWindow(w);
    EXPECT_EQ(stopAll(), std::vector<int>{T::SampleScatterLandingFirst});
    w[2][2] = S;
    m->SetWindow(w);
    EXPECT_EQ(stopAll(), (std::vector<int>{T::SampleScatterLandingFirst, T::SampleScatterLandingFirst + 1,
                                           T::SampleScatterLandingFirst + 2}));
    m->EnterFreeSpins(DessimerModeScatterSpins, 3);
    w = QuietWindow();
    w[0][0] = W;
    w[0][2] = W;
    w[2][2] = W;
    w[1][4] = W;
    m->SetWindow(w);
    EXPECT_EQ(stopAll(), std::vector<int>{T::SampleWildLanding}) << "one on reel 3, none on reels 1 and 5";
    m->SetBetAndLines(1, 20);
    m->RunEvaluation(); // the wilds stay
    EXPECT_TRUE(stopAll().empty()) << "a wild already held";
}

TEST(VideoSlotDessimerAssetsTest, TheWinSoundIsTheLargestSoundedWinsSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    const std::string folder = VideoSlotDessimer::SoundFolder;
    m->SetBetAndLines(1, 20);
    auto soundOf = [m](const std::array<int, 5>& line) {
        m->RunLine(line);
        return m->GetWinSoundName();
    };
    EXPECT_EQ(soundOf({Tiger, Tiger, Tiger, 0, 1}), folder + "DessimerTigerBlossom.ogg");
    EXPECT_EQ(soundOf({0, 0, 0, 1, 2}), folder + "DessimerTulip.ogg");
    EXPECT_EQ(soundOf({1, 1, 1, 1, 1}), "") << "the Sonic blossom has no sound";
    m->ClearWildWinFlag();
    EXPECT_EQ(soundOf({W, W, W, 0, 1}), folder + "DessimerWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({W, W, Tiger, Tiger, 0});
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), folder + "DessimerTigerBlossom.ogg");
    EXPECT_TRUE(m->WildWinFlag()) << "a symbol's win keeps the wild sound";
}
