// The Verazorir machine against its stand-in manifest and its loader, and its screens drawn into the
// recording draw manager: the loading runs one stage per frame from 25 to 100 and makes the bonus
// panel, fonts, texts and movie; every texture, movie, font and sound it asks for is listed with the
// data file that counts it installed; the road map shows its positions, the truck, the trucks' marks,
// the plaque, the decision buttons and the end screens by state; the reel screen its rims and needle.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Verazorir/VerazorirProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace VerazorirTesting;

namespace {

const std::string ManifestName = "machines/downloads/Verazorir/VideoSlotVerazorir.assets";
const std::string BonusArt = "Downloads/Downloads08/Verazorir/Gfx/Bonus/";

class VerazorirScreen {
public:
    VerazorirScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<VerazorirProbe>();
        EXPECT_TRUE(driver_.Load());
        for (const std::string& name : VideoSlotVerazorir::OwnTextureNames())
            driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
        m_->SetWindow(BonusRunOnLineOne(3));
        m_->SetBetAndLines(1, 25);
        m_->EnterBonus();
        m_->SetAllEvents(V::EventAccidentAhead);
        m_->SetEvent(0, V::EventStationClosed);
    }
    VerazorirProbe& M() { return *m_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(BonusArt + name); }

private:
    HeadlessMachineDriver driver_;
    VerazorirProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotVerazorirPresentationTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<VerazorirProbe>();
}

TEST(VideoSlotVerazorirPresentationTest, LoadingMakesTheBonusPanelFontsTextsAndMovie) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasFontsAndTexts());
    EXPECT_EQ(m->GetTextureName(V::SymbolWild), "Downloads/Downloads08/Verazorir/Gfx/BaseGame/Symbols/WILD.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads08/Verazorir/Gfx/HelpScreens/Payglass3.jpg");
    // The panel takes the bonus's clicks once the bonus opens.
    m->SetWindow(BonusRunOnLineOne(3));
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    m->Step(800);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotVerazorir::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotVerazorir::TruckSecondInstructions);
    event.eventCode = GUIEventLeftPressed;
    VideoSlotVerazorir::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotVerazorir::TruckSecondInstructions) << "only releases count";
}

TEST(VideoSlotVerazorirPresentationTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, V::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Verazorir/Gfx/BaseGame/ReelPlateBKG.jpg"), 1u);
    for (const std::string& name : VideoSlotVerazorir::OwnTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Play a bonus through every road movie and voice, so each file is asked for.
    m->SetWindow(BonusRunOnLineOne(3));
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    for (int movie = 0; movie < V::RoadMovieCount; ++movie)
        for (int k = 0; k < 12; ++k)
            m->PlayRoadMovieForTest(movie);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads08/Verazorir/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 30) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads08/Verazorir/";
    for (const std::string& file :
         {s + "Gfx/VerazorirSlotObj.raw", s + "Fonts/30X50TruckerLogFont.png", s + "Fonts/52X60AwardFont.png",
          s + "Gfx/BaseGame/Symbols/WILD.bik", s + "Sounds/VerazorirCB7.ogg",
          s + "Sounds/Bonus/CBVoice/VerazorirCongrats3.ogg", s + "Sounds/Bonus/CBVoice/VerazorirRemember1.ogg",
          s + "Sounds/Bonus/CBVoice/VerazorirBusted2.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (int sample = 0; sample < VideoSlotVerazorir::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotVerazorir::OwnSampleFile(sample)), 1u) << sample;
}

// The map by state: positions always; the blinking road in the route choice; the trucks' marks once a
// truck is chosen; the Stop and Go buttons at a hazard; the busted screen.
TEST(VideoSlotVerazorirPresentationTest, TheRoadMapShowsWhatEachStateNeeds) {
    VerazorirScreen screen;
    VerazorirProbe& m = screen.M();
    screen.Frame();
    EXPECT_EQ(screen.Count("BonusBKG.jpg"), 1);
    EXPECT_EQ(screen.Count("HighwayPosition.png"), 35);
    EXPECT_EQ(screen.Count("HighwayTruck.png"), 1);
    EXPECT_EQ(screen.Count("InstructionPlaque.png"), 1);
    EXPECT_EQ(screen.Count("SelectTruckGray.png"), 0);
    ChooseTruck(m, 3);
    screen.Frame();
    EXPECT_EQ(screen.Count("HighwayPositionMO.png"), 1) << "the blinking road";
    EXPECT_EQ(screen.Count("SelectTruckGray.png"), 1);
    EXPECT_EQ(screen.Count("CargoTagStroyve.png"), 1);
    EXPECT_EQ(screen.Count("LogoPlaque.png"), 1);
    DriveTo(m, 1);
    ASSERT_EQ(m.GetBonusState(), VV::TruckHazardChoice);
    screen.Frame();
    EXPECT_EQ(screen.Count("StopButton.png"), 1);
    EXPECT_EQ(screen.Count("GoButton.png"), 1);
    EXPECT_EQ(screen.Count("AccidentAheadPlaque.png"), 1);
    EXPECT_EQ(screen.Count("HighwayPositionMO.png"), 1) << "the position reached";
    m.ClickRight();
    m.SetBust(true, 0.3f);
    m.ClickNode(4);
    m.Step(60000);
    ASSERT_EQ(m.GetBonusState(), VV::TruckBusted);
    screen.Frame();
    EXPECT_EQ(screen.Count("BustedScreen.png"), 1);
    EXPECT_EQ(screen.Count("BustedPlaque.png"), 1);
    EXPECT_EQ(screen.Count("AwardScreen.png"), 0);
}
