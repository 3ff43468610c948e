// The Tharkell machine's sounds and drawing: the landing sounds of the wilds and the Special in the
// base game, the win sound chosen from the line wins and what it does to the wild-win flag, the
// sound names drawn anew at each call, the counter's sounds, and the plates and held wild reel drawn
// in each part of a round.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "TharkellProbe.h"
#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <functional>

#include <set>
#include <string>
#include <vector>

namespace {

namespace T = VideoSlotTharkellTables;

const std::string SoundFolder = "../../Slots/Downloads/Downloads08/Tharkell/Sounds/";

WinRecord LineWin(int symbol, int amount, int line = 0) {
    WinRecord w;
    w.kind = WinKindPayline;
    w.line = line;
    w.count = 3;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

} // namespace

// The reels stop one by one on a window: the wilds of reels 1 and 2 sound the first landing sounds,
// the Special on reel 3 the volcano, and with it the wilds of reels 4 and 5 the next ones; reel 5's
// only after an earlier wild. Nothing sounds in free spins.
TEST(VideoSlotTharkellPresentationTest, WildsAndTheSpecialSoundAsTheReelsLand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    struct Case {
        const char* name;
        TharkellProbe::Window window;
        bool inFreeSpins;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"four wilds and the Special",
         {{{W, W, Sp, W, W}, {Para, Para, Para, Para, Para}, {Nest, Nest, Nest, Nest, Nest}}},
         false,
         {"TharkellBonusTrig1.ogg", "TharkellBonusTrig2.ogg", "TharkellVolcanoTrig.ogg", "TharkellBonusTrig3.ogg",
          "TharkellBonusTrig4.ogg"}},
        {"no Special: reels 4 and 5 keep quiet",
         {{{W, Para, Nest, W, W}, {Para, Para, Para, Para, Para}, {Nest, Nest, Nest, Nest, Nest}}},
         false,
         {"TharkellBonusTrig1.ogg"}},
        {"the Special, and a wild on reel 5 alone",
         {{{Para, Para, Sp, Nest, W}, {Para, Para, Para, Para, Para}, {Nest, Nest, Nest, Nest, Nest}}},
         false,
         {"TharkellVolcanoTrig.ogg"}},
        {"in free spins",
         {{{W, W, Sp, W, W}, {Para, Para, Para, Para, Para}, {Nest, Nest, Nest, Nest, Nest}}},
         true,
         {}},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->SetInFreeSpins(c.inFreeSpins);
        m->SetFeatureStopSoundCount(0);
        const size_t before = m->GetOwnSoundsPlayed().size();
        for (int reel = 0; reel < 5; ++reel)
            m->PlayReelStopSound(reel);
        const std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                              m->GetOwnSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds) << c.name;
    }
}

// The win sound is the first of the largest line wins whose symbol has a sound (a Parasaur's and the
// skeletons' have none); a wild's win clears the wild-win flag, and so does any win of a held-reel
// round, sounded or not.
TEST(VideoSlotTharkellPresentationTest, TheWinSoundComesFromTheLargestSoundedLineWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    struct Case {
        const char* name;
        std::vector<WinRecord> wins;
        bool inFreeSpins;
        int kind;
        std::string sound; // "Wild": one of the three wild sounds
        bool flagAfter;
    };
    const Case cases[] = {
        {"a Trike", {LineWin(Para, 500), LineWin(Trike, 150)}, false, T::ThreeXSpins, "TharkellTricerotops.ogg", true},
        {"a tie keeps the first",
         {LineWin(Bronto, 30), LineWin(Trike, 30)},
         false,
         T::ThreeXSpins,
         "TharkellBrontosaurus.ogg",
         true},
        {"the wild", {LineWin(Nest, 5), LineWin(W, 300)}, false, T::ThreeXSpins, "Wild", false},
        {"only a Parasaur", {LineWin(Para, 6)}, false, T::ThreeXSpins, "", true},
        {"skeletons in a 3X round", {LineWin(BrontoS, 30), LineWin(WS, 300)}, true, T::ThreeXSpins, "", true},
        {"skeletons in a held-reel round", {LineWin(BrontoS, 30)}, true, T::ReelThreeWildSpins, "", false},
    };
    for (const Case& c : cases) {
        m->SetBetAndLines(1, 20);
        m->SetInFreeSpins(c.inFreeSpins);
        m->SetRoundForTest(c.kind, 2);
        m->SetWinsForTest(c.wins);
        m->ClearWildWinFlag();
        m->RunLine({W, W, W, Trike, Bronto}); // sets the flag
        m->SetWinsForTest(c.wins);
        ASSERT_TRUE(m->WildWinFlag());
        const std::string sound = m->GetWinSoundName();
        if (c.sound == "Wild") {
            EXPECT_EQ(sound.rfind(SoundFolder + "TharkellWild", 0), 0u) << c.name;
        } else {
            EXPECT_EQ(sound, c.sound.empty() ? "" : SoundFolder + c.sound) << c.name;
        }
        EXPECT_EQ(m->WildWinFlag(), c.flagAfter) << c.name;
    }
}

