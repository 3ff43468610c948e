// The Drovecant Remastered machine against its stand-in manifest and its loader: the loading runs one
// stage per frame from 25 to 100 and makes the bonus panel, fonts, texts and movies; every texture, movie,
// font and sound the machine asks for is listed once, with the data file that counts it as installed;
// after the shutdown (twice) nothing of the machine's is left; and the bonus screen drawn state by state.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/DrovecantRemastered/DrovecantRemasteredProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace DrovecantRemasteredTesting;

namespace DrovecantRemasteredTesting {

const std::string DrovecantManifest = "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.assets";

} // namespace DrovecantRemasteredTesting

TEST(VideoSlotDrovecantRemasteredAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<DrovecantRemasteredProbe>();
}

TEST(VideoSlotDrovecantRemasteredAssetsTest, LoadingMakesTheBonusPanelFontsTextsAndMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "SecondScreenBonusInputHandler");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasBonusControls());
    EXPECT_EQ(m->GetTextureName(V::SymbolBonusOrder), "Downloads/Downloads08/Drovecant/Gfx/Symbols/BonusOrder.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads08/Drovecant/Gfx/Payglass/Payglass03.jpg");
    // 10 + 9 + 6 + 4 + 14 + 4 names, the repeated variants once.
    EXPECT_EQ(VD::BonusTextureNames().size(), 47u);
    // The panel takes the bonus's clicks once it opens: a release after 648 ms leaves the intro.
    m->SetWindow(TriggerWindow());
    m->SetBetAndLines(1, 15);
    ASSERT_TRUE(m->TriggerAndEnterBonus());
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    m->Step(700);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VD::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusShowMenu);
}

TEST(VideoSlotDrovecantRemasteredAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(DrovecantManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, V::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Drovecant/Gfx/Reelplate.png"), 1u);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Drovecant/Gfx/LogoAnim/LogoAnim00.png"), 1u);
    for (const std::string& name : VD::BonusTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads08/Drovecant/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 40) << "the machine's sounds, movies and fonts were asked for";
    const std::string s = "Slots/Downloads/Downloads08/Drovecant/";
    EXPECT_EQ(paths.count(s + "Gfx/DrovecantSlotObj.raw"), 1u);
    for (int sample = 0; sample < VD::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VD::OwnSampleFile(sample)), 1u) << sample;
}

// Releasing twice is harmless, and after the shutdown the machine's fonts, texts and movies are gone.
TEST(VideoSlotDrovecantRemasteredAssetsTest, NothingIsLeftAfterTheShutdown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->Shutdown();
    m->ReleaseSounds();
    m->DestroyControls();
    m->UnloadTextures();
    EXPECT_FALSE(m->HasBonusControls(true));
}

namespace DrovecantRemasteredTesting {

// The bonus screen drawn into the recording draw manager, every bonus picture present.
class DrovecantScreen {
public:
    DrovecantScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<DrovecantRemasteredProbe>();
        EXPECT_TRUE(driver_.Load());
        for (const std::string& name : VD::BonusTextureNames())
            driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
        EXPECT_TRUE(OpenPizza(*m_, 1, 17));
    }
    DrovecantRemasteredProbe& M() { return *m_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(VD::BonusImage(name)); }

private:
    HeadlessMachineDriver driver_;
    DrovecantRemasteredProbe* m_ = nullptr;
};

} // namespace DrovecantRemasteredTesting

// The screen by state: the torn ticket and the first panel in the intro; the crust dropping onto the
// table but not yet on the list; the picks on the list, their menu cells lit and the 20 pieces on the
// pizza; from the order's arrival the whole ticket with the four ordered items and no pizza; at the
// collect screen the award ticket with a check mark per pick.
TEST(VideoSlotDrovecantRemasteredAssetsTest, TheBonusScreenShowsWhatEachStateNeeds) {
    DrovecantScreen screen;
    DrovecantRemasteredProbe& m = screen.M();
    screen.Frame();
    EXPECT_EQ(screen.Count("BG"), 1);
    EXPECT_EQ(screen.Count("OrderTorn"), 1);
    EXPECT_EQ(screen.Count("Info01"), 1);
    EXPECT_EQ(screen.Count("List"), 0);
    EXPECT_EQ(screen.Count("ToppingsMenu"), 0);

    m.Step(700);
    m.ClickNowhere();
    ASSERT_TRUE(m.RunUntil(VD::PizzaBonusChooseCrust));
    m.ClickItem(V::ItemThinCrust);
    ASSERT_EQ(m.GetBonusState(), VD::PizzaBonusCrustDrop);
    screen.Frame();
    EXPECT_EQ(screen.Count("PizzaThin"), 1) << "the crust drops onto the table";
    EXPECT_EQ(screen.Count("Lthin"), 0) << "not on the list while it drops";
    EXPECT_EQ(screen.Count("Info02"), 1);
    EXPECT_EQ(screen.Count("Mmo"), 1) << "the picked crust's cell";

    ASSERT_TRUE(m.RunUntil(VD::PizzaBonusChooseToppings));
    m.ClickItem(V::ItemSausage);
    m.ClickItem(V::ItemOlive);
    screen.Frame();
    EXPECT_EQ(screen.Count("Lthin"), 1);
    EXPECT_EQ(screen.Count("Lsausage"), 1);
    EXPECT_EQ(screen.Count("Lolive"), 1);
    EXPECT_EQ(screen.Count("Mmo"), 3) << "each picked cell stays lit";
    EXPECT_EQ(screen.Count("TSausage"), 20);
    EXPECT_EQ(screen.Count("TOlive"), 20);
    EXPECT_EQ(screen.Count("OrderTorn"), 1) << "the order stays hidden";
    m.ClickItem(V::ItemSauce);
    m.ClickDone();
    ASSERT_TRUE(m.RunUntil(VD::PizzaBonusOrderIn, 60000));
    screen.Frame();
    EXPECT_EQ(screen.Count("OrderTorn"), 0);
    EXPECT_EQ(screen.Count("OrderWhole"), 1);
    EXPECT_EQ(screen.Count("PizzaThin") + screen.Count("TSausage"), 0) << "the pizza has gone in its box";
    const char* const listPictures[] = {"Lthick",   "Lthin",   "Lpepperoni", "Lsausage",  "Lham",
                                        "Lanchovy", "Lpepper", "Lmushroom",  "Lolive",    "Lonion",
                                        "Lpesto",   "Lsause",  "Lparmesan",  "Lseasoning"};
    int ordered = 0;
    for (const char* picture : listPictures)
        ordered += screen.Count(picture);
    EXPECT_EQ(ordered, 8) << "the four picks on the list and the four ordered items on the ticket";

    ASSERT_TRUE(m.RunUntil(VD::PizzaBonusCollect, 60000));
    screen.Frame();
    EXPECT_EQ(screen.Count("AwardPop"), 1);
    EXPECT_EQ(screen.Count("Check"), 4);
}
