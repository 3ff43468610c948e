// The Errisketh machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100 and makes the locker panel, fonts, texts and movies; every texture, movie, font
// and sound the machine asks for is listed once, with the data file that counts it as installed; after
// the shutdown nothing of the machine's is left.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ErriskethTesting;

namespace {

const std::string ErriskethManifest = "machines/downloads/Errisketh/VideoSlotErrisketh.assets";

} // namespace

TEST(VideoSlotErriskethAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<ErriskethProbe>();
}

TEST(VideoSlotErriskethAssetsTest, LoadingMakesTheLockerPanelFontsTextsAndMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasFonts());
    EXPECT_TRUE(m->HasTexts());
    EXPECT_TRUE(m->HasMovies());
    EXPECT_EQ(m->GetTextureName(Er), "Downloads/Downloads10/Errisketh/Gfx/Symbols/ErriskethSym.00.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads10/Errisketh/Gfx/Payglass/Payglass3.jpg");
    // The panel takes the bonus's clicks once it opens: a release leaves the directions.
    ErriskethProbe::Window w = Quiet;
    w[0][1] = N1;
    w[1][2] = N2;
    w[2][3] = N3;
    m->SetWindow(w);
    m->SetBetAndLines(1, 20);
    m->OpenBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotErrisketh::LockerInputCallback(m, event);
    EXPECT_EQ(m->GetFeatureState(), E::LockerPicking);
    EXPECT_EQ(m->GetPromptTexture(), "Downloads10/Errisketh/Gfx/BonusRound/PickALocker.png");
}

TEST(VideoSlotErriskethAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ErriskethManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads/Downloads10/Errisketh/Gfx/ErriskethPlate.jpg"), 1u);
    for (const std::string& name : VideoSlotErrisketh::OwnTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    // The rampage and the lockers ask for their movies and sounds as they play.
    ErriskethProbe::Window w = Quiet;
    w[1][0] = Er;
    w[0][1] = N1;
    m->SetWindow(w);
    m->SetBetAndLines(1, 20);
    m->OpenRampage();
    m->RunRampage();
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads10/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 100) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Errisketh/";
    for (const std::string& file :
         {s + "Gfx/ErriskethSlotObj.raw", s + "Gfx/Symbols/Wild.bik", s + "Gfx/Symbols/Nerd1Idle.bik",
          s + "Gfx/Symbols/Nerd1Break.bik", s + "Fonts/BonusFont.png", s + "Fonts/BonusFontGrey.png",
          s + "Sounds/Bonus/ErriskethOpenLocker.ogg", s + "Sounds/ErriskethReelStop5.ogg",
          s + "Sounds/ErriskethCounterLoop3.ogg", s + "Sounds/Bonus/ErriskethNerd3Trapped6.ogg",
          s + "Sounds/InGame/ErriskethNerd4Chucked4.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    EXPECT_EQ(paths.count(s + "Gfx/Symbols/Books.bik"), 0u) << "the Books have no movie";
}

TEST(VideoSlotErriskethAssetsTest, NothingIsLeftAfterTheShutdown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    m->Shutdown();
    EXPECT_FALSE(m->HasFonts());
    EXPECT_FALSE(m->HasTexts());
    EXPECT_FALSE(m->HasMovies());
}
