// The Ambroseth machine's art and sounds: every picture, movie and sound the loaded machine opens is
// in its stand-in manifest with the data file; the loading stages name the reel art, the movies and
// the fifteen bonus pictures in their order; the sound names, the trigger sounds of reels 1 and 5, the
// win sound of the best win, the counter's tiers with a counter loop never repeated; the bonus screen
// with its status line, the turkeys and their labels; the free spins' multiples drawn over the reels.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "AmbrosethProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace AmbrosethTesting;

namespace {

const std::string AmbrosethManifest = "machines/downloads/Ambroseth/VideoSlotAmbroseth.assets";
const std::string G = "Downloads/Downloads09/Ambroseth/Gfx/";
const std::string S = "../../Slots/Downloads/Downloads09/Ambroseth/Sounds/";

bool IsAmbroseths(const std::string& path) {
    return path.rfind("Downloads/Downloads09/Ambroseth/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads09/Ambroseth/", 0) == 0;
}

TEST(VideoSlotAmbrosethPresentationTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(AmbrosethManifest);
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsAmbroseths(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 12 + 3 + 2) << "symbols, pay charts and line-bet overlays";
    EXPECT_EQ(paths.count(G + "Reelplate.jpg"), 1u);
    const std::vector<std::string> own15 = VideoSlotAmbroseth::OwnTextureNames();
    ASSERT_EQ(own15.size(), 15u);
    for (const std::string& name : own15)
        EXPECT_EQ(paths.count(name), 1u) << name;
    // Every stinger tier's sounds, the turkeys' calls and the win sounds.
    m->SetBetAndLines(1, Lines);
    for (int64_t ratio : {0, 25, 100})
        m->StingerFor(ratio * Lines);
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsAmbroseths(path)) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 30u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const std::string& file : VideoSlotAmbroseth::OwnSoundFiles())
        EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Ambroseth/Sounds/" + file), 1u) << file;
    for (const char* name :
         {"Acorn", "Buck", "Fox", "Hawk", "Squirrel", "ScatterPheasant", "SpinMusic", "Storyboard", "Intro",
          "LeverPull", "ReelStop", "CounterLoop1", "CounterLoop2", "CounterLoop3", "CounterLoop4"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Ambroseth/Sounds/Ambroseth") + name + ".ogg"),
                  1u)
            << name;
    for (const char* movie : {"Acorn", "BrownOakLeaf", "Buck", "Fox", "Hawk", "RedMapleLeaf", "ScatterPheasant",
                              "Squirrel", "WildHenTurkey", "WildTomTurkey"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads09/Ambroseth/Gfx/Symbols/") + movie + ".bik"), 1u)
            << movie;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Ambroseth/Gfx/ReelLogo.bik"), 1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Ambroseth/Gfx/AmbrosethSlotObj.raw"), 1u);
}

// Stage 25 names the reel art; 30..45 open the movies (none for the two leaves); 55 names the bonus
// pictures (turkeys, plus images, then hen 1, tom 1, hen 2 ...) and 60 loads them; 100 ends.
TEST(VideoSlotAmbrosethPresentationTest, TheLoadingStagesNameTheArtInOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->LoadProgressNow(), 100);
    EXPECT_EQ(m->GetTextureName(0), G + "Symbols/Acorn.png");
    EXPECT_EQ(m->GetTextureName(11), G + "Symbols/YellowMapleLeaf.png");
    EXPECT_EQ(m->GetTextureName(125), G + "Payglass/Payglass1.jpg");
    EXPECT_EQ(m->GetTextureName(127), G + "Payglass/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(107), G + "LineBetOverlayL.png");
    EXPECT_EQ(m->GetTextureName(108), G + "LineBetOverlayR.png");
    EXPECT_EQ(m->GetTurkeyImageName(0), G + "FreeGame/Turkey1L.png");
    EXPECT_EQ(m->GetTurkeyImageName(2), G + "FreeGame/Turkey3L.png");
    EXPECT_EQ(m->GetPlusFreeSpinsImageName(0), G + "FreeGame/Plus1FreeSpins.png");
    EXPECT_EQ(m->GetPlusFreeSpinsImageName(3), G + "FreeGame/Plus4FreeSpins.png");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(m->GetTurkeyMultiplierImageName(k), G + "FreeGame/Hen" + std::to_string(k + 1) + "XBet.png");
        EXPECT_EQ(m->GetTurkeyMultiplierImageName(4 + k), G + "FreeGame/Tom" + std::to_string(k + 1) + "XBet.png");
    }
    const std::vector<std::string> own = VideoSlotAmbroseth::OwnTextureNames();
    EXPECT_EQ(own[7], G + "FreeGame/Hen1XBet.png");
    EXPECT_EQ(own[8], G + "FreeGame/Tom1XBet.png");
}

TEST(VideoSlotAmbrosethPresentationTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    EXPECT_EQ(m->GetSoundName(0), S + "AmbrosethIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), S + "AmbrosethLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), S + "AmbrosethReelStop.ogg");
    for (int type : {3, 4, 5, -1})
        EXPECT_EQ(m->GetSoundName(type), "") << type;
    EXPECT_EQ(m->GetReelSpinLoopName(), S + "AmbrosethStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), S + "AmbrosethSpinMusic.ogg");
    SeedRandom(9);
    const uint32_t n = RandomUInt32() % 3u + 1u;
    SeedRandom(9);
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Tom), S + "AmbrosethTurkeyTomGobble" + std::to_string(n) + ".ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Buck), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Pheasant), "");
}

// Reel 1 with a hen plays the first trigger sound; reel 5 plays the second only with a hen on reel 1
// and a tom on reel 5; a tom alone plays nothing.
TEST(VideoSlotAmbrosethPresentationTest, TheTriggerSoundsOfReelsOneAndFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    m->SetWindow({{{Hen, Oak, Acorn, Fox, Tom}, {Oak, Oak, Acorn, Fox, Oak}, {Oak, Oak, Acorn, Fox, Oak}}});
    for (int r = 0; r < 5; ++r)
        m->StopReel(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"AmbrosethBonusTrig1.ogg", "AmbrosethBonusTrig2.ogg"}));
    HeadlessMachineDriver other(HeadlessOptions::Undrawn());
    auto* t = other.Start<AmbrosethProbe>();
    t->SetWindow({{{Oak, Oak, Acorn, Fox, Tom}, {Oak, Oak, Acorn, Fox, Tom}, {Oak, Oak, Acorn, Fox, Oak}}});
    for (int r = 0; r < 5; ++r)
        t->StopReel(r);
    EXPECT_TRUE(t->GetOwnSoundsPlayed().empty());
}

