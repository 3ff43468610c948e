// The Revereraz machine against its stand-in manifest, its loader and its sounds: the loading makes
// the bonus panel (which takes the bonus's clicks once the bonus opens), the fonts and text areas;
// every texture, movie, font and sound the machine asks for is listed with the data file that counts it
// as installed; the reel-stop take drawn anew at each stop, the anticipation as the reels stop, the win
// sound of the largest win and the stinger's tiers.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Revereraz/RevererazProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

using namespace RevererazTesting;

namespace {

// The prefix of the names the machine returns for its sounds. It begins with "../../", while the
// manifest's paths begin at "Slots/", so the manifest test builds its own prefix and the two can't
// be swapped.
const std::string SoundDir = "../../Slots/Downloads/Downloads09/Revereraz/Sounds/";

} // namespace

TEST(VideoSlotRevererazAssetsTest, TheLoadingMakesTheBonusPanelFontsAndTexts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_TRUE(m->HasFontsAndTexts());
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    // The panel is there from the loading on but stays shut until the bonus opens; the same check
    // after OpenBonus shows the change.
    EXPECT_FALSE(panel->IsInputEnabled());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->OpenBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    // The pointer has to be placed before the event is sent: the event is given only its code, so
    // the window is found from the mouse position, here the middle of window 3's rectangle.
    m->PointAtWindow(3);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    // Sent through the static callback with the machine as its first argument, which also covers
    // the way from the panel to the machine; the probe's Release would call the click handler
    // directly.
    VideoSlotRevereraz::OnBonusInputEvent(m, event);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotRevereraz::FeatureStateWindowsShown);
    EXPECT_EQ(m->GetChosenWindow(), 3);
}

TEST(VideoSlotRevererazAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Revereraz/VideoSlotRevereraz.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads/Downloads09/Revereraz/Gfx/Reelplate.jpg"), 1u);
    const std::vector<std::string> bonus = VideoSlotRevereraz::BonusTextureNames();
    // One term for each group of textures, 128 in all. A texture added to or taken from the bonus
    // has to change its term here as well as the manifest.
    EXPECT_EQ(bonus.size(), 1u + 9 + 3 + 18 + 2 + 21 + 6 + 3 + 15 + 2 + 21 + 22 + 5);
    for (const std::string& name : bonus) {
        // Attempts are counted, not successes: this test supplies no image, so a name passes once
        // the loading has asked for it.
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    int reported = 0;
    // The log names the files that were asked for and not found, which gives the paths without a
    // list typed here. Lines whose path is outside the machine's own folder are passed over.
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/Revereraz/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without a lower bound the loop above would also pass if no log line had matched.
    EXPECT_GE(reported, 60) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads09/Revereraz/";
    // These are looked up in the manifest whether or not this run asked for them. Several have the
    // numbers of a series: RevererazReelStop5, for one, is the highest take the draw % 5 + 1 can
    // give.
    for (const std::string& file :
         {s + "Gfx/RevererazSlotObj.raw", s + "Fonts/Font_Large.png", s + "Fonts/Font_SmallBW.png",
          s + "Gfx/Symbols/Overlay/Ghost.bik", s + "Gfx/Symbols/Overlay/WildFrame.bik",
          s + "Gfx/Bonus/Scares/Upstairs/Deerhead/Deerhead.bik", s + "Sounds/RevererazReelStop5.ogg",
          s + "Sounds/RevererazCounterLoop3.ogg", s + "Sounds/Bonus/DudeReactions/DudeVeryHigh5.ogg",
          s + "Sounds/Bonus/DudeReactions/DudeMed4.ogg", s + "Sounds/Bonus/DudeReactions/DudeIdle.ogg",
          s + "Sounds/Bonus/Main/Painting1.ogg", s + "Sounds/RevererazSpinMusic.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

TEST(VideoSlotRevererazAssetsTest, TheReelStopTakeIsDrawnAtEveryStopAndTheOtherSoundsAreFixed) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    // The same seed on both sides keeps the test's generator in step with the machine's. It is set
    // after Start, so that any draw made while starting can't shift the sequence.
    SeedRandom(9);
    std::mt19937 hand(9);
    // Each call must use exactly one draw: a draw of 12 gives 12 % 5 + 1, take 3. One draw more or
    // fewer in the machine would put the later names out of step.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m->GetSoundName(2), SoundDir + "RevererazReelStop" + std::to_string(hand() % 5 + 1) + ".ogg");
    EXPECT_EQ(m->GetSoundName(0), SoundDir + "RevererazIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), SoundDir + "RevererazLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), SoundDir + "RevererazStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), SoundDir + "RevererazSpinMusic.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), SoundDir + "RevererazWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), SoundDir + "RevererazHouseBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Gr), SoundDir + "RevererazHouseBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), "");
}

TEST(VideoSlotRevererazAssetsTest, TheAnticipationFollowsTheFeatureSymbolsAsTheReelsStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    // Bonus symbols on reels 1 and 3, none on reel 5: the first two sounds, not the third.
    m->SetWindow({{{Bo, Ha, Bo, Ha, St}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Ga}}});
    // The window is already whole, so this loop supplies only the order of the stops, left to
    // right.
    for (int r = 0; r < 5; ++r)
        m->StopReel(r);
    EXPECT_EQ(m->GetAnticipationPlayed(), (std::vector<int>{1, 2}));
    // On reel 5 alone: none. Gravestones on reels 1 and 5: the free spins' two.
    m->SetWindow({{{Gr, Ha, St, Ha, Bo}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Gr}}});
    for (int r = 0; r < 5; ++r)
        m->StopReel(r);
    // The record is not emptied between the windows: 1 and 2 are still those of the first, and
    // only 11 and 12 are new.
    EXPECT_EQ(m->GetAnticipationPlayed(), (std::vector<int>{1, 2, 11, 12}));
}

