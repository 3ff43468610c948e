// The Flimmet machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture of the machine's folder the
// manifest lists is asked for, every font, movie and sound the machine asks for is listed, and so is
// the data file the game library looks for; the bonus input panel is made; the release
// leaves no widget behind.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Flimmet/FlimmetProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotFlimmetTables;

namespace {

const std::string ManifestName = "machines/downloads/Flimmet/VideoSlotFlimmet.assets";
const std::string TextureRoot = "Downloads/Downloads08/Flimmet/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Flimmet/";

std::string FromGameRoot(const std::string& path) {
    const std::string up = "../../";
    return path.rfind(up, 0) == 0 ? path.substr(up.size()) : path;
}

} // namespace

TEST(VideoSlotFlimmetLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100);

    // Every image of the machine's texture folder in the manifest was asked for.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 11 symbols, 3 pay charts, 2 overlays; the symbols' 143 animation frames and the
    // multiplied wilds' 22; 9 selection boxes, 12 signs and eyes, 31 instrument frames, 34 shatter
    // frames.
    EXPECT_EQ(textures, 17 + 143 + 22 + 9 + 12 + 31 + 34);
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Gfx/Symbols/SymbolAce.png");
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_EQ(paths.count(m->GetTextureName(s)), 1u) << m->GetTextureName(s);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Gfx/Payglasses/Payglass3.jpg");

    // Fonts and movies: each file the machine asked for (and, without a game root of stand-ins,
    // reported missing) is in the manifest. A missing sound is reported once a run, so the sounds
    // are checked by name below.
    std::map<std::string, int> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        EXPECT_EQ(paths.count(path), 1u) << line;
        if (path.rfind(FileRoot + "Sounds/", 0) != 0) ++reported[path];
    }
    // 4 fonts and 3 movies.
    EXPECT_EQ(reported.size(), 4u + 3u);
    for (const char* file : {"Gfx/BonusRound/BonusTotalFont.png", "Gfx/BonusRound/BonusBigFont.png",
                             "Gfx/BonusRound/BonusBigFontGrey.png", "Gfx/BonusRound/BonusEndFont.png",
                             "Gfx/BonusRound/FlimmetBonus1.bik", "Gfx/BonusRound/FlimmetBonus2.bik",
                             "Gfx/BonusRound/FlimmetBonus3.bik"})
        EXPECT_EQ(reported.count(FileRoot + file), 1u) << file;
    // The names the engine opens when they are played.
    std::vector<std::string> names = {m->GetReelSpinLoopName(), m->GetWildWinSoundName(),
                                      m->GetFeatureSymbolSoundName(T::SymbolBonus)};
    for (int type = 0; type < 5; ++type)
        names.push_back(m->GetSoundName(type));
    m->ResetCreditCounter();
    names.push_back(m->GetCreditCounter().loopSoundName);
    names.push_back(m->GetCreditCounter().endSoundName);
    for (const char* cue : {"Ace", "BassDrum", "Bongos", "HighDrum", "King", "Logo", "Queen", "Scatter", "BonusTrig1",
                            "BonusTrig2", "BonusTrig3", "BonusTrig4", "BonusTrig5"})
        names.push_back(std::string("../../") + FileRoot + "Sounds/Flimmet" + cue + ".ogg");
    // The drum circle's own (the instruments' six copies share a file).
    for (const char* cue : {"BeachBonfireAmb", "BassDrum", "TenorDrum", "CongaHigh", "CongaLow", "WoodBlock", "Maraca",
                            "EyeShatter", "TikiAppear", "TikiVoice1", "MouseOver1", "MouseOver2", "MouseOver3",
                            "MouseOver4", "Pick1", "Pick2", "Pick3", "Pick4", "Pick5", "BackgroundMusic"})
        names.push_back(std::string("../../") + FileRoot + "Sounds/Bonus/Flimmet" + cue + ".ogg");
    for (const std::string& name : names)
        EXPECT_EQ(paths.count(FromGameRoot(name)), 1u) << name;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/FlimmetSlotObj.raw"), 1u);

    // The bonus input panel, disabled until the drum circle starts.
    ASSERT_NE(dynamic_cast<VarnixUserInputHandler*>(m->GetBonusGameInputForTest()), nullptr);
    EXPECT_FALSE(m->GetBonusGameInputForTest()->IsInputEnabled());
    ASSERT_NE(m->GetTotalText(), nullptr);
    m->DestroyControls();
    EXPECT_EQ(m->GetTotalText(), nullptr);
    m->UnloadTextures();
}