WinRecord Record(int kind, int symbol, int amount) {
    WinRecord w;
    w.kind = kind;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

// The best win's sound: ties keep the earlier record; BrownOakLeaf and the turkeys' bet multiples
// have none.
TEST(VideoSlotAmbrosethPresentationTest, TheWinSoundIsTheBestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    m->AddWinForTest(Record(WinKindPayline, Oak, 500));
    WinRecord turkeys = Record(WinKindReelList, Hen, 900);
    turkeys.symbols = {Hen, Tom};
    m->AddWinForTest(turkeys);
    EXPECT_EQ(m->WinSound(), "");
    m->ClearWinList();
    m->AddWinForTest(Record(WinKindPayline, Acorn, 50));
    m->AddWinForTest(Record(WinKindScatterAnywhere, Pheasant, 50));
    EXPECT_EQ(m->WinSound(), S + "AmbrosethAcorn.ogg");
    m->AddWinForTest(Record(WinKindScatterAnywhere, Pheasant, 51));
    EXPECT_EQ(m->WinSound(), S + "AmbrosethScatterPheasant.ogg");
    m->AddWinForTest(Record(WinKindPayline, Buck, 100));
    EXPECT_EQ(m->WinSound(), S + "AmbrosethBuck.ogg");
}

// 25 total bets take the small pair, 100 the large; below 25 a counter loop drawn & 3, never the same
// twice in a row; the counter's own reset keeps loop 1 with the stinger at 600 ms.
TEST(VideoSlotAmbrosethPresentationTest, TheCounterTiersAndLoops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    m->SetBetAndLines(2, Lines);
    m->StingerFor(25 * 50);
    EXPECT_EQ(m->Counter().loopSoundName, S + "AmbrosethSmallJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, S + "AmbrosethSmallJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 674.0);
    m->StingerFor(100 * 50);
    EXPECT_EQ(m->Counter().loopSoundName, S + "AmbrosethLargeJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, S + "AmbrosethLargeJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 504.0);
    EXPECT_EQ(m->GetLastCounterLoop(), -1) << "the first loop after a reset may be any";
    std::string last;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        m->StingerFor(24 * 50);
        const std::string loop = m->Counter().loopSoundName;
        EXPECT_NE(loop, last);
        EXPECT_EQ(m->Counter().endSoundName, S + "AmbrosethStinger.ogg");
        EXPECT_TRUE(m->Counter().playEndSound);
        EXPECT_DOUBLE_EQ(m->Counter().loopLength, 600.0);
        seen.insert(loop);
        last = loop;
    }
    EXPECT_EQ(seen.size(), 4u);
    m->ResetCreditCounter();
    EXPECT_EQ(m->Counter().loopSoundName, S + "AmbrosethCounterLoop1.ogg");
    EXPECT_EQ(m->Counter().endSoundName, S + "AmbrosethStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 600.0);
}

// The bonus screen drawn with the machine's pictures: the status line in green reading the spins
// earned, the current turkey's cell movie, and every turkey and label in flight; during free spins the
// multiples over their cells, and none outside them.
TEST(VideoSlotAmbrosethPresentationTest, TheBonusScreenDrawsTheTurkeysAndTheirLabels) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<AmbrosethProbe>();
    for (const std::string& name : ManifestPaths(AmbrosethManifest))
        if (name.rfind(G, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    m->SetWindow({{{Hen, Buck, Oak, Buck, Tom}, {Oak, Fox, Aspen, Fox, Oak}, {Oak, Fox, Aspen, Fox, Oak}}});
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    int turkeyQuads = 0, labelQuads = 0;
    for (int i = 0; i < 400 && m->Screen() == ScreenInGameBonus; ++i) {
        driver.Frame();
        for (int t = 1; t <= 3; ++t)
            turkeyQuads += driver.Draw().CountQuads(G + "FreeGame/Turkey" + std::to_string(t) + "L.png") > 0;
        for (int p = 1; p <= 3; ++p)
            labelQuads += driver.Draw().CountQuads(G + "FreeGame/Plus" + std::to_string(p) + "FreeSpins.png") > 0;
    }
    EXPECT_GT(turkeyQuads, 0);
    EXPECT_GT(labelQuads, 0);
    EXPECT_EQ(driver.Draw().CountQuads(G + "FreeGame/Plus4FreeSpins.png"), 0) << "never drawn";
    EXPECT_EQ(m->GetBonusStatusLine(), "Free Spins Earned:" + std::to_string(m->GetFreeSpinsEarned()));
    auto multiples = [&] {
        int quads = 0;
        for (int k = 1; k <= 4; ++k)
            quads += driver.Draw().CountQuads(G + "FreeGame/Hen" + std::to_string(k) + "XBet.png") +
                     driver.Draw().CountQuads(G + "FreeGame/Tom" + std::to_string(k) + "XBet.png");
        return quads;
    };
    EXPECT_EQ(multiples(), 0) << "none outside free spins";
    // In free spins the multiples of the hen and the tom show over their cells.
    for (int i = 0; i < 2000 && !m->InFreeSpins(); ++i)
        driver.Frame();
    ASSERT_TRUE(m->InFreeSpins());
    m->SetWindow({{{Hen, Buck, Oak, Buck, Tom}, {Oak, Fox, Aspen, Fox, Oak}, {Oak, Fox, Aspen, Fox, Oak}}});
    m->ClearWinList();
    m->AskTrigger();
    driver.Frame(20);
    EXPECT_GT(multiples(), 0);
}

} // namespace
