// The Vadavudo machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100 and makes the bonus panel, fonts, texts and the key movie; every texture, movie,
// font and sound the machine asks for is listed, with the data file that counts it as installed.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Vadavudo/VadavudoProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace VadavudoTesting;

namespace {

const std::string ManifestName = "machines/downloads/Vadavudo/VideoSlotVadavudo.assets";

} // namespace

TEST(VideoSlotVadavudoAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<VadavudoProbe>();
}

TEST(VideoSlotVadavudoAssetsTest, LoadingMakesTheBonusPanelFontsTextsAndKeyMovie) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasFontsAndTexts());
    EXPECT_TRUE(m->HasKeyMovie());
    EXPECT_EQ(m->GetTextureName(V::SymbolPatrolCar), "Downloads10/Vadavudo/Gfx/Symbols/PatrolCar.jpg");
    EXPECT_EQ(VideoSlotVadavudo::BonusTextureNames().size(), 13u);
    // The panel takes the bonus's clicks once the bonus opens: a release starts play.
    m->SetWindow(BonusOnLineOne);
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotVadavudo::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotVadavudo::BlockBonusPlaying);
}

TEST(VideoSlotVadavudoAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, V::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads10/Vadavudo/Gfx/Reelplate.jpg"), 1u);
    for (const std::string& name : VideoSlotVadavudo::BonusTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads10/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Vadavudo/";
    for (const std::string& file :
         {s + "Gfx/VadavudoSlotObj.raw", std::string("Slots/Downloads/Downloads10/Hemberlin/Fonts/Font_Small.png"),
          std::string("Slots/Downloads/Downloads10/Hemberlin/Fonts/Font_Large.png"), s + "Gfx/Bonus/Key.bik",
          s + "Gfx/Symbols/Ace.bik", s + "Gfx/Symbols/PatrolCar.bik", s + "Gfx/Symbols/Wild.bik",
          s + "Sounds/VadavudoCounterLoop3.ogg", s + "Sounds/VadavudoLargeJackLoop.ogg",
          s + "Sounds/VadavudoScatter.ogg", s + "Sounds/VadavudoPatrolCar.ogg", s + "Sounds/VadavudoBonus.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    EXPECT_EQ(paths.count(s + "Gfx/Symbols/Scatter.bik"), 0u) << "the Scatter has no movie";
    // Every own sample's file is listed.
    for (int sample = 0; sample < VideoSlotVadavudo::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotVadavudo::OwnSampleFile(sample)), 1u) << sample;
    EXPECT_EQ(VideoSlotVadavudo::OwnSampleFile(VideoSlotVadavudo::SampleBounceFirst + 4), "Bonus/VadavudoBallBounce2.ogg");
}