// The reel-stop sound and the wild sounds are drawn anew at every call among their three; the
// counter counts with the machine's loop and stinger, the free spins with the engine's own.
TEST(VideoSlotTharkellPresentationTest, SoundNamesAndTheCounter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    std::set<std::string> reelStops, wilds, special;
    for (int i = 0; i < 60; ++i) {
        reelStops.insert(m->GetSoundName(SlotSoundReelStop));
        wilds.insert(m->GetWildWinSoundName());
        special.insert(m->GetFeatureSymbolSoundName(Sp));
    }
    EXPECT_EQ(reelStops,
              (std::set<std::string>{SoundFolder + "TharkellReelStop1.ogg", SoundFolder + "TharkellReelStop2.ogg",
                                     SoundFolder + "TharkellReelStop3.ogg"}));
    const std::set<std::string> wildSounds{SoundFolder + "TharkellWild1.ogg", SoundFolder + "TharkellWild2.ogg",
                                           SoundFolder + "TharkellWild3.ogg"};
    EXPECT_EQ(wilds, wildSounds);
    EXPECT_EQ(special, wildSounds);
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), "");
    EXPECT_EQ(m->GetSoundName(SlotSoundIntro), SoundFolder + "TharkellIntro.ogg");
    EXPECT_EQ(m->GetSoundName(SlotSoundSpinStart), SoundFolder + "TharkellLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(SlotSoundSmallJackpot), SoundFolder + "TharkellSmallJack.ogg");
    EXPECT_EQ(m->GetSoundName(SlotSoundLargeJackpot), SoundFolder + "TharkellLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(SlotSoundNone), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), SoundFolder + "TharkellStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), SoundFolder + "TharkellSpinMusic.ogg");
    m->ResetCreditCounter();
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 375.0);
    EXPECT_TRUE(m->Counter().playEndSound);
    EXPECT_EQ(m->Counter().endSoundName, SoundFolder + "TharkellStinger.ogg");
    EXPECT_EQ(m->Counter().loopSoundName, SoundFolder + "TharkellCounterLoop.ogg");
    m->ResetCreditCounterForFreeSpins();
    EXPECT_NE(m->Counter().loopSoundName, SoundFolder + "TharkellCounterLoop.ogg") << "the engine's own counter";
}

