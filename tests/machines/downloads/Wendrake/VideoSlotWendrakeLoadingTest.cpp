// The Wendrake machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture of the machine's folder is asked
// for and every one it loads is listed; every movie, font and sound it opens (and, without a game
// root of stand-ins, reports missing) is listed; the data file the game library looks for is too;
// the bonus input panel is made under its name.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixGUIControl.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string ManifestName = "machines/downloads/Wendrake/VideoSlotWendrake.assets";
const std::string TextureRoot = "Downloads/Downloads09/Wendrake/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Wendrake/";

} // namespace

TEST(VideoSlotWendrakeLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));

    // Every image of the machine's folder in the manifest was asked for, and every one asked for
    // is in the manifest.
    int listed = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++listed;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 3 pay charts, 2 overlays, 10 symbol images; 3 backgrounds, 3 welcome and 3 rules pages,
    // 18 button captions, 2 frames, the click-to-continue line, 5 pop-ups, 4 keno images, 5 results,
    // 11 chips, the card back and 52 faces.
    EXPECT_EQ(listed, 16 + 9 + 18 + 3 + 5 + 4 + 5 + 11 + 53);
    const std::vector<std::string> kept = m->KeptTextures();
    EXPECT_EQ(kept.size(), 14u + 13u + 12u + 2u + 18u + 5u + 11u + 52u);
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
    ASSERT_NE(m->BonusPanel(), nullptr);
    EXPECT_EQ(m->BonusPanel()->GetName(), "BonusRoundInputPanel");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Gfx/Payglass/Payglass03.jpg");
    EXPECT_EQ(m->GetTextureName(8), TextureRoot + "Gfx/Symbols/Bonus.png");

    // Movies, fonts and sounds: each file the machine opened and reported missing is in the manifest.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    for (const char* file : {"Gfx/Symbols/BonusBlackjack.bik", "Gfx/Bonus/KenoCage.bik", "Gfx/Bonus/KenoPay.bik",
                             "Fonts/FacetExtraBold16x16.fnt", "Fonts/BigGreenFont64x64.png"})
        EXPECT_EQ(reported.count(FileRoot + file), 1u) << file;
    // The sounds (a missing sound is reported once a run, so they are named here): the reels', the
    // stinger tiers' and the table games'.
    const std::string sounds = "../../" + FileRoot + "Sounds/";
    std::vector<std::string> named = {m->GetSoundName(0), m->GetSoundName(1), m->GetSoundName(2),
                                      m->GetReelSpinLoopName(), m->GetWildWinSoundName(),
                                      m->GetFeatureSymbolSoundName(7)};
    for (const char* file :
         {"WendrakeBonusTrig1.ogg", "WendrakeBonusTrig2.ogg", "WendrakeBonusTrig3.ogg", "WendrakeCraps.ogg",
          "WendrakeKeno.ogg", "WendrakePaiGow.ogg", "WendrakeRoulette.ogg", "WendrakeSicBow.ogg", "WendrakeWar.ogg",
          "WendrakeScatter.ogg", "WendrakeLargeJackStinger.ogg", "WendrakeLargeJackLoop.ogg",
          "WendrakeSmallJackStinger.ogg", "WendrakeSmallJackLoop.ogg", "Bonus/CasinoAmbienceLoop.ogg",
          "Bonus/WendrakeBonusMusic.ogg", "Bonus/buttonpress2.ogg", "Bonus/WendrakeLoseHand.ogg",
          "Bonus/WendrakeWinHand.ogg", "Bonus/chipclick.ogg", "Bonus/chiprake.ogg", "Bonus/dealcard.ogg",
          "Bonus/mouseclick1.ogg", "Bonus/placecard.ogg", "Bonus/BlackJack/BlackJack.ogg", "Bonus/BlackJack/TooMuch.ogg",
          "Bonus/Keno/BallCageLoop.ogg", "Bonus/Keno/BallRoll.ogg", "Bonus/War/WarLose.ogg", "Bonus/War/WarWin.ogg"})
        named.push_back(sounds + file);
    for (int n = 1; n <= 5; ++n) {
        named.push_back(sounds + "WendrakeStinger" + std::to_string(n) + ".ogg");
        named.push_back(sounds + "WendrakeCounterLoop" + std::to_string(n) + ".ogg");
        named.push_back(sounds + "Bonus/Keno/BallMatch" + std::to_string(n) + ".ogg");
    }
    for (const std::string& name : named) {
        ASSERT_EQ(name.rfind("../../", 0), 0u) << name;
        EXPECT_EQ(paths.count(name.substr(6)), 1u) << name;
    }
    EXPECT_EQ(paths.count(FileRoot + "Gfx/WendrakeSlotObj.raw"), 1u);
}

TEST(VideoSlotWendrakeLoadingTest, TheSpokenTotalsAreListed) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    // Hard totals 2..21 and soft ones 2 or 12 .. 11 or 21.
    for (int n = 2; n <= 21; ++n)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/Bonus/BlackJack/" + std::to_string(n) + ".ogg"), 1u) << n;
    for (int n = 2; n <= 11; ++n)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/Bonus/BlackJack/" + std::to_string(n) + "or" +
                              std::to_string(n + 10) + ".ogg"),
                  1u)
            << n;
}
