// The Pestrova machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture of the machine's folder the
// manifest lists is asked for and every one the machine keeps or animates is listed; every sound and
// font file it asks for is listed; the bonus panel, fonts and texts are made; release frees them.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "engine/VarnixUserInputHandler.h"
#include "machines/downloads/Pestrova/PestrovaProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string ManifestName = "machines/downloads/Pestrova/VideoSlotPestrova.assets";
const std::string TextureRoot = "Downloads08/Pestrova/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Pestrova/";

} // namespace

TEST(VideoSlotPestrovaLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u);
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));

    // Every image of the machine's folder in the manifest was asked for ...
    int listed = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++listed;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // plate, 3 pay charts, 2 overlays, grid, 8 symbols and their other 231 frames; the bonus: 12
    // images, 3 badges, 10 pin numbers, 10 star frames, 16 alley and 16 ball images, 15 x 7 pin frames.
    EXPECT_EQ(listed, 1 + 3 + 2 + 1 + 8 + 231 + 12 + 3 + 10 + 10 + 16 + 16 + 105);
    // ... and every one it keeps is listed: the engine's table, the symbol frames, the bonus art.
    std::vector<std::string> kept = m->KeptTextures();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    const struct {
        const char* prefix;
        int frames;
    } animations[8] = {{"Ball/Ball.", 20},   {"Beer/Beer.", 20},   {"Cherries/Cherries.", 14},
                       {"Fries/Fries.", 11}, {"Seven/Seven.", 11}, {"Spare.", 60},
                       {"Strike.", 60},      {"Wild/Wild.", 43}};
    for (const auto& a : animations)
        for (int f = 0; f < a.frames; ++f) {
            char number[16];
            std::snprintf(number, sizeof number, "%02d", f);
            kept.push_back(TextureRoot + "Symbols/" + a.prefix + number + ".png");
            EXPECT_GE(driver.Draw().GetLoadAttempts(kept.back()), 1) << kept.back();
        }
    EXPECT_EQ(kept.size(), 15u + 3u + 10u + 10u + 15u + 15u + 105u + 13u + 239u);
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetGridImage(), TextureRoot + "Grid.png");
    EXPECT_EQ(m->GetTextureName(6), TextureRoot + "Symbols/Strike.59.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Payglass3.jpg");
    EXPECT_EQ(VideoSlotPestrova::PinAnimationFrameName(0, 0, 1),
              TextureRoot + "BonusRound/PestrovaBonus1024/pinHitAnims/pins0.01.jpg");
    EXPECT_EQ(VideoSlotPestrova::PinAnimationFrameName(6, 1, 7),
              TextureRoot + "BonusRound/PestrovaBonus1024/pinHitAnims/pins062.07.jpg");
    EXPECT_EQ(VideoSlotPestrova::PinAnimationFrameName(10, 0, 3),
              TextureRoot + "BonusRound/PestrovaBonus1024/pinHitAnims/pins10.03.jpg");

    // Fonts and sounds: each file the machine asked for and did not find is listed (a sound is
    // reported once a run, so the three fonts at least), and so is every sound it names.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported.size(), 3u);
    std::vector<std::string> sounds = {m->GetReelSpinLoopName(), m->GetWildWinSoundName(),
                                       m->GetFeatureSymbolSoundName(6)};
    for (int type = 0; type <= 4; ++type)
        sounds.push_back(m->GetSoundName(type));
    m->ResetCreditCounter();
    sounds.push_back(m->GetCreditCounter().loopSoundName);
    sounds.push_back(m->GetCreditCounter().endSoundName);
    for (const char* symbol : {"Ball", "Beer", "Cherries", "Fries", "Seven", "Spare", "Strike", "Wild"})
        sounds.push_back(std::string(VideoSlotPestrova::SoundFolder) + "Pestrova" + symbol + ".ogg");
    for (int n = 1; n <= 5; ++n)
        sounds.push_back(std::string(VideoSlotPestrova::SoundFolder) + "PestrovaBonusTrig" + std::to_string(n) +
                         ".ogg");
    for (int pins = 0; pins <= 10; ++pins)
        sounds.push_back(std::string(VideoSlotPestrova::SoundFolder) + "Bonus/PestrovaHit" + std::to_string(pins) +
                         ".ogg");
    sounds.push_back(std::string(VideoSlotPestrova::SoundFolder) + "Bonus/PestrovaBonusMusic.ogg");
    sounds.push_back(std::string(VideoSlotPestrova::SoundFolder) + "Bonus/PestrovaScoreMult.ogg");
    for (const std::string& sound : sounds) {
        ASSERT_EQ(sound.rfind("../../", 0), 0u) << sound;
        EXPECT_EQ(paths.count(sound.substr(6)), 1u) << sound;
    }
    for (const char* file : {"Gfx/PestrovaSlotObj.raw", "Gfx/BonusRound/EndFont.png", "Gfx/BonusRound/TopFont.png",
                             "Gfx/BonusRound/BottomFont.png"})
        EXPECT_EQ(paths.count(FileRoot + file), 1u) << file;

    // The bonus panel (disabled, named, the last child), the three fonts and 25 text areas.
    ASSERT_NE(m->BonusPanel(), nullptr);
    EXPECT_EQ(static_cast<VarnixUserInputHandler*>(m->BonusPanel())->GetName(), "PestrovaBonusRoundInputPanel");
    EXPECT_TRUE(m->FontsMade());
    EXPECT_EQ(m->TextAreasMade(), 25);
    m->DestroyControls();
    EXPECT_FALSE(m->FontsMade());
    EXPECT_EQ(m->TextAreasMade(), 0);
}
