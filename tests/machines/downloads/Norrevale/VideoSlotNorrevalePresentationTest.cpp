// The Norrevale machine against its stand-in manifest and its loader, and the love-meter screen drawn
// into the recording draw manager: the loading runs one stage per frame from 25 to 100 and makes the
// bonus panel, fonts, texts and pictures; every texture, font and sound it asks for is listed with the
// data file that counts it installed; the bonus screen shows its layers by state.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Norrevale/NorrevaleProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace NorrevaleTesting;

namespace {

const std::string ManifestName = "machines/downloads/Norrevale/VideoSlotNorrevale.assets";
const std::string Root = "Slots/Downloads/Downloads09/Norrevale/";

class NorrevaleScreen {
public:
    NorrevaleScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<NorrevaleProbe>();
        EXPECT_TRUE(driver_.Load());
        for (const std::string& name : VideoSlotNorrevale::BonusImageFiles())
            driver_.Draw().CreateTexture(NV::BonusImage(name), "General", 4, 4, VarnixTextureUsageDefault, true);
        m_->SetWindow(BonusOnLineOne());
        m_->SetBetAndLines(1, 20);
        m_->EnterBonus();
        m_->SetMultipliers({3, 5, 1, 2, 4});
    }
    NorrevaleProbe& M() { return *m_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(NV::BonusImage(name)); }

private:
    HeadlessMachineDriver driver_;
    NorrevaleProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotNorrevalePresentationTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<NorrevaleProbe>();
}

TEST(VideoSlotNorrevalePresentationTest, LoadingMakesTheBonusPanelFontsTextsAndPictures) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasFontsAndTexts());
    // Backgrounds and book 3, poses and blinks 48, heartbeat 12, burst 34, fill 60, multipliers 10,
    // head-bob 10, pointing 9, and the award screen, marker, label and overlay.
    EXPECT_EQ(m->PictureCount(), 190u);
    EXPECT_EQ(VideoSlotNorrevale::BonusImageFiles().size(), 190u);
    EXPECT_EQ(m->GetTextureName(N::SymbolWild), "Downloads/Downloads09/Norrevale/Gfx/Symbols/Wild00.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads09/Norrevale/Gfx/Payglass/Payglass3.jpg");
    EXPECT_EQ(m->Animation(41).GetFrameCount(), 1);
    EXPECT_EQ(m->Animation(42).GetFrameCount(), 1);
    // The panel takes the game's clicks once the game opens; only releases count.
    m->SetWindow(BonusOnLineOne());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    ThroughTheIntro(*m);
    m->UnloadTextures();
    EXPECT_EQ(m->PictureCount(), 0u);
    EXPECT_FALSE(m->HasFontsAndTexts());
}

TEST(VideoSlotNorrevalePresentationTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, N::SymbolCount, paths);
    const std::string art = "Downloads/Downloads09/Norrevale/Gfx/";
    for (const std::string& name :
         {art + "Reelplate.jpg", art + "Info_Scatter1.png", art + "Info_Bonus1.png", Root + "Gfx/NorrevaleSlotObj.raw",
          Root + "Fonts/ComicSans15pt.ini", Root + "Fonts/Font_Bonus.png", Root + "Fonts/Font_BonusReveal.png"})
        EXPECT_EQ(paths.count(name), 1u) << name;
    for (const std::string& name : VideoSlotNorrevale::BonusImageFiles())
        EXPECT_EQ(paths.count(Root + "Gfx/Bonus/" + name), 1u) << name;
    for (int s = 0; s < N::SymbolCount; ++s) {
        if (N::SymbolMovieFiles[s]) {
            EXPECT_EQ(paths.count(Root + "Gfx/Symbols/" + N::SymbolMovieFiles[s]), 1u) << s;
        }
    }
    for (int sample = 0; sample < VideoSlotNorrevale::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(Root + "Sounds/" + VideoSlotNorrevale::OwnSampleFile(sample)), 1u) << sample;
    for (const N::PickupLine& line : N::PickupLineTexts)
        EXPECT_EQ(paths.count(Root + "Sounds/OrvidPickupLines/" + line.voice), 1u) << line.voice;
    for (const char* cue : N::HostCueFiles)
        EXPECT_EQ(paths.count(Root + "Sounds/OrvidPickupLines/Transitions/" + cue), 1u) << cue;
    for (const char* sound :
         {"NRVIntro.ogg", "NRVLeverPull.ogg", "NRVReelStop.ogg", "NRVSmallJackLoop.ogg", "NRVLargeJackLoop.ogg",
          "NRVStoryboard.ogg", "NRVBonus.ogg", "NRVRingglow.ogg", "NRVSymbolcologne.ogg", "NRVSymbolnecklace.ogg",
          "NRVSymbolcar.ogg", "NRVSymbolOrvid1.ogg", "NRVSymbolOrvid5.ogg", "NRVStinger.ogg", "NRVCounterLoop.ogg",
          "NRVSmallJackStinger.ogg", "NRVLargeJackStinger.ogg"})
        EXPECT_EQ(paths.count(Root + "Sounds/" + sound), 1u) << sound;
    // Every file the loader reported missing from the empty game root is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(Root, 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 5) << "the machine's files were asked for";
}

