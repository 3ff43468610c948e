// The Haverel machine's loading and release: twenty loading calls (the engine's five stages and the
// machine's fifteen) reach 100 with every texture, movie, font and sound asked for listed in the
// stand-in manifest (with the data file the game library looks for); the symbol movies; the pick
// panel made, named and routed; the fonts and seven text areas; UnloadTextures releases the bonus
// textures and DestroyControls the fonts and texts.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/HaverelRemastered/HaverelRemasteredProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string ManifestName = "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.assets";
const std::string TextureRoot = "Downloads/Downloads08/Haverel/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Haverel/";

} // namespace

TEST(VideoSlotHaverelRemasteredLoadingTest, OneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<HaverelRemasteredProbe>();
}

TEST(VideoSlotHaverelRemasteredLoadingTest, EverythingLoadedIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());

    // Every image of the machine's texture folder in the manifest was asked for.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 3 pay charts, 2 overlays, 15 symbol images; 2 plates, 5 logos and 3 pick images.
    EXPECT_EQ(textures, 1 + 3 + 2 + 15 + 10);
    FiveReelVideoChecks::ExpectReelArtListed(*m, 16, paths);
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Symbols/Apple.png");
    EXPECT_EQ(m->GetTextureName(14), TextureRoot + "Symbols/BonusSymbols/Strawberry.png");
    EXPECT_EQ(m->GetTextureName(15), TextureRoot + "Symbols/BonusSymbols/Strawberry.png") << "the wild";
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Payglass/Payglass3.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), TextureRoot + "SkittlesL.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1), TextureRoot + "SkittlesR.png");
    std::vector<std::string> kept = m->LoadedBonusTextures();
    EXPECT_EQ(kept, VideoSlotHaverelRemastered::BonusTextureNames());
    EXPECT_EQ(kept.size(), 10u);
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << name;

    // The files the machine opened (and, without a game root of stand-ins, reported missing) are in
    // the manifest: the fonts, the fifteen movies and the sounds; and so is the data file.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_EQ(reported.count(FileRoot + "Fonts/Font35x43.png"), 1u);
    EXPECT_EQ(reported.count(FileRoot + "Fonts/GrayFont35x43.png"), 1u);
    EXPECT_EQ(reported.count(FileRoot + "Gfx/Symbols/Apple.bik"), 1u);
    EXPECT_EQ(reported.count(FileRoot + "Gfx/Symbols/BonusSymbols/Strawberry.bik"), 1u);
    for (int s = 0; s < VideoSlotHaverelRemastered::OwnSampleCount; ++s)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/" + VideoSlotHaverelRemastered::OwnSampleFile(s)), 1u) << s;
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/HaverelSlotObj.raw"), 1u);

    // The fonts and the seven text areas, empty, centred, on the first font.
    EXPECT_TRUE(m->HasFonts());
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(m->Text(i), nullptr) << i;
        EXPECT_EQ(m->Text(i)->GetAlignment(), 18) << i;
        EXPECT_EQ(m->Text(i)->GetText(), "");
    }
    EXPECT_FLOAT_EQ(m->Text(0)->GetRect().x, 75.5f / 1024.0f);
    EXPECT_FLOAT_EQ(m->Text(5)->GetRect().x, 556.0f / 1024.0f);
    EXPECT_FLOAT_EQ(m->Text(6)->GetRect().y, 242.0f / 768.0f);
}

TEST(VideoSlotHaverelRemasteredLoadingTest, ThePickPanelIsNamedRoutedAndWaitsForTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "OnReelsBonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    m->SetState(VideoSlotHaverelRemastered::BonusPick);
    m->PointAtFruit(3);
    // Through the callback: a press does nothing, a release picks.
    GUIEvent event;
    event.eventCode = GUIEventLeftPressed;
    VideoSlotHaverelRemastered::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotHaverelRemastered::BonusPick);
    event.eventCode = GUIEventLeftReleased;
    VideoSlotHaverelRemastered::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotHaverelRemastered::BonusPicked);
    EXPECT_EQ(m->GetPickedFruitSymbol(), 13);
}

TEST(VideoSlotHaverelRemasteredLoadingTest, ReleaseUnloadsTheBonusTexturesAndDropsFontsAndTexts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    const std::vector<std::string> names = VideoSlotHaverelRemastered::BonusTextureNames();
    for (const std::string& name : names)
        ASSERT_TRUE(driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true));
    m->UnloadTextures();
    for (const std::string& name : names)
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
    EXPECT_TRUE(m->LoadedBonusTextures().empty());
    m->DestroyControls();
    EXPECT_FALSE(m->HasFonts());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m->Text(i), nullptr) << i;
}

// Drawn frames of each state of the bonus: the pick panel and its pieces by state, the bonus plate
// and the picked fruit's logo from the spins on, the award pop-up.
TEST(VideoSlotHaverelRemasteredLoadingTest, EachStateDrawsItsPieces) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    // Without a game root nothing was loaded: each bonus image gets a texture, as its file would.
    for (const std::string& name : VideoSlotHaverelRemastered::BonusTextureNames())
        driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetPrizes(20, 40, 60, 80, 100);
    const std::string bonus = VideoSlotHaverelRemastered::BonusImageFolder;
    struct Look {
        int state;
        std::vector<std::string> drawn, notDrawn;
    };
    const std::vector<Look> looks = {
        {VideoSlotHaverelRemastered::BonusIntro,
         {"BonusSelector.png"},
         {"SymbolSelectorMo.png", "FreeSpinReelPlate.png"}},
        {VideoSlotHaverelRemastered::BonusPicked,
         {"BonusSelector.png", "SymbolSelectorMo.png", "SymbolDarkener.png"},
         {"FreeSpinReelPlate.png"}},
        {VideoSlotHaverelRemastered::BonusBetweenSpins,
         {"FreeSpinReelPlate.png", "BonusLogoBananas.png"},
         {"BonusSelector.png", "AwardPopUp.png"}},
        {VideoSlotHaverelRemastered::BonusAward, {"FreeSpinReelPlate.png", "AwardPopUp.png"}, {"BonusSelector.png"}},
    };
    m->Pick(1);
    for (const Look& look : looks) {
        SCOPED_TRACE(look.state);
        m->SetState(look.state);
        driver.Draw().BeginFrame();
        m->DrawInGameBonusScreen();
        for (const std::string& name : look.drawn)
            EXPECT_GE(driver.Draw().CountQuads(bonus + name), 1) << name;
        for (const std::string& name : look.notDrawn)
            EXPECT_EQ(driver.Draw().CountQuads(bonus + name), 0) << name;
    }
}
