// The Solvaine machine's loading, sounds and screen layers: twenty loading calls (the engine's five
// stages and the machine's fifteen) load everything the stand-in manifest lists (textures, the symbol
// movies, the pick's movies, the font, every sound and the data file); the pick's panel, the
// free-spins text and their release; the sound names, the landing sounds of reels 1, 3 and 5 in turn,
// the win sound and the stinger's tiers; the free-spin plate and the spins-left counter fading in
// over 2 s.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "SolvaineProbe.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace SolvaineTesting;

namespace {

const std::string ManifestName = "machines/downloads/Solvaine/VideoSlotSolvaine.assets";
const std::string TextureRoot = "Downloads/Downloads09/Solvaine/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Solvaine/";
const std::string Sounds = "../../Slots/Downloads/Downloads09/Solvaine/Sounds/";

} // namespace

TEST(VideoSlotSolvaineLoadingTest, LoadingTakesOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<SolvaineProbe>();
}

TEST(VideoSlotSolvaineLoadingTest, EverythingLoadedIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 12, paths);
    EXPECT_EQ(m->ReelPlateName(), TextureRoot + "Gfx/Reelplate.jpg");
    EXPECT_EQ(m->GetTextureName(2), TextureRoot + "Gfx/Symbols/OperaHouse.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Gfx/HelpScreens/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), TextureRoot + "Gfx/LineBetOverlayLEFT.png");
    // Every texture of the machine was asked for and is listed, and every one listed was asked for.
    const std::vector<std::string> own = VideoSlotSolvaine::OwnTextureNames();
    EXPECT_EQ(own.size(), 1u + 12 + 3 + 2 + 3);
    for (const std::string& name : own) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    int listed = 0;
    for (const std::string& name : paths)
        if (name.rfind(TextureRoot, 0) == 0) ++listed;
    EXPECT_EQ(listed, static_cast<int>(own.size()));
    EXPECT_EQ(m->GetBonusPlateName(), TextureRoot + "Gfx/ReelPlateBonus.jpg");
    EXPECT_EQ(m->GetHighlightName(), TextureRoot + "gfx/BonusReelOverlay.png");
    EXPECT_EQ(m->GetSelectTextName(), TextureRoot + "gfx/BonusSelectReelText.png");
    // Without a game root every file is reported missing: each one under the machine's folder is listed
    // (nine symbol movies, two keep-button movies, the font, the sounds).
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    for (const char* movie : {"Kangaroo", "Dingo", "Tarrowblade", "Koala", "Boomerang", "Hat", "Bonus", "Scatter", "Wild"})
        EXPECT_EQ(reported.count(FileRoot + "Gfx/Symbols/" + movie + ".bik"), 1u) << movie;
    EXPECT_EQ(reported.count(FileRoot + "gfx/KeepSpinButton.bik"), 1u);
    EXPECT_EQ(reported.count(FileRoot + "gfx/KeepSpinButtonMO.bik"), 1u);
    EXPECT_EQ(reported.count(FileRoot + "fonts/FreeSpinsFont.png"), 1u);
    for (const std::string& file : VideoSlotSolvaine::OwnSoundFiles())
        EXPECT_EQ(paths.count(FileRoot + "Sounds/" + file), 1u) << file;
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    for (const std::string& name : {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
                                    m->GetFeatureSymbolSoundName(9)})
        EXPECT_EQ(paths.count(name.substr(6)), 1u) << name;
    for (const char* name : {"Kangaroo", "Dingo", "Tarrowblade", "Koala", "Boomerang", "Hat", "Scatter", "LargeJackLoop",
                             "LargeJackStinger", "SmallJackLoop", "SmallJackStinger", "CounterLoop1", "CounterLoop2",
                             "CounterLoop3", "Stinger"})
        EXPECT_EQ(paths.count(FileRoot + "Sounds/Solvaine" + name + ".ogg"), 1u) << name;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/SolvaineSlotObj.raw"), 1u);
}

