// The Lurmont machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture of the machine's folder the
// manifest lists is asked for and every one it keeps is listed; every font, movie and sound the
// machine asks for is listed, and so is the data file the game library looks for; the two bonus
// input panels are made and wait for their features; the release leaves no widget behind.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Lurmont/LurmontProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotLurmontTables;

namespace {

const std::string ManifestName = "machines/downloads/Lurmont/VideoSlotLurmont.assets";
const std::string TextureRoot = "Downloads/Downloads09/Lurmont/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Lurmont/";

std::string FromGameRoot(const std::string& path) {
    const std::string up = "../../";
    return path.rfind(up, 0) == 0 ? path.substr(up.size()) : path;
}

} // namespace

TEST(VideoSlotLurmontLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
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

    // Every image of the machine's texture folder in the manifest was asked for, and every one the
    // machine keeps is in the manifest.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 11 symbols, 3 pay charts, 2 overlays; 3 scroll pictures, 6 of the track, 10 chariot
    // icons and stills, 5 pop-ups and highlights and the leaderboard, 5 own-chariot markers.
    EXPECT_EQ(textures, 17 + 3 + 6 + 10 + 5 + 5);
    std::vector<std::string> kept = m->GetBonusTextures();
    EXPECT_EQ(kept.size(), 29u);
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Gfx/Symbols/HelmetRed.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Gfx/Payglass/Payglass03.jpg");

    // Fonts and movies: each file the machine asked for (and, without a game root of stand-ins,
    // reported missing) is in the manifest.
    std::map<std::string, int> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0 || path.rfind(FileRoot + "Sounds/", 0) == 0) continue;
        ++reported[path];
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // 10 symbol movies, 2 run-ups, 3 scroll movies, 5 chariots and 3 fonts.
    EXPECT_EQ(reported.size(), 10u + 2u + 3u + 5u + 3u);
    for (const char* file :
         {"Fonts/Font_Dalek_white_32x32.png", "Fonts/Font_Dalek_grey_32x32.png", "Fonts/Font_PositionNumbers.png",
          "Gfx/Symbols/HelmetRed_loop.bik", "Gfx/Symbols/Bonus_loop.bik", "Gfx/Symbols/Arch_runUp.bik",
          "Gfx/Symbols/Scatter_seq2.bik", "Gfx/Bonus/Chariot_Purple.bik"})
        EXPECT_EQ(reported.count(FileRoot + file), 1u) << file;
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_EQ(m->Animation(s).IsVideo(), s != T::SymbolScatter) << s;

    // Sounds: the machine's own samples, the names the engine opens when they play, and every win
    // sound and stinger.
    std::vector<std::string> names = m->GetOwnSoundFiles();
    EXPECT_EQ(names.size(), 10u + 1u + 5u + 5u + 1u + 10u + 2u + 3u + 2u);
    names.push_back(m->GetReelSpinLoopName());
    names.push_back(m->GetFeatureSymbolSoundName(T::SymbolBonus));
    for (int type = 0; type < 5; ++type)
        names.push_back(m->GetSoundName(type));
    m->ResetCreditCounter();
    names.push_back(m->GetCreditCounter().loopSoundName);
    names.push_back(m->GetCreditCounter().endSoundName);
    for (const char* cue : {"HelmetRed", "HelmetBlue", "HelmetGold", "HelmetGreen", "Trumpets", "Arch", "Swords",
                            "Chariot", "HelmetChimes", "SmallJackStinger", "LargeJackStinger"})
        names.push_back(std::string("../../") + FileRoot + "Sounds/Lurmont" + cue + ".ogg");
    for (const std::string& name : names)
        EXPECT_EQ(paths.count(FromGameRoot(name)), 1u) << name;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/LurmontSlotObj.raw"), 1u);

    // The two input panels, disabled until their features start; the texts on their fonts.
    for (VarnixInputListener* panel : {m->BonusInput(), m->InGameInput()}) {
        ASSERT_NE(dynamic_cast<VarnixUserInputHandler*>(panel), nullptr);
        EXPECT_FALSE(panel->IsInputEnabled());
    }
    EXPECT_EQ(dynamic_cast<VarnixUserInputHandler*>(m->BonusInput())->GetName(), "BonusRoundInputPanel");
    EXPECT_EQ(dynamic_cast<VarnixUserInputHandler*>(m->InGameInput())->GetName(), "OnReelsInputPanel");
    EXPECT_TRUE(m->HasFonts());
    EXPECT_TRUE(m->HasRunUps());
    ASSERT_NE(m->PrizeText(4), nullptr);
    EXPECT_NEAR(m->PrizeText(4)->GetRect().y, (47.0f + 46.0f * 5) / 768.0f, 1e-6f);
    ASSERT_NE(m->ScrollText(4, 3), nullptr);
    EXPECT_NEAR(m->ScrollText(4, 3)->GetRect().width, 320.0f / 1024.0f, 1e-6f);
    m->DestroyControls();
    EXPECT_EQ(m->PrizeText(4), nullptr);
    EXPECT_EQ(m->ScrollText(4, 3), nullptr);
    EXPECT_EQ(m->RaceWinText(), nullptr);
    EXPECT_FALSE(m->HasFonts());
    EXPECT_FALSE(m->HasRunUps());
    m->UnloadTextures();
    EXPECT_TRUE(m->GetBonusTextures().empty());
}