// The base game draws the reel plate; free spins the round's plate instead with its counters; a
// held-reel round the wild reel over reel 3, and no symbol animation of reel 3.
TEST(VideoSlotTharkellPresentationTest, EachPartOfARoundDrawsItsPlate) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<TharkellProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Tharkell/VideoSlotTharkell.assets"))
        if (name.rfind("Downloads/Downloads08/Tharkell/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    const std::string reelPlate = "Downloads/Downloads08/Tharkell/Gfx/Reelplate/Reelplate.jpg";
    auto quads = [&](const std::string& name) {
        driver.Draw().BeginFrame();
        m->Draw();
        return driver.Draw().CountQuads(name);
    };
    EXPECT_EQ(quads(reelPlate), 1);
    EXPECT_EQ(quads(m->GetBonusReelPlateName(T::ReelThreeWildSpins)), 0);
    m->SetRoundForTest(T::ReelThreeWildSpins, 2);
    m->SetInFreeSpins(true);
    EXPECT_EQ(quads(reelPlate), 0);
    EXPECT_EQ(quads(m->GetBonusReelPlateName(T::ReelThreeWildSpins)), 1);
    EXPECT_EQ(quads(m->GetWildReelFrameName(m->GetWildReelFrame())), 1);
    EXPECT_EQ(m->GetFreeSpinsLeftText()->GetText(), std::to_string(m->GetFreeSpinsLeft()));
    m->SetRoundForTest(T::IncreasingXSpins, 4);
    m->SetMultiplierForTest(7);
    EXPECT_EQ(quads(m->GetBonusReelPlateName(T::IncreasingXSpins)), 1);
    EXPECT_EQ(quads(m->GetWildReelFrameName(m->GetWildReelFrame())), 0);
    EXPECT_EQ(m->GetMultiplierText()->GetText(), "7:");
    EXPECT_EQ(m->GetFreeSpinsLeftText()->GetText(), "13");
}

// The introduction of a held-reel round started by developer outcome 2 (key 1 and B), drawn at each
// stage: the Special's overlay over its cell in stage 0; the reel plate with the round's plate, the
// title and the kind's banner over it in stage 2; the round's plate alone with the wild reel rising
// in stage 3; at the round's end the reel plate again under the round's fading plate.
TEST(VideoSlotTharkellPresentationTest, TheIntroductionDrawsEachStage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TharkellProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Tharkell/VideoSlotTharkell.assets"))
        if (name.rfind("Downloads/Downloads08/Tharkell/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->forcedKind = T::ReelThreeWildSpins;
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    const std::string reelPlate = "Downloads/Downloads08/Tharkell/Gfx/Reelplate/Reelplate.jpg";
    const std::string roundPlate = m->GetBonusReelPlateName(T::ReelThreeWildSpins);
    auto until = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 20000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    auto quads = [&](const std::string& name) {
        driver.Draw().BeginFrame();
        m->Draw();
        return driver.Draw().CountQuads(name);
    };
    ASSERT_TRUE(until([&] { return m->GetPhase() == PhaseFreeSpinsTriggered && m->GetSpecialOverlayFrame() >= 3; }));
    EXPECT_EQ(quads(m->GetSpecialOverlayFrameName(m->GetSpecialOverlayFrame())), 1) << "the Special in row 1";
    EXPECT_EQ(quads(reelPlate), 1);
    EXPECT_EQ(quads(roundPlate), 0);

    ASSERT_TRUE(until([&] { return m->GetIntroStage() == 2; }));
    driver.Frame(10);
    EXPECT_EQ(quads(reelPlate), 1);
    EXPECT_EQ(quads(roundPlate), 1);
    EXPECT_EQ(quads(m->GetFreeSpinBannerName()), 1);
    EXPECT_EQ(quads(m->GetKindBannerName(T::ReelThreeWildSpins)), 1);
    EXPECT_EQ(quads(m->GetSpecialOverlayFrameName(44)), 0) << "the overlay has ended";

    ASSERT_TRUE(until([&] { return m->GetIntroStage() == 3; }));
    driver.Frame(5);
    EXPECT_EQ(quads(reelPlate), 0);
    EXPECT_EQ(quads(roundPlate), 1);
    EXPECT_EQ(quads(m->GetFreeSpinBannerName()), 0);
    EXPECT_EQ(quads(m->GetWildReelFrameName(m->GetWildReelFrame())), 1);
    EXPECT_TRUE(m->IsWildReelRising());

    ASSERT_TRUE(until([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
    EXPECT_EQ(quads(reelPlate), 1);
    EXPECT_EQ(quads(roundPlate), 1);
}

// In free spins the held wild reel's 30 frames play up and down, a step every 68 ms or more:
// 0, 1 ... 29, 28 ... 0, 1 ...
TEST(VideoSlotTharkellPresentationTest, TheWildReelPlaysItsFramesUpAndDown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetRoundForTest(T::ReelThreeWildSpins, 2);
    m->SetInFreeSpins(true);
    std::vector<int> wanted;
    for (int f = 0; f <= 29; ++f)
        wanted.push_back(f);
    for (int f = 28; f >= 0; --f)
        wanted.push_back(f);
    wanted.push_back(1);
    wanted.push_back(2);
    std::vector<int> frames{m->GetWildReelFrame()};
    for (int i = 0; i < 400 && frames.size() < wanted.size(); ++i) {
        driver.Frame();
        if (m->GetWildReelFrame() != frames.back()) frames.push_back(m->GetWildReelFrame());
    }
    EXPECT_EQ(frames, wanted);
}
