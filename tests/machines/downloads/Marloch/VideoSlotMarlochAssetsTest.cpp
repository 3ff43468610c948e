// The Marloch machine against its stand-in manifest and its loader: the loading makes the bonus panel
// (which takes the bonus's clicks once the bonus opens); every texture, movie, font and sound the machine
// asks for is listed, with the data file that counts it as installed.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Marloch/MarlochProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace MarlochTesting;

// The panel's type, name and enabling are checked on the panel itself, while the click goes
// straight to the static callback with the machine as its first argument.
TEST(VideoSlotMarlochAssetsTest, TheBonusPanelTakesTheBonusClicks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    // The probe hands back the base listener pointer, so the cast gives null for a missing panel
    // as well as for one of another type; the assert must come before the panel is read.
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    // Set before the bonus opens, because opening draws the catch values as tier times total bet,
    // here 1 x 25 = 25.
    m->SetBetAndLines(1, 25);
    m->OpenBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    // The bonus opens on its rules, which any release dismisses, so no pointer position is needed
    // first.
    VideoSlotMarloch::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusChoosing);
}

TEST(VideoSlotMarlochAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Marloch/VideoSlotMarloch.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, M::SymbolCount, paths);
    // Texture names start at "Downloads/", while the paths below start at "Slots/"; the manifest
    // has to hold each in its own form.
    EXPECT_EQ(paths.count("Downloads/Downloads10/Marloch/Gfx/BaseGame/ReelPlate.jpg"), 1u);
    for (int p = 0; p < M::PictureCount; ++p) {
        const std::string name = VideoSlotMarloch::BonusImage(p);
        // A load attempt counts even when no texture results, so this shows that loading asked for
        // the picture.
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // rfind from position 0 is a starts-with test; it drops lines about files outside this
        // machine's folder.
        if (path.rfind("Slots/Downloads/Downloads10/Marloch/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this floor the loop would pass even if no line matched.
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Marloch/";
    for (const std::string& file :
         {s + "Gfx/MarlochSlotObj.raw", s + "Gfx/Bonus/FontSmall.png", s + "Gfx/BaseGame/Symbols/SpecialFullReelWild.bik",
          s + "Gfx/BaseGame/Symbols/Special.bik", s + "Gfx/BaseGame/Marloch.bik", s + "Sounds/MarlochCounterLoop3.ogg",
          s + "Sounds/MarlochLargeJackLoop.ogg", s + "Sounds/MarlochCaptain3.ogg", s + "Sounds/MarlochScatter.ogg",
          s + "Sounds/MarlochIntro.ogg", s + "Sounds/MarlochBonus.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (int sample = 0; sample < VideoSlotMarloch::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotMarloch::OwnSampleFile(sample)), 1u) << sample;
}
