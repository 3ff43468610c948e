// The Caldrex2 machine's loading, sounds and meters: the loading runs one stage a frame to 100 and
// loads what the stand-in manifest lists (textures, movies, the meters' font, every sound, the data
// file); the meters and their release; the sound names; the Bonus landing sounds of the main game and
// of the free spins; the win sound and the wild loop; the counter's tiers.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "Caldrex2Probe.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Caldrex2Testing;

namespace {

const std::string Caldrex2Manifest = "machines/downloads/Caldrex2/VideoSlotCaldrex2.assets";
const std::string Caldrex2TextureRoot = "Downloads/Downloads09/Caldrex2/";
const std::string Caldrex2FileRoot = "Slots/Downloads/Downloads09/Caldrex2/";
const std::string Caldrex2Sounds = "../../Slots/Downloads/Downloads09/Caldrex2/Sounds/";

} // namespace

TEST(VideoSlotCaldrex2PresentationTest, LoadingTakesOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<Caldrex2Probe>();
}

TEST(VideoSlotCaldrex2PresentationTest, EverythingLoadedIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(Caldrex2Manifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 10, paths);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3),
              Caldrex2TextureRoot + "Gfx/Payglass/Payglass4.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1),
              Caldrex2TextureRoot + "Gfx/LineBetOverlayR.png");
    const std::vector<std::string> own = VideoSlotCaldrex2::OwnTextureNames();
    EXPECT_EQ(own.size(), 1u + 10 + 4 + 2 + 1 + 3);
    for (const std::string& name : own) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    int listed = 0;
    for (const std::string& name : paths)
        if (name.rfind(Caldrex2TextureRoot, 0) == 0) ++listed;
    EXPECT_EQ(listed, static_cast<int>(own.size()));
    EXPECT_EQ(m->GetFreeReelPlateImage(), Caldrex2TextureRoot + "Gfx/ReelPlateFreeSpins.jpg");
    // Without a game root every file is reported missing: each one under the machine's folder is listed.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(Caldrex2FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    for (const char* movie : {"Bonus", "SymbolB", "SymbolC", "SymbolE", "SymbolG", "Wild", "Scatter", "Wild_Overlay",
                              "Bonus_Plus1Spin", "Bonus_Plus3Spin", "Bonus_Plus1Mult"})
        EXPECT_EQ(reported.count(Caldrex2FileRoot + "Gfx/Symbols/" + movie + ".bik"), 1u) << movie;
    EXPECT_EQ(reported.count(Caldrex2FileRoot + "Gfx/StarburstRed.bik"), 1u);
    EXPECT_EQ(reported.count(Caldrex2FileRoot + "Gfx/StarburstGold.bik"), 1u);
    EXPECT_EQ(reported.count(Caldrex2FileRoot + "Fonts/FreeSpinFont.png"), 1u);
    for (const std::string& file : VideoSlotCaldrex2::OwnSoundFiles())
        EXPECT_EQ(paths.count(Caldrex2FileRoot + "Sounds/" + file), 1u) << file;
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    for (const std::string& name :
         {m->GetReelSpinLoopName(), m->GetFreeSpinMusicName(), m->GetFeatureSymbolSoundName(0)})
        EXPECT_EQ(paths.count(name.substr(6)), 1u) << name;
    for (const char* name : {"SymbolB", "SymbolC", "SymbolE", "SymbolG", "Scatter", "CounterLoop", "Stinger",
                             "SmallJackStinger", "LargeJackLoop", "LargeJackStinger"})
        EXPECT_EQ(paths.count(Caldrex2FileRoot + "Sounds/Caldrex2" + name + ".ogg"), 1u) << name;
    EXPECT_EQ(paths.count(Caldrex2FileRoot + "Gfx/Caldrex2SlotObj.raw"), 1u);
}

TEST(VideoSlotCaldrex2PresentationTest, TheMetersAndTheirRelease) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    ASSERT_TRUE(driver.Load());
    for (VarnixTextArea* meter : {m->GetSpinsLeftText(), m->GetMultiplierText()}) {
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->GetAlignment(), 18);
        EXPECT_EQ(meter->GetText(), "");
        EXPECT_NEAR(meter->GetRect().y * 768.0f, 386.0f, 0.01f);
        EXPECT_NEAR(meter->GetRect().width * 1024.0f, 111.0f, 0.01f);
        EXPECT_NEAR(meter->GetRect().height * 768.0f, 58.0f, 0.01f);
    }
    EXPECT_NEAR(m->GetSpinsLeftText()->GetRect().x * 1024.0f, 52.5f, 0.01f);
    EXPECT_NEAR(m->GetMultiplierText()->GetRect().x * 1024.0f, 864.5f, 0.01f);
    m->DestroyControls();
    EXPECT_EQ(m->GetSpinsLeftText(), nullptr);
    EXPECT_EQ(m->GetMultiplierText(), nullptr);
}

TEST(VideoSlotCaldrex2PresentationTest, TheSoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    const char* types[5] = {"Intro", "LeverPull", "ReelStop", "SmallJack", "LargeJack"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), Caldrex2Sounds + "Caldrex2" + types[type] + ".ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Caldrex2Sounds + "Caldrex2Storyboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Caldrex2Sounds + "Caldrex2SpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(0), Caldrex2Sounds + "Caldrex2Bonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(9), "");
}

