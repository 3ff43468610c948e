// The Yarrowin machine's loading: twenty loading calls (the engine's five stages and the machine's
// fifteen) reach 100 with every texture, font and movie asked for listed in the stand-in manifest,
// the manifest holds the data file the game library looks for, the two input panels are made and
// named, and DestroyControls leaves no text area, font or movie behind.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotYarrowinTables;

namespace {

const std::string ManifestName = "machines/downloads/Yarrowin/VideoSlotYarrowin.assets";
const std::string TextureRoot = "Downloads/Downloads09/Yarrowin/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Yarrowin/";

} // namespace

TEST(VideoSlotYarrowinLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100);

    // Every image of the machine's texture folder in the manifest was asked for, and every one the
    // machine keeps is in the manifest.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 3 pay charts, 2 overlays, 12 symbols; the plate of the climb, 10 backpacks, 10 camps,
    // the marker, 9 pop-ups (one file serves two), the tray; 5 geode images.
    EXPECT_EQ(textures, 18 + 1 + 10 + 10 + 1 + 9 + 1 + 5);
    std::vector<std::string> kept = m->FeatureTextures();
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int page = 0; page < 3; ++page)
        kept.push_back(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + page));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(T::SymbolGeode), TextureRoot + "Gfx/Symbols/Geode/Geode.jpg");

    // Fonts and movies: each file the machine asked for (and, without a game root of stand-ins,
    // reported missing) is in the manifest.
    std::map<std::string, int> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0 || path.rfind(FileRoot + "Sounds/", 0) == 0) continue;
        ++reported[path];
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // 8 symbol movies, 3 fonts, the geode fill.
    EXPECT_EQ(reported.size(), 8u + 3u + 1u);
    for (const char* file : {"Fonts/Font_Backpacks.png", "Fonts/Font_Total.png", "Gfx/Symbols/Wild/Wild.bik",
                             "Gfx/Symbols/Geode/RockFill.bik", "Gfx/Symbols/Scatter/ScatterAnim.bik"})
        EXPECT_EQ(reported.count(FileRoot + file), 1u) << file;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/YarrowinSlotObj.raw"), 1u);

    // What the stages made: the symbol movies, fonts, 41 text areas and the fill movie.
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_EQ(m->Animation(s).IsVideo(), T::SymbolMovies[s] != nullptr) << s;
    EXPECT_TRUE(m->FontsLoaded());
    EXPECT_TRUE(m->FillMovieMade());
    const auto texts = m->TextAreas();
    EXPECT_EQ(texts.size(), 6u + 5u + 30u);
    for (const VarnixTextArea* text : texts)
        EXPECT_NE(text, nullptr);

    // The two panels, named, waiting for their features.
    const auto* bonus = dynamic_cast<const VarnixUserInputHandler*>(m->BonusPanel());
    const auto* reels = dynamic_cast<const VarnixUserInputHandler*>(m->OnReelsPanel());
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(reels, nullptr);
    EXPECT_EQ(bonus->GetName(), "BonusRoundInputPanel");
    EXPECT_EQ(reels->GetName(), "OnReelsSpecialInputPanel");
    EXPECT_FALSE(bonus->IsInputEnabled());
    EXPECT_FALSE(reels->IsInputEnabled());

    m->DestroyControls();
    for (const VarnixTextArea* text : m->TextAreas())
        EXPECT_EQ(text, nullptr);
    EXPECT_FALSE(m->FontsLoaded());
    EXPECT_FALSE(m->FillMovieMade());
}

// With the manifest's sounds (and the shared ones) in the game root, every one of the machine's 39
// feature samples opens: none of them names a file the manifest lacks.
TEST(VideoSlotYarrowinLoadingTest, EverySoundTheMachineOpensIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (const std::string& path : paths)
        if (path.rfind(FileRoot + "Sounds/", 0) == 0) options.soundFiles.push_back(path);
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    const auto samples = m->Samples();
    EXPECT_EQ(samples.size(), 39u);
    for (size_t i = 0; i < samples.size(); ++i) {
        ASSERT_NE(samples[i], nullptr) << i;
        EXPECT_NE(samples[i]->GetStream(), Platform::SoundVoice{}) << i << ": its file is missing";
    }
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    EXPECT_EQ(paths.count(m->GetReelSpinLoopName().substr(6)), 1u);
    EXPECT_EQ(paths.count(m->GetWildWinSoundName().substr(6)), 1u);
    EXPECT_EQ(paths.count(m->GetFeatureSymbolSoundName(T::SymbolBonus).substr(6)), 1u);
}
