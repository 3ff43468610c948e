// The Talvessin machine against its stand-in manifest and its loader (one stage per frame from 25 to
// 100: the bonus panel, fonts, texts and movies; every texture, movie, font and sound it asks for
// listed, with the data file that counts it as installed); the reel screen's bolts, overlay and
// ambience; the win stinger's tiers and the wild loop that ends with the counter.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Talvessin/TalvessinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace TalvessinTesting;

namespace {

const std::string ManifestName = "machines/downloads/Talvessin/VideoSlotTalvessin.assets";

} // namespace

TEST(VideoSlotTalvessinAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<TalvessinProbe>();
}

TEST(VideoSlotTalvessinAssetsTest, LoadingMakesTheBonusPanelFontsTextsAndMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasFonts());
    EXPECT_TRUE(m->HasTexts());
    EXPECT_TRUE(m->HasMovies());
    EXPECT_EQ(m->GetTextureName(T::SymbolMadScientist),
              "Downloads/Downloads09/Talvessin/Gfx/Symbols/MadScientist/Scientist00.png");
    EXPECT_EQ(m->GetTextureName(T::SymbolWild), "Downloads/Downloads09/Talvessin/Gfx/Symbols/Wild/Wild.jpg");
    EXPECT_EQ(VideoSlotTalvessin::BonusTextureNames().size(), 10u);
    // The panel takes the round's clicks once it opens: the intro gives way to the instructions.
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotTalvessin::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusInstructions);
}

TEST(VideoSlotTalvessinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TalvessinProbe>();
    ASSERT_TRUE(driver.Load());
    // Spins, so the wild movies of the multipliers drawn are asked for too.
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    for (int spin = 0; spin < 6; ++spin) {
        m->LandNextSpinsOn({0, 0, 0, 0, 0});
        ASSERT_TRUE(driver.Spin()) << spin << " phase " << m->Phase();
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetWildMovieMultiplier(), m->GetWildMultiplier()) << "the Wild's movie shows the spin's";
    }
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    std::vector<std::string> images = VideoSlotTalvessin::BonusTextureNames();
    for (const std::string& name : VideoSlotTalvessin::ReelEffectTextureNames())
        images.push_back(name);
    for (const std::string& name : images) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/Talvessin/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads09/Talvessin/";
    for (const std::string& file :
         {s + "Gfx/TalvessinSlotObj.raw", s + "Fonts/Font_Bonus.png", s + "Fonts/Font_Revealed.png",
          s + "Gfx/Symbols/Wild/Wild1x.bik", s + "Gfx/Symbols/Wild/Wild2x.bik", s + "Gfx/Symbols/Wild/Wild3x.bik",
          s + "Gfx/Bonus/Explosion.bik", s + "Gfx/Bonus/DripPink.bik", s + "Gfx/Bonus/Mix04.bik",
          s + "Sounds/TalvessinCounterLoop.ogg", s + "Sounds/TalvessinLargeJackStinger.ogg",
          s + "Sounds/TalvessinScientist3.ogg", s + "Sounds/TalvessinScatter.ogg",
          s + "Sounds/Bonus/TalvessinMix4.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    // Every own sample's file is listed.
    for (int sample = 0; sample < VideoSlotTalvessin::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotTalvessin::OwnSampleFile(sample)), 1u) << sample;
}

// The stinger by the win in total bets: below 25 the counter loop at 638 ms with the stinger, 25 to 99
// the small jackpot's at 750 ms, 100 and more the large jackpot's at 422 ms.
TEST(VideoSlotTalvessinAssetsTest, TheWinStingerFollowsTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    struct Tier {
        int64_t win;
        const char* loop;
        const char* end;
        double ms;
    };
    for (const Tier& t : {Tier{50, "TalvessinCounterLoop.ogg", "TalvessinStinger.ogg", 638.0},
                          Tier{1249, "TalvessinCounterLoop.ogg", "TalvessinStinger.ogg", 638.0},
                          Tier{1250, "TalvessinSmallJackLoop.ogg", "TalvessinSmallJackStinger.ogg", 750.0},
                          Tier{4999, "TalvessinSmallJackLoop.ogg", "TalvessinSmallJackStinger.ogg", 750.0},
                          Tier{5000, "TalvessinLargeJackLoop.ogg", "TalvessinLargeJackStinger.ogg", 422.0},
                          Tier{60, "TalvessinCounterLoop.ogg", "TalvessinStinger.ogg", 638.0}}) {
        SCOPED_TRACE(t.win);
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + t.loop);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + t.end);
        EXPECT_EQ(m->GetCreditCounter().loopLength, t.ms);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// The wild loop started by a wild win ends when the counter's running pass does.