// The screen by state: the host's intro, the girls with the marker under the mouse, the multipliers
// (the chosen girl's from the X1 set), the girl with the book, the meter and its overlay, the heartbeat
// while the meter rises, the burst over a full meter, and the award screen with an emptied meter.
TEST(VideoSlotNorrevalePresentationTest, TheLoveMeterScreenShowsWhatEachStateNeeds) {
    NorrevaleScreen screen;
    NorrevaleProbe& m = screen.M();
    screen.Frame();
    EXPECT_EQ(screen.Count("playerBonusBack1.jpg"), 1);
    EXPECT_EQ(screen.Count("headBob/headBob.01.png"), 1);
    EXPECT_EQ(screen.Count("point/point.01.png"), 0);
    ThroughTheIntro(m);
    const auto girl = NorrevaleProbe::GirlCentre(2);
    m.StepWithMouseAt(16, girl[0], girl[1]);
    screen.Frame();
    EXPECT_EQ(screen.Count("point/point.09.png"), 1);
    EXPECT_EQ(screen.Count("Choose.png"), 1);
    EXPECT_EQ(screen.Count("PickMe.png"), 1);
    m.ClickGirl(1);
    screen.Frame();
    EXPECT_EQ(screen.Count("multipliers/5X1.png"), 1);
    EXPECT_EQ(screen.Count("multipliers/3X2.png"), 1);
    EXPECT_EQ(screen.Count("multipliers/1X2.png"), 1);
    EXPECT_EQ(screen.Count("multipliers/2X2.png"), 0) << "entries 3 and 4 are never shown";
    m.Step(1001);
    MoveTheBook(m, NV::LoveMeterBookUp);
    screen.Frame();
    EXPECT_EQ(screen.Count("playerBonusBack2.jpg"), 1);
    EXPECT_EQ(screen.Count("girl2/girl2Pose1.png"), 1);
    EXPECT_EQ(screen.Count("handBook.png"), 1);
    EXPECT_EQ(screen.Count("lovemeter/heartTubeFill/heartTubeFill.17.png"), 1) << "meter 16";
    EXPECT_EQ(screen.Count("MeterOverlay.png"), 1);
    SpeakLine(m, 0);
    DrawEntry(m, 13); // +40: reaction 6, to 56
    m.Step(84);
    screen.Frame();
    EXPECT_EQ(screen.Count("girl2/girl2Pose7.png"), 1) << "reaction 6";
    EXPECT_EQ(screen.Count("lovemeter/heartbeat/heartbeat.01.png") +
                  screen.Count("lovemeter/heartbeat/heartbeat.02.png"),
              1);
    EXPECT_EQ(screen.Count("handBook.png"), 0);

    // A full meter: the last fill frame under the burst.
    NorrevaleScreen full;
    NorrevaleProbe& f = full.M();
    f.SetMeter(19);
    ChooseGirl(f, 0);
    SpeakLine(f, 0);
    DrawEntry(f, 13);
    RunWhile(f, NV::LoveMeterReaction);
    f.SetMeter(60);
    f.Step(68);
    full.Frame();
    EXPECT_EQ(full.Count("lovemeter/heartTubeFill/heartTubeFill.60.png"), 1);
    EXPECT_EQ(full.Count("lovemeter/heartTubeBreak/heartTubeBreak.02.png"), 1);
    RunWhile(f, NV::LoveMeterFull);
    full.Frame();
    EXPECT_EQ(full.Count("BonusAwardScreen.png"), 1);
    EXPECT_EQ(full.Count("lovemeter/heartTubeBreak/heartTubeBreak.34.png"), 1);

    // An emptied meter (-1) shows fill frame 0 on the award screen.
    NorrevaleScreen empty;
    NorrevaleProbe& e = empty.M();
    ChooseGirl(e, 2);
    SpeakLine(e, 0);
    DrawEntry(e, 0);
    RunWhile(e, NV::LoveMeterReaction);
    ASSERT_EQ(e.GetLoveMeter(), -1);
    empty.Frame();
    EXPECT_EQ(empty.Count("BonusAwardScreen.png"), 1);
    EXPECT_EQ(empty.Count("lovemeter/heartTubeFill/heartTubeFill.01.png"), 1);
    EXPECT_EQ(empty.Count("girl3/girl3Pose2.png"), 1);
}
