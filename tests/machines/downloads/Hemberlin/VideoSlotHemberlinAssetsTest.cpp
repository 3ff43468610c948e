// The Hemberlin machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100 and makes the bonus panel, fonts, texts and movies; every texture, movie, font
// and sound the machine asks for is listed once (the two digit fonts in the manifest of the Vadavudo
// machine, which reads them from this machine's folder), with the data file that counts it as
// installed; after the shutdown nothing of the machine's is left.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Hemberlin/HemberlinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace HemberlinTesting;

namespace {

const std::string ManifestName = "machines/downloads/Hemberlin/VideoSlotHemberlin.assets";
const std::string FontManifestName = "machines/downloads/Vadavudo/VideoSlotVadavudo.assets";

} // namespace

TEST(VideoSlotHemberlinAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<HemberlinProbe>();
}

TEST(VideoSlotHemberlinAssetsTest, LoadingMakesTheBonusPanelFontsTextsAndMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasFonts());
    EXPECT_TRUE(m->HasMovies());
    EXPECT_EQ(m->GetTextureName(T::SymbolFemale1), "Downloads10/Hemberlin/Gfx/Symbols/Female1.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), "Downloads10/Hemberlin/Gfx/Payglass/Payglass3.jpg");
    // 69 names less the four empty ones of level 0, the carpet picture and the watch.
    EXPECT_EQ(VideoSlotHemberlin::BonusTextureNames().size(), 67u);
    // The panel takes the round's clicks once it opens: a release leaves the welcome.
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotHemberlin::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotHemberlin::PhotoBonusTipOffer);
    // Other buttons' events do nothing.
    m->Press();
    EXPECT_EQ(m->GetBonusState(), VideoSlotHemberlin::PhotoBonusTipOffer);
}

TEST(VideoSlotHemberlinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    std::set<std::string> all = paths;
    AddManifestPaths(FontManifestName, all);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads10/Hemberlin/Gfx/Reelplate.jpg"), 1u);
    for (const std::string& name : VideoSlotHemberlin::BonusTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads10/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(all.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Hemberlin/";
    for (const std::string& file : {s + "Gfx/HemberlinSlotObj.raw", s + "Gfx/Bonus/Bonus.bik", s + "Gfx/CarpetFlash.bik",
                                    s + "Gfx/RedCarpet/StarsFrame.bik", s + "Gfx/Symbols/Wild.bik",
                                    s + "Sounds/HemberlinReelStop5.ogg", s + "Sounds/HemberlinCounterLoop5.ogg",
                                    s + "Sounds/HemberlinTulvic11.ogg", s + "Sounds/Bonus/HemberlinEditor2Zirra.ogg",
                                    s + "Sounds/Bonus/HemberlinEditor1C.ogg", s + "Sounds/Bonus/HemberlinEditor4Dorv.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const std::string& font : {s + "Fonts/Font_Small.png", s + "Fonts/Font_Large.png"}) {
        EXPECT_EQ(paths.count(font), 0u) << "listed once, by the Vadavudo machine: " << font;
        EXPECT_EQ(all.count(font), 1u) << font;
    }
    EXPECT_EQ(paths.count(s + "Gfx/Symbols/Logo.bik"), 0u) << "the Logo has no movie";
    for (int sample = 0; sample < VideoSlotHemberlin::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotHemberlin::OwnSampleFile(sample)), 1u) << sample;
    for (int c = 0; c < 4; ++c)
        for (int n = 1; n <= 11; ++n) {
            const std::string voice = m->VoiceLine(c, n);
            EXPECT_EQ(paths.count(voice.substr(6)), 1u) << voice;
        }
}

// After the shutdown the machine's movies and fonts are gone.
TEST(VideoSlotHemberlinAssetsTest, NothingIsLeftAfterTheShutdown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    m->Shutdown();
    EXPECT_FALSE(m->HasFonts());
    EXPECT_EQ(m->FlashMovie(0, 1), nullptr);
    EXPECT_EQ(m->LandingMovie(4, 3), nullptr);
}