TEST(VideoSlotRevererazAssetsTest, TheWinSoundIsTheLargestWinsAndAWildsClearsTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    m->SetBetAndLines(1, 20);
    // Five Statues on line 2 (2031) beside two scatters (40): the Statue's sound.
    m->SetWindow({{{St, St, St, St, St}, {Fr, Ca, Sc, Ca, Fr}, {Ga, Ra, Ga, Ra, Sc}}});
    // The wins have to be evaluated before the sound is asked for, since it is chosen from them.
    // The total bet is 1 * 20, so the two scatters pay 2 * 20 = 40, far below the line's 2031.
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), SoundDir + "RevererazStatue.ogg");
    // Five wilds on line 2: the wild's sound, and no second wild sound.
    m->SetWindow({{{W, W, W, W, W}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Ga}}});
    m->RunEvaluation();
    EXPECT_FALSE(m->WildWinFlag()) << "the line rule never raises it";
    EXPECT_EQ(m->GetWinSoundName(), SoundDir + "RevererazWild.ogg");
    // Scatters alone.
    m->SetWindow({{{Sc, Ha, St, Ha, Sc}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Ga}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), SoundDir + "RevererazScatter.ogg");
    // Nothing during free spins.
    m->SetInFreeSpins(true);
    // Nothing is evaluated again here: the scatter win still stands, and the free-spin flag alone
    // empties the name.
    EXPECT_EQ(m->GetWinSoundName(), "");
}

TEST(VideoSlotRevererazAssetsTest, TheStingerTiersAndACounterLoopNeverTwiceInARow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    m->SetBetAndLines(1, 20);
    // The tiers are measured in total bets, here 20 credits. 2000 is exactly 100 of them and takes
    // the large sounds; 1999 below falls to the small ones, and 499, just under 25 total bets, to
    // the plain stinger.
    m->SetPendingWinCredits(100 * 20);
    m->Stinger();
    EXPECT_EQ(m->Counter().loopSoundName, SoundDir + "RevererazLargeJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, SoundDir + "RevererazLargeJackStinger.ogg");
    EXPECT_EQ(m->Counter().loopLength, 600.0);
    m->SetPendingWinCredits(100 * 20 - 1);
    m->Stinger();
    EXPECT_EQ(m->Counter().loopSoundName, SoundDir + "RevererazSmallJackLoop.ogg");
    EXPECT_EQ(m->Counter().loopLength, 600.0);
    m->SetPendingWinCredits(25 * 20 - 1);
    std::string last;
    // Repeated so that a loop played twice running would have many chances to show. Which number
    // comes is left open: only the start of the name and its difference from the previous pass are
    // checked.
    for (int i = 0; i < 12; ++i) {
        m->Stinger();
        EXPECT_EQ(m->Counter().endSoundName, SoundDir + "RevererazStinger.ogg");
        EXPECT_EQ(m->Counter().loopLength, 400.0);
        EXPECT_NE(m->Counter().loopSoundName, last);
        EXPECT_EQ(m->Counter().loopSoundName.rfind(SoundDir + "RevererazCounterLoop", 0), 0u);
        last = m->Counter().loopSoundName;
    }
}
