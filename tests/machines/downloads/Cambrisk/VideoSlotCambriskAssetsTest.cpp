// The Cambrisk machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100 and makes the bonus panel, fonts, texts, movies and samples; every texture,
// movie, font and sound the machine asks for is listed once, with the data file that counts it as
// installed; after the shutdown nothing of the machine's is left.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Cambrisk/CambriskProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace CambriskTesting;

namespace {

const std::string ManifestName = "machines/downloads/Cambrisk/VideoSlotCambrisk.assets";

} // namespace

TEST(VideoSlotCambriskAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<CambriskProbe>();
}

TEST(VideoSlotCambriskAssetsTest, LoadingMakesTheBonusPanelFontsTextsMoviesAndSamples) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    for (int f = 0; f < T::FontCount; ++f)
        EXPECT_NE(m->Font(f), nullptr) << f;
    for (int t = 0; t < 6; ++t)
        EXPECT_NE(m->Text(t), nullptr) << t;
    for (int p = 0; p < T::PurseCount; ++p)
        ASSERT_NE(m->LadderText(p), nullptr) << p;
    for (int movie = 0; movie < T::PurseMovieCount; ++movie) {
        ASSERT_NE(m->PurseMovie(movie), nullptr);
        EXPECT_EQ(m->PurseMovie(movie)->GetTextureName(), "BinkPurse" + std::to_string(movie + 1));
    }
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 6; ++row) {
            ASSERT_NE(m->Splash(reel, row), nullptr);
            EXPECT_EQ(m->Splash(reel, row)->GetTextureName(), "BonusLANDBINK" + std::to_string(reel * 6 + row));
        }
    ASSERT_NE(m->ConfettiMovie(), nullptr);
    ASSERT_NE(m->TopAwardMovie(), nullptr);
    EXPECT_EQ(m->ConfettiMovie()->GetTextureName(), "Bink");
    EXPECT_EQ(m->TopAwardMovie()->GetTextureName(), VideoSlotCambrisk::TopAwardMovieTexture);
    EXPECT_TRUE(m->HasSamples());
    EXPECT_EQ(m->GetTextureName(T::SymbolCreditCards), "Downloads10/Cambrisk/Gfx/Symbols/CreditCards.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads10/Cambrisk/Gfx/Payglass/Payglass3.jpg");
    // 26 highlights and 13 images.
    EXPECT_EQ(VideoSlotCambrisk::BonusTextureNames().size(), 39u);
    // The panel takes the bonus's clicks once it opens: a release leaves the intro.
    m->SetWindow(Quiet);
    m->SetBetAndLines(5, 20);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotCambrisk::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotCambrisk::CambriskBonusPickOwnPurse);
    // The ladder reads the prizes in the award-board font.
    EXPECT_EQ(m->LadderText(25)->GetText(), "50000");
    EXPECT_EQ(m->LadderText(0)->GetText(), "1");
    EXPECT_EQ(m->LadderText(7)->GetFont(), m->Font(T::FontAwardBoard));
}

TEST(VideoSlotCambriskAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads10/Cambrisk/Gfx/Reelplate.jpg"), 1u);
    for (const std::string& name : VideoSlotCambrisk::BonusTextureNames()) {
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
    EXPECT_GE(reported, 40) << "the machine's sounds, movies and fonts were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Cambrisk/";
    for (const std::string& file :
         {s + "Gfx/CambriskSlotObj.raw", s + "Gfx/PursePlateLogo.bik", s + "Gfx/Symbols/BonusSymSplash.bik",
          s + "Gfx/Symbols/CreditCards.bik", s + "Gfx/Bonus/Purses/Purse27.bik", s + "Gfx/Bonus/TopAwardScreen.bik",
          s + "Fonts/20X20AwardBoardFontGray.png", s + "Sounds/CambriskCellPhone3.ogg",
          s + "Sounds/CambriskCounterLoop4.ogg", s + "Sounds/CambriskLargeJackLoop.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* none : {"Gum", "HairPick", "HandSanitizer"})
        EXPECT_EQ(paths.count(s + "Gfx/Symbols/" + none + ".bik"), 0u) << none << " has no movie";
    for (int sample = 0; sample < VideoSlotCambrisk::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotCambrisk::OwnSampleFile(sample)), 1u) << sample;
}

// After the shutdown the machine's movies, fonts, texts and samples are gone.
TEST(VideoSlotCambriskAssetsTest, NothingIsLeftAfterTheShutdown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    ASSERT_TRUE(driver.Load());
    m->Shutdown();
    EXPECT_EQ(m->Font(T::FontClerk), nullptr);
    EXPECT_EQ(m->Text(0), nullptr);
    EXPECT_EQ(m->PurseMovie(3), nullptr);
    EXPECT_EQ(m->Splash(4, 3), nullptr);
    EXPECT_EQ(m->TopAwardMovie(), nullptr);
    EXPECT_FALSE(m->HasSamples());
}