TEST(VideoSlotSolvaineLoadingTest, ThePickPanelTheCounterAndTheirRelease) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    while (m->GetLoadProgress() < 55)
        m->LoadStep();
    ASSERT_NE(m->GetPickInput(), nullptr) << "made at stage 50";
    EXPECT_EQ(m->GetPickInput()->GetName(), "OnReelsSpecialInputPanel");
    EXPECT_FALSE(m->GetPickInput()->IsInputEnabled());
    EXPECT_EQ(m->GetFreeSpinsText(), nullptr);
    ASSERT_TRUE(driver.Load());
    ASSERT_NE(m->GetFreeSpinsText(), nullptr);
    EXPECT_EQ(m->GetFreeSpinsText()->GetAlignment(), 18);
    EXPECT_EQ(m->GetFreeSpinsText()->GetText(), "");
    EXPECT_FLOAT_EQ(m->GetFreeSpinsText()->GetRect().x * 1024.0f, 818.0f);
    EXPECT_FLOAT_EQ(m->GetFreeSpinsText()->GetRect().width * 1024.0f, 39.0f);
    EXPECT_EQ(m->GetFreeSpinsText()->GetFont(), m->GetFreeSpinsFont());
    ASSERT_NE(m->GetKeepMovie(false), nullptr);
    ASSERT_NE(m->GetKeepMovie(true), nullptr);
    EXPECT_EQ(m->GetKeepMovie(false)->GetTextureName(), "keepSpinButton");
    EXPECT_EQ(m->GetKeepMovie(true)->GetTextureName(), "keepSpinButtonMO");
    // The pick's layout: highlights at 212, 362, 512, 662, 812 x 254.5 pixels, the keep button 407, 21.
    const float xs[5] = {212, 362, 512, 662, 812};
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_NEAR(m->GetHighlightPosition(reel).x * 1024.0f, xs[reel], 0.01f);
        EXPECT_NEAR(m->GetHighlightPosition(reel).y * 768.0f, 254.5f, 0.01f);
    }
    EXPECT_NEAR(m->GetKeepRect().x * 1024.0f, 407.0f, 0.01f);
    EXPECT_NEAR(m->GetKeepRect().height * 768.0f, 62.0f, 0.01f);
    for (const std::string& name : {m->GetBonusPlateName(), m->GetHighlightName(), m->GetSelectTextName()})
        ASSERT_TRUE(driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true));
    m->UnloadTextures();
    for (const std::string& name : {m->GetBonusPlateName(), m->GetHighlightName(), m->GetSelectTextName()})
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
    EXPECT_EQ(m->GetKeepMovie(false), nullptr);
    EXPECT_EQ(m->GetKeepMovie(true), nullptr);
    EXPECT_EQ(m->GetFreeSpinsText(), nullptr);
    EXPECT_EQ(m->GetFreeSpinsFont(), nullptr);
}

TEST(VideoSlotSolvaineLoadingTest, TheSoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    const char* types[5] = {"Intro", "LeverPull", "ReelStop", "SmallJack", "LargeJack"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), Sounds + "Solvaine" + types[type] + ".ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "SolvaineStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "SolvaineWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "SolvaineBonusMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(9), Sounds + "SolvaineBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(10), "");
}

// The largest of the line and scatter wins sounds its symbol; the wild's own sound clears the
// wild-win flag; the Opera House, the Ostrich and the Spear sound nothing, nor does no win.
TEST(VideoSlotSolvaineLoadingTest, TheWinSoundIsTheLargestWinsSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    m->SetBetAndLines(1, 20);
    const Window kangarooAndWilds = {{{11, 11, 11, 0, 0}, {3, 8, 2, 5, 3}, {7, 1, 6, 4, 2}}};
    m->SetWindow(kangarooAndWilds);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "SolvaineKangaroo.ogg");
    EXPECT_TRUE(m->WildWinFlag());
    const Window fiveWilds = {{{11, 11, 11, 11, 11}, {3, 8, 2, 5, 3}, {7, 1, 6, 4, 2}}};
    m->SetWindow(fiveWilds);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "SolvaineWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    const Window scatters = {{{10, 3, 10, 1, 10}, {4, 8, 2, 5, 3}, {7, 1, 6, 4, 2}}};
    m->SetWindow(scatters);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "SolvaineScatter.ogg");
    const Window operaHouses = {{{2, 2, 2, 1, 6}, {4, 8, 7, 5, 3}, {7, 1, 6, 4, 2}}};
    m->SetWindow(operaHouses);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
}

