// The Kelfisk machine's loading and release: twenty loading calls (the engine's five stages and the
// machine's fifteen) reach 100 with every texture and font asked for listed in the stand-in manifest
// (with the data file the game library looks for, and every sound the machine opens); the symbol
// animations have their 29 frames; the bonus panel is made, named and routed; the fonts and ten text
// areas; UnloadTextures releases the 249 bonus textures and DestroyControls the fonts and texts.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Kelfisk/KelfiskProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotKelfiskTables;

namespace {

const std::string ManifestName = "machines/downloads/Kelfisk/VideoSlotKelfisk.assets";
const std::string TextureRoot = "Downloads/Downloads08/Kelfisk/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Kelfisk/";

} // namespace

TEST(VideoSlotKelfiskLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100) << "a call after the last stage loads nothing more";

    // Every image of the machine's texture folder in the manifest was asked for.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 3 pay charts, 2 overlays, 11 stills and 11 x 29 animation frames; 249 of the bonus.
    EXPECT_EQ(textures, 1 + 3 + 2 + 11 + 11 * 29 + 249);
    // Every texture the machine keeps is in the manifest.
    std::vector<std::string> kept = m->LoadedBonusTextures();
    EXPECT_EQ(kept.size(), 249u);
    EXPECT_EQ(kept, VideoSlotKelfisk::BonusTextureNames());
    for (int s = 0; s < T::SymbolCount; ++s) {
        kept.push_back(m->GetTextureName(s));
        for (int f = 0; f < m->Animation(s).GetFrameCount(); ++f)
            kept.push_back(m->Animation(s).GetFrameName(f));
    }
    for (int page = 0; page < 3; ++page)
        kept.push_back(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + page));
    kept.push_back(m->GetTextureName(VideoSlotMachine::TexOverlayFirst));
    kept.push_back(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Symbols/Bowtie/Bowtie01.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Payglass/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1), TextureRoot + "LineBetOverlay_Right.png");

    // The two fonts the machine asked for (and, without a game root of stand-ins, reported missing)
    // and every sound it opened are in the manifest, and so is the data file.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_EQ(reported.count(FileRoot + "Fonts/MachineFont.png"), 1u);
    EXPECT_EQ(reported.count(FileRoot + "Fonts/Font_PrizeAmount.png"), 1u);
    for (int s = 0; s < VideoSlotKelfisk::OwnSampleCount; ++s)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/" + VideoSlotKelfisk::OwnSampleFile(s)), 1u) << s;
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/KelfiskSlotObj.raw"), 1u);

    // The symbol animations: frames 02..30 of each symbol, thirty a second.
    for (int s = 0; s < T::SymbolCount; ++s) {
        ASSERT_EQ(m->Animation(s).GetFrameCount(), 29) << s;
        const std::string name = T::SymbolNames[s];
        EXPECT_EQ(m->Animation(s).GetFrameName(0), TextureRoot + "Symbols/" + name + "/" + name + "02.png");
        EXPECT_EQ(m->Animation(s).GetFrameName(28), TextureRoot + "Symbols/" + name + "/" + name + "30.png");
    }
    // The fonts and the ten text areas, empty, on their fonts and alignments.
    EXPECT_TRUE(m->HasFonts());
    const int alignments[10] = {18, 18, 18, 18, 33, 33, 33, 33, 20, 18};
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(m->Text(i), nullptr) << i;
        EXPECT_EQ(m->Text(i)->GetAlignment(), alignments[i]) << i;
        EXPECT_EQ(m->Text(i)->GetText(), "");
    }
    EXPECT_EQ(m->Text(8)->GetFont(), m->Text(8)->GetFont());
    EXPECT_NE(m->Text(8)->GetFont(), m->Text(9)->GetFont()) << "the bonus win in the machine font";
    EXPECT_FLOAT_EQ(m->Text(8)->GetRect().x, 222.0f / 1024.0f);
    EXPECT_FLOAT_EQ(m->Text(4)->GetRect().y, 445.0f / 768.0f);
}

TEST(VideoSlotKelfiskLoadingTest, TheBonusPanelIsNamedRoutedAndWaitsForTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    ASSERT_EQ(m->GetBonusStep(), VideoSlotKelfisk::BonusIntro);
    // Through the callback: a press does nothing, a release leaves the intro.
    GUIEvent event;
    event.eventCode = GUIEventLeftPressed;
    VideoSlotKelfisk::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusStep(), VideoSlotKelfisk::BonusIntro);
    event.eventCode = GUIEventLeftReleased;
    VideoSlotKelfisk::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusStep(), VideoSlotKelfisk::BonusChoose);
}

TEST(VideoSlotKelfiskLoadingTest, ReleaseUnloadsTheBonusTexturesAndDropsFontsAndTexts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    const std::vector<std::string> names = VideoSlotKelfisk::BonusTextureNames();
    ASSERT_EQ(names.size(), 249u);
    // Without a game root nothing was loaded: each name is given a texture, as its file would.
    for (const std::string& name : names) {
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
        ASSERT_TRUE(driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true));
    }
    m->UnloadTextures();
    for (const std::string& name : names)
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
    EXPECT_TRUE(m->LoadedBonusTextures().empty());
    m->DestroyControls();
    EXPECT_FALSE(m->HasFonts());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m->Text(i), nullptr) << i;
}