TEST(VideoSlotTalvessinAssetsTest, TheWildLoopEndsWithTheCountersLastPass) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetWildMultiplier(2);
    m->SetBetAndLines(1, 25);
    m->RunLine({T::SymbolWild, T::SymbolBrain, T::SymbolBrain, T::SymbolFly, T::SymbolFly});
    m->WinSoundName();
    ASSERT_EQ(m->GetWildLoopState(), 1);
    m->SetPendingWin(4);
    m->PlayWinStinger();
    m->StopCreditCounterSound();
    EXPECT_EQ(m->GetWildLoopState(), 2);
    const double loopMs = m->GetCreditCounter().loopLength;
    const int32_t passes = m->GetCreditCounter().loopsPlayed;
    // Not yet at the end of the running pass.
    const uint32_t end = m->GetCreditCounter().loopStart + static_cast<uint32_t>((passes + 1) * loopMs);
    if (timeGetTime() + 1 < end) {
        m->UpdateCreditCounterSound();
        EXPECT_EQ(m->GetWildLoopState(), 2);
    }
    driver.Frame(static_cast<int>(loopMs / 10) + 5);
    m->UpdateCreditCounterSound();
    EXPECT_EQ(m->GetWildLoopState(), 0);
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetWildLoopState(), 0);
}

// The bolts show and hide for their periods (shown 100-400 ms, hidden 500-2000 ms), the overlay's two
// frames alternate after 83 ms, and the ambience starts on the reel screen and stops off it.
TEST(VideoSlotTalvessinAssetsTest, TheReelScreenFlickers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetScreen(ScreenReels);
    for (int bolt = 0; bolt < 4; ++bolt) {
        const int32_t d = m->GetBoltDuration(bolt);
        EXPECT_TRUE(d == 250 || d == 500 || d == 750 || d == 1000) << d;
    }
    m->UpdateReelEffects();
    EXPECT_TRUE(m->IsAmbiencePlaying());
    for (int step = 0; step < 30; ++step) {
        bool before[4];
        for (int bolt = 0; bolt < 4; ++bolt)
            before[bolt] = m->IsBoltVisible(bolt);
        const int32_t frame = m->GetReelOverlayFrame();
        m->AgeReelEffects(2001);
        m->UpdateReelEffects();
        EXPECT_NE(m->GetReelOverlayFrame(), frame);
        for (int bolt = 0; bolt < 4; ++bolt) {
            EXPECT_NE(m->IsBoltVisible(bolt), before[bolt]);
            const int32_t d = m->GetBoltDuration(bolt);
            if (m->IsBoltVisible(bolt))
                EXPECT_TRUE(d == 100 || d == 200 || d == 300 || d == 400) << d;
            else
                EXPECT_TRUE(d == 500 || d == 1000 || d == 1500 || d == 2000) << d;
        }
    }
    // Within their periods nothing changes.
    const bool visible = m->IsBoltVisible(0);
    const int32_t frame = m->GetReelOverlayFrame();
    m->UpdateReelEffects();
    EXPECT_EQ(m->IsBoltVisible(0), visible);
    EXPECT_EQ(m->GetReelOverlayFrame(), frame);
    m->SetScreen(ScreenPayCharts);
    m->UpdateReelEffects();
    EXPECT_FALSE(m->IsAmbiencePlaying());
}
