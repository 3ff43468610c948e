// The Ostrebel machine's loading: twenty-four calls (the engine's five stages and the machine's
// nineteen) reach 100, with every texture, colour map, movie, font and sound the machine names listed
// in the stand-in manifest together with the data file the game library looks for; the bonus panel is
// made, named and waits for the bonus; release unloads the machine's textures.
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ostrebel/OstrebelProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

const std::string OstrebelManifest = "machines/downloads/Ostrebel/VideoSlotOstrebel.assets";
const std::string OstrebelTextures = "Downloads09/Ostrebel/Gfx/";
const std::string OstrebelFiles = "Slots/Downloads/Downloads09/Ostrebel/";

} // namespace

TEST(VideoSlotOstrebelLoadingTest, TwentyFourCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(OstrebelManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    EXPECT_EQ(progress, (std::vector<int>{5,  10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60,
                                          65, 70, 75, 80, 85, 90, 91, 92, 93, 95, 97, 100}));

    // Every image of the machine's texture folder in the manifest was asked for (the colour maps are
    // read as byte maps instead), and every texture the machine names is in the manifest.
    for (const std::string& name : paths) {
        if (name.rfind(OstrebelTextures, 0) != 0 || name.find("MapRGBSections") != std::string::npos) continue;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    std::vector<std::string> named = VideoSlotOstrebel::MachineTextureNames();
    for (int s = 0; s < T::SymbolCount; ++s)
        named.push_back(m->GetTextureName(s));
    for (int page = 0; page < 3; ++page)
        named.push_back(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + page));
    named.push_back(m->GetTextureName(VideoSlotMachine::TexOverlayFirst));
    named.push_back(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1));
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            named.push_back(OstrebelTextures + "Bonus/MapPieces/MapRGBSections/" + std::to_string(r) + "-" +
                            std::to_string(c) + ".png");
    for (const std::string& name : named)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(0), OstrebelTextures + "Symbols/Bonus.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), OstrebelTextures + "Payglass/Page3.jpg");

    // The movies, the font and every sound it opened (reported missing without a game root of
    // stand-ins) are in the manifest, and so are the search sounds opened one search at a time.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(OstrebelFiles, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_EQ(reported.count(OstrebelFiles + "Fonts/BonusCreditsFont.png"), 1u);
    for (const char* word : T::SearchSoundWords)
        EXPECT_EQ(paths.count(OstrebelFiles + "Sounds/Bonus/DrellowSearch" + word + ".ogg"), 1u) << word;
    for (const char* name : {"DrellowStinger.ogg", "DrellowLargeJackLoop.ogg", "DrellowSmallJackStinger.ogg",
                             "DrellowCounterLoop4.ogg", "DrellowWild.ogg", "DrellowStatue.ogg"})
        EXPECT_EQ(paths.count(OstrebelFiles + "Sounds/" + std::string(name)), 1u) << name;
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    EXPECT_EQ(paths.count(OstrebelFiles + "Gfx/OstrebelSlotObj.raw"), 1u);
}

TEST(VideoSlotOstrebelLoadingTest, TheBonusPanelIsNamedRoutedAndWaitsForTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    m->PaintHouse();
    m->SetBetAndLines(1, 25);
    m->SetWindow({{{0, 0, 0, 1, 1}, {1, 3, 6, 10, 8}, {8, 10, 1, 3, 6}}});
    m->OpenBonus();
    ASSERT_EQ(m->GetBonusState(), VideoSlotOstrebel::SearchWelcome);
    GUIEvent event;
    event.eventCode = GUIEventLeftPressed;
    VideoSlotOstrebel::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotOstrebel::SearchWelcome) << "a press does nothing";
    event.eventCode = GUIEventLeftReleased;
    VideoSlotOstrebel::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotOstrebel::SearchRules);
    EXPECT_EQ(m->GetPopupImage(), "RulesPopup.png");
}

TEST(VideoSlotOstrebelLoadingTest, ReleaseUnloadsTheMachinesTextures) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::vector<std::string> names = VideoSlotOstrebel::MachineTextureNames();
    for (const std::string& name : names)
        ASSERT_TRUE(driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true)) << name;
    m->UnloadTextures();
    for (const std::string& name : names)
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
}