// A landing sound plays for reel 1, then reel 3, then reel 5, each only while the ones before it have
// played; reels 2 and 4 never.
TEST(VideoSlotSolvaineLoadingTest, LandingSoundsPlayForReelsOneThreeAndFiveInTurn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    const Window all = {{{9, 9, 9, 9, 9}, {4, 8, 2, 5, 3}, {7, 1, 6, 4, 2}}};
    m->SetWindow(all);
    m->StartSpinSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->FeatureStopSounds(), 3);
    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 3u);
    for (const std::string& sound : m->GetOwnSoundsPlayed())
        EXPECT_EQ(sound.rfind("SolvaineBonusTrig", 0), 0u) << sound;
    // Reel 3 without reel 1 plays nothing, nor does reel 5 after it.
    const Window noFirst = {{{1, 9, 9, 9, 9}, {4, 8, 2, 5, 3}, {7, 1, 6, 4, 2}}};
    m->SetWindow(noFirst);
    m->StartSpinSounds();
    m->ClearOwnSounds();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->FeatureStopSounds(), 0);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty());
}

// 100 and more total bets take the large loop (697 ms), 25 to 99 the small one (574 ms), less one of
// three counter loops (600 ms), all with their end sound on; free spins count with the engine's own
// counter sound.
TEST(VideoSlotSolvaineLoadingTest, TheStingerTiers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    m->SetBetAndLines(1, 20);
    m->SetPendingWin(25 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "SolvaineSmallJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "SolvaineSmallJackStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 574.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    m->SetPendingWin(100 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "SolvaineLargeJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "SolvaineLargeJackStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 697.0);
    std::set<std::string> loops;
    for (int spin = 0; spin < 60; ++spin) {
        m->SetPendingWin(24 * 20);
        m->PlayWinStinger();
        loops.insert(m->GetCreditCounter().loopSoundName);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "SolvaineStinger.ogg");
        EXPECT_EQ(m->GetCreditCounter().loopLength, 600.0);
    }
    EXPECT_EQ(loops, (std::set<std::string>{Sounds + "SolvaineCounterLoop1.ogg", Sounds + "SolvaineCounterLoop2.ogg",
                                            Sounds + "SolvaineCounterLoop3.ogg"}));
    m->SetInFreeSpins(true);
    m->SetPendingWin(100 * 20);
    m->PlayWinStinger();
    EXPECT_NE(m->GetCreditCounter().loopSoundName.rfind(Sounds, 0), 0u) << "the engine's own counter";
    EXPECT_EQ(m->GetCreditCounter().state, 1);
    // No total bet: nothing changes.
    m->SetInFreeSpins(false);
    m->SetBetAndLines(0, 20);
    m->SetPendingWin(500);
    const std::string before = m->GetCreditCounter().loopSoundName;
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, before);
}

// The free-spin plate and the spins-left counter: both fade in over 2 s as free spins are announced
// (half way at 1 s), show whole during the round and fade out as it ends; outside free spins the
// reel plate alone and no counter.
TEST(VideoSlotSolvaineLoadingTest, TheCounterShowsTheSpinsLeftAndFadesWithThePlate) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SolvaineProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string plate = m->GetBonusPlateName();
    driver.Draw().AddTexture(plate, 1024, 768);
    const std::string counter = m->GetFreeSpinsText()->GetTextureName();
    auto alphaOf = [&](const std::string& name) {
        float alpha = -1.0f;
        for (const Varnix2DQuad& quad : driver.Draw().GetQuads())
            if (quad.textureName == name) alpha = quad.alpha;
        return alpha;
    };
    auto draw = [&] {
        driver.Draw().BeginFrame();
        m->Draw();
    };
    draw();
    EXPECT_LT(alphaOf(plate), 0.0f) << "no free-spin plate outside free spins";
    EXPECT_LT(alphaOf(counter), 0.0f);
    m->SetFreeSpinsLeft(10);
    m->SetPhaseForTest(PhaseFreeSpinsTriggered);
    Platform::AdvanceTestClock(1000);
    draw();
    EXPECT_NEAR(alphaOf(plate), 0.5f, 0.02f);
    EXPECT_NEAR(alphaOf(counter), 0.5f, 0.02f);
    EXPECT_EQ(m->GetFreeSpinsText()->GetText(), "10");
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(7);
    m->SetPhaseForTest(PhaseShowingWin);
    draw();
    EXPECT_FLOAT_EQ(alphaOf(plate), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(counter), 1.0f);
    EXPECT_EQ(m->GetFreeSpinsText()->GetText(), "7");
    m->SetPhaseForTest(PhaseFreeSpinsEnded);
    Platform::AdvanceTestClock(1500);
    draw();
    EXPECT_NEAR(alphaOf(counter), 0.25f, 0.02f);
}