// The main game's landing sounds rise only while a trigger is still possible (reels 1, 2, 3 in turn,
// on a played line); in free spins every landing sounds, the fifth and later repeating the fifth.
TEST(VideoSlotCaldrex2PresentationTest, BonusLandingSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    m->SetBetAndLines(1, Lines);
    auto landings = [&](const Caldrex2Probe::Window& w) {
        m->SetWindow(w);
        const size_t before = m->GetOwnSoundsPlayed().size();
        m->DealSpin();
        for (int reel = 0; reel < 5; ++reel)
            m->StopReel(reel);
        return std::vector<std::string>(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                        m->GetOwnSoundsPlayed().end());
    };
    const Caldrex2Probe::Window threeInRow = {
        {{C, D, E, F, G}, {C, D, E, F, G}, {C, D, E, F, G}, {Bonus, Bonus, Bonus, D, D}}};
    EXPECT_EQ(landings(threeInRow),
              (std::vector<std::string>{"Caldrex2BonusTrig1.ogg", "Caldrex2BonusTrig2.ogg", "Caldrex2BonusTrig3.ogg"}));
    const Caldrex2Probe::Window notReelTwo = {
        {{C, D, E, F, G}, {C, D, E, F, G}, {C, D, E, F, G}, {Bonus, D, Bonus, D, D}}};
    EXPECT_EQ(landings(notReelTwo), (std::vector<std::string>{"Caldrex2BonusTrig1.ogg"}));
    m->SetInFreeSpins(true);
    const Caldrex2Probe::Window everyReel = {
        {{Bonus, Bonus, Bonus, Bonus, Bonus}, {C, D, E, F, G}, {C, D, E, F, G}, {C, D, Bonus, F, G}}};
    const std::vector<std::string> free = landings(everyReel);
    ASSERT_EQ(free.size(), 5u);
    EXPECT_EQ(free[0], "Bonus/Caldrex2SpinTrig1.ogg");
    EXPECT_EQ(free[4], "Bonus/Caldrex2SpinTrig5.ogg");
}

// The largest win of SymbolB, C, E, G or the scatter sounds its symbol; a win below 25 total bets with
// a wild in it starts the wild loop (never in free spins); D, F, H and wild lines sound nothing.
TEST(VideoSlotCaldrex2PresentationTest, TheWinSoundAndTheWildLoop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    m->SetBetAndLines(1, Lines);
    struct Case {
        std::array<int, 5> line;
        bool free;
        std::string sound;
        bool loop;
    };
    const std::vector<Case> cases = {
        {{B, W, B, C, D}, false, "Caldrex2SymbolB.ogg", true},
        {{B, B, B, C, D}, false, "Caldrex2SymbolB.ogg", false},
        {{B, W, B, C, D}, true, "Caldrex2SymbolB.ogg", false},
        {{D, D, D, C, B}, false, "", false},
        {{W, W, W, S, B}, false, "", false},
        {{H, C, C, C, C}, false, "", false},
        {{G, G, G, G, W}, false, "Caldrex2SymbolG.ogg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound + (c.free ? " free" : ""));
        m->SetInFreeSpins(c.free);
        m->ClearWildWinFlag();
        m->RunLine(c.line);
        m->SetPendingWin(m->GetWins()[0].amount);
        m->ResetCreditCounter();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Caldrex2Sounds + c.sound);
        EXPECT_EQ(m->GetWildLoopState(), c.loop ? 1 : 0);
    }
    // A scatter win larger than the best line picks the scatter.
    m->SetInFreeSpins(false);
    const Caldrex2Probe::Window scatters = {{{B, B, B, C, D}, {S, C, S, D, S}, {D, E, D, E, D}, {E, D, E, D, E}}};
    m->SetWindow(scatters);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Caldrex2Sounds + "Caldrex2Scatter.ogg");
    // The loop stops with the counter: state 2, then off once the counter's pass has ended.
    m->ClearWinList();
    m->RunLine({B, W, B, C, D});
    m->SetPendingWin(5);
    EXPECT_FALSE(m->GetWinSoundName().empty());
    EXPECT_EQ(m->GetWildLoopState(), 1);
    m->StopCreditCounterSound();
    EXPECT_EQ(m->GetWildLoopState(), 2);
    for (int i = 0; i < 100 && m->GetWildLoopState() == 2; ++i) {
        driver.Frame();
        m->UpdateCreditCounterSound();
    }
    EXPECT_EQ(m->GetWildLoopState(), 0);
}

// The counter's tier by the win in total bets (1 credit on 40 lines): below 25 the plain loop, from 25
// the small jackpot's, from 100 the large one's.
TEST(VideoSlotCaldrex2PresentationTest, TheCounterTiers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    struct Tier {
        int64_t win;
        const char* loop;
        const char* end;
        double ms;
    };
    for (const Tier& t : {Tier{24 * 40, "Caldrex2CounterLoop.ogg", "Caldrex2Stinger.ogg", 458.0},
                          Tier{25 * 40, "Caldrex2SmallJack.ogg", "Caldrex2SmallJackStinger.ogg", 652.0},
                          Tier{99 * 40, "Caldrex2SmallJack.ogg", "Caldrex2SmallJackStinger.ogg", 652.0},
                          Tier{100 * 40, "Caldrex2LargeJackLoop.ogg", "Caldrex2LargeJackStinger.ogg", 476.0}}) {
        SCOPED_TRACE(t.win);
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Caldrex2Sounds + t.loop);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Caldrex2Sounds + t.end);
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, t.ms);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}
