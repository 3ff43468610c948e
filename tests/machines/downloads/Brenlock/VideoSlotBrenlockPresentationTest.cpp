// The Brenlock machine against its stand-in manifest and its loader, and its bonus screen drawn into the
// recording draw manager: the loading runs one stage per frame from 25 to 100 and makes the bonus panel,
// movies, fonts and texts (released with the textures); every texture, movie, font and sound it asks for
// is listed with the data file that counts it installed; the bonus screen shows what each state needs,
// the bit under the mouse lit with its sound.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Brenlock/BrenlockProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace BrenlockTesting;

namespace BrenlockTesting {

const std::string BrenlockManifest = "machines/downloads/Brenlock/VideoSlotBrenlock.assets";
const std::string BrenlockBonusArt = "Downloads/Downloads09/Brenlock/Gfx/Bonus/";

class BrenlockScreen {
public:
    BrenlockScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<BrenlockProbe>();
        EXPECT_TRUE(driver_.Load());
        // The shaft as tall as its stand-in, so its lower end shows in the drilling area.
        const std::string shaft = BrenlockBonusArt + "DrillShaft.png";
        driver_.Draw().CreateTexture(shaft, "General", 40, 460, VarnixTextureUsageDefault, true);
        driver_.Draw().SetTextureSize(shaft, 40, 460);
        for (const std::string& name : VideoSlotBrenlock::BonusTextureNames())
            if (name != shaft) driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
        EXPECT_TRUE(OpenDrilling(*m_, 3, 1, 17));
    }
    BrenlockProbe& M() { return *m_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(BrenlockBonusArt + name); }

private:
    HeadlessMachineDriver driver_;
    BrenlockProbe* m_ = nullptr;
};

} // namespace BrenlockTesting

TEST(VideoSlotBrenlockPresentationTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<BrenlockProbe>();
}

TEST(VideoSlotBrenlockPresentationTest, LoadingMakesTheBonusPanelMoviesFontsAndTexts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasBonusMoviesFontsAndTexts());
    EXPECT_EQ(m->GetTextureName(V::SymbolBarrels), "Downloads/Downloads09/Brenlock/Gfx/Symbols/Barrrels.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads09/Brenlock/Gfx/Payglass/Payglass03.jpg");
    EXPECT_EQ(m->Animation(40).GetFrameCount(), 1) << "the logo";
    // The panel takes the bonus's releases once the bonus opens.
    ASSERT_TRUE(OpenDrilling(*m, 3, 1, 2));
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    GUIEvent event;
    event.eventCode = GUIEventLeftPressed;
    VideoSlotBrenlock::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VB::DrillInstructions) << "only releases count";
    event.eventCode = GUIEventLeftReleased;
    VideoSlotBrenlock::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VB::DrillChooseBit);
    // The textures go with the bonus's movies, fonts and texts.
    m->UnloadTextures();
    EXPECT_FALSE(m->HasBonusMoviesFontsAndTexts());
    for (const std::string& name : VideoSlotBrenlock::BonusTextureNames())
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
}

TEST(VideoSlotBrenlockPresentationTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(BrenlockManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, V::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads/Downloads09/Brenlock/Gfx/Reelplate.jpg"), 1u);
    EXPECT_EQ(paths.count("Downloads/Downloads09/Brenlock/Gfx/Logo/LogoAnim01.png"), 1u);
    for (const std::string& name : VideoSlotBrenlock::BonusTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    for (const char* font : {"DirtRedFont17x26.png", "DirtRedXLGFont48x72.png"})
        EXPECT_EQ(paths.count(std::string("Downloads/Downloads09/Brenlock/Fonts/") + font), 1u) << font;
    const std::string s = "Slots/Downloads/Downloads09/Brenlock/";
    EXPECT_EQ(paths.count(s + "Gfx/BrenlockSlotObj.raw"), 1u);
    for (int symbol = 0; symbol < V::SymbolCount; ++symbol)
        EXPECT_EQ(paths.count(s + "Gfx/Symbols/" + V::SymbolNames[symbol] + ".bik"), 1u) << symbol;
    for (const char* movie : {"DrillBitA.bik", "DrillBitB.bik", "DrillBitC.bik", "Gush.bik"})
        EXPECT_EQ(paths.count(s + "Gfx/Bonus/" + movie), 1u) << movie;
    for (int sample = 0; sample < VideoSlotBrenlock::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotBrenlock::OwnSampleFile(sample)), 1u) << sample;
    std::vector<std::string> sounds = {"RasbekIntro.ogg",          "RasbekLeverPull.ogg",      "RasbekStoryboard.ogg",
                                       "RasbekWild.ogg",           "RasbekBonus.ogg",          "RasbekOilCans.ogg",
                                       "RasbekCash.ogg",           "RasbekGasPump.ogg",        "RasbekOilRig.ogg",
                                       "RasbekOilDerrick.ogg",     "RasbekOilPump.ogg",        "RasbekSpotOiler.ogg",
                                       "RasbekTrucker.ogg",        "RasbekScatter.ogg",        "RasbekStinger.ogg",
                                       "RasbekSmallJackLoop.ogg",  "RasbekSmallJackStinger.ogg", "RasbekLargeJackLoop.ogg",
                                       "RasbekLargeJackStinger.ogg"};
    for (int n = 1; n <= 5; ++n)
        sounds.push_back("RasbekReelStop" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 3; ++n)
        sounds.push_back("RasbekCounterLoop" + std::to_string(n) + ".ogg");
    for (const std::string& sound : sounds)
        EXPECT_EQ(paths.count(s + "Sounds/" + sound), 1u) << sound;
}

// The bonus screen by state: the background, the oil, the reservoir, a shaft and an overlay a rig, and
// the six rig numbers always; the instructions box; the pick side bar with the bit under the mouse lit
// (its sound when the mouse moves onto it); the picked bit; the tally side bar with its five numbers;
// the end box.
TEST(VideoSlotBrenlockPresentationTest, TheBonusScreenShowsWhatEachStateNeeds) {
    BrenlockScreen screen;
    BrenlockProbe& m = screen.M();
    screen.Frame();
    EXPECT_EQ(screen.Count("Bonus_BG.jpg"), 1);
    EXPECT_EQ(screen.Count("Oil.jpg"), 1);
    EXPECT_EQ(screen.Count("Res_Overlay.png"), 1);
    EXPECT_EQ(screen.Count("DrillShaft.png"), 3);
    for (const char* rig : {"RigA_Overlay.png", "RigB_Overlay.png", "RigC_Overlay.png"})
        EXPECT_EQ(screen.Count(rig), 1) << rig;
    EXPECT_EQ(screen.Count("FloatBox.png"), 1);
    EXPECT_EQ(screen.Count("Instructions_Overlay.png"), 1);
    EXPECT_EQ(screen.Count("Pick_SideBar.jpg"), 1);
    EXPECT_EQ(screen.Count("Tally_SideBar.jpg"), 0);

    m.ClickNowhere();
    SetMousePosition(935 / 1024.0f, 240 / 768.0f); // over bit B
    m.ClearOwnSounds();
    screen.Frame();
    EXPECT_EQ(screen.Count("FloatBox.png"), 0);
    EXPECT_EQ(screen.Count("Pick_SideBar.jpg"), 1);
    EXPECT_EQ(screen.Count("PicBitB_MO.jpg"), 1);
    EXPECT_EQ(screen.Count("PicBitA_MO.jpg"), 0);
    EXPECT_EQ(m.GetBitUnderMouse(), 1);
    screen.Frame();
    EXPECT_EQ(m.GetOwnSoundsPlayed(), std::vector<int>{VB::SampleMouseOver}) << "once, as the mouse came on it";
    SetMousePosition(0.5f, 0.5f);
    screen.Frame();
    EXPECT_EQ(m.GetBitUnderMouse(), -1);
    EXPECT_EQ(screen.Count("PicBitB_MO.jpg"), 0);

    m.ClickBit(2);
    screen.Frame();
    EXPECT_EQ(screen.Count("PicBitC_MO.jpg"), 1) << "the picked bit";
    EXPECT_EQ(screen.Count("Pick_SideBar.jpg"), 1);
    m.Run(2100, 100);
    ASSERT_EQ(m.GetBonusState(), VB::DrillDrilling);
    screen.Frame();
    EXPECT_EQ(screen.Count("Tally_SideBar.jpg"), 1);
    EXPECT_EQ(screen.Count("Pick_SideBar.jpg"), 0);
    EXPECT_EQ(screen.Count("Congrats_Overlay.png"), 0);

    m.SetPicksLeft(0);
    m.SetOil(10, 0);
    m.SetState(VB::DrillFinished);
    screen.Frame();
    EXPECT_EQ(screen.Count("Tally_SideBar.jpg"), 1);
    EXPECT_EQ(screen.Count("FloatBox.png"), 1);
    EXPECT_EQ(screen.Count("Congrats_Overlay.png"), 1);

    // A pumping rig shows its drops instead of its bit.
    m.Rig(1).pumping = true;
    m.Rig(1).drops[0] = VB::OilDrop{true, 500.0f, 0};
    m.Rig(1).drops[1] = VB::OilDrop{true, 600.0f, 0};
    screen.Frame();
    EXPECT_EQ(screen.Count("PumpedOil.png"), 2);
}
