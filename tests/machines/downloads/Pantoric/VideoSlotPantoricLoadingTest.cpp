// The Pantoric machine's presentation: the loading one stage a frame, every texture, font and sound it
// asks for listed in its stand-in manifest with the data file, the multiplier meter's text, the sound
// names, the landing sounds as the reels stop, the win sound and the credit counter.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "PantoricProbe.h"
#include "engine/VarnixTextArea.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace PantoricTesting;

namespace {

// Sound names carry a leading "../../" that the manifest's paths and the logged paths do not have,
// so a name must lose those six characters before it is looked up there.
const std::string SoundDir = "../../Slots/Downloads/Downloads08/Pantoric/Sounds/";

} // namespace

TEST(VideoSlotPantoricLoadingTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<PantoricProbe>();
}

// The manifest is checked from two sides: names the machine itself reports are looked up directly,
// and paths it asked for are recovered from the driver's log after the load. The log side also
// covers files that no getter names.
TEST(VideoSlotPantoricLoadingTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Pantoric/VideoSlotPantoric.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3)), 1u);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Pantoric/Gfx/BaseGame/ReelPlate.jpg"), 1u);
    // Each name must have been requested during the load as well as listed, so a texture that is
    // named but not loaded fails here too.
    for (const std::string& name : m->OwnTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // The total of 225 keeps the loop above from passing on a list that is empty or has lost a
    // group of textures.
    EXPECT_EQ(m->OwnTextureNames().size(), 120u + 11 + 34 + 12 + 45 + 3);
    // Position 2 selects the bottom set, and the frame number goes into the file name unchanged.
    EXPECT_EQ(m->GetWildFrameName(2, 39),
              "Downloads/Downloads08/Pantoric/Gfx/BaseGame/FullReelWildAnim/BottomPositionAnim/FullWildBottom.39.png");
    int reported = 0;
    // Lines that give no path in this machine's folder are skipped. The minimum count after the
    // loop matters because without it a log with no matching line would pass unnoticed.
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads08/Pantoric/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 15) << "the machine's sounds and font were asked for";
    const std::string s = "Slots/Downloads/Downloads08/Pantoric/";
    for (const std::string& file : {s + "Gfx/PantoricSlotObj.raw", s + "Gfx/BaseGame/MultiplierFont.png",
                                    s + "Sounds/PantoricIntro.ogg", s + "Sounds/PantoricScatter.ogg",
                                    s + "Sounds/PantoricCounterLoop.ogg", s + "Sounds/Bonus/PantoricSpinMusic.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (int sample = 0; sample < VideoSlotPantoric::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotPantoric::OwnSampleFile(sample)), 1u) << sample;
    // Dropping six characters turns "../../Slots/Downloads/..." into "Slots/Downloads/...", the
    // form the manifest uses. A change to the prefix in the sound names must be matched here.
    for (int type = 0; type <= 4; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    ASSERT_NE(m->GetMultiplierText(), nullptr);
    EXPECT_NE(m->GetMultiplierFont(), nullptr);
}

TEST(VideoSlotPantoricLoadingTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    const std::vector<std::string> names = {"PantoricIntro.ogg", "PantoricLeverPull.ogg", "PantoricReelStop.ogg",
                                            "PantoricSmallJack.ogg", "PantoricLargeJack.ogg"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), SoundDir + names[static_cast<size_t>(type)]);
    // Type 5 is the first past the five named sounds and gives an empty name.
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), SoundDir + "PantoricStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), SoundDir + "PantoricWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), SoundDir + "Bonus/PantoricSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolBonus), SoundDir + "PantoricBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolSpecialWild), "");
    // The counter's sound settings are read only after this reset.
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, SoundDir + "PantoricCounterLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 500.0);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, SoundDir + "PantoricStinger.ogg");
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

// The landing sounds: the bonus symbol on reels 2, 3 and 4 escalates only while every reel before from
// reel 2 shows it; the special wild of reel 5 needs reel 1's too; in free spins a marked stop in view
// plays its reel's ribbon.
TEST(VideoSlotPantoricLoadingTest, LandingSoundsFollowTheReelsBefore) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    struct Case {
        const char* name;
        Window window;
        std::vector<std::string> sounds;
    };
    const int B = T::SymbolBonus;
    const int X = T::SymbolSpecialWild;
    // Each window is written row by row, so the first inner list is the top row across reels 1 to
    // 5. In the second case reel 2 shows no bonus, which keeps reels 3 and 4 silent although both
    // show one. In the third the special wilds sit in row 1 of reel 1 and row 3 of reel 5, so
    // their rows need not match.
    const Case cases[] = {
        {"bonus on 2, 3, 4", {{{1, B, B, B, 1}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, 5}}},
         {"PantoricBonusTrig1.ogg", "PantoricBonusTrig2.ogg", "PantoricBonusTrig3.ogg"}},
        {"bonus on 3 and 4 only", {{{1, 2, B, B, 1}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, 5}}}, {}},
        {"special wilds on 1 and 5", {{{X, 2, 3, 4, 1}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, X}}},
         {"PantoricWildTrig1.ogg", "PantoricWildTrig2.ogg"}},
        {"special wild on 5 only", {{{1, 2, 3, 4, 1}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, X}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of played sounds keeps growing from case to case, so only the entries added
        // after this point belong to the current case.
        const size_t before = m->GetOwnSoundsPlayed().size();
        m->SetWindow(c.window);
        // The reels stop from left to right, and the expected sounds are listed in that order.
        for (int reel = 0; reel < 5; ++reel)
            m->StopReel(reel);
        const std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                              m->GetOwnSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds);
    }
    m->SetInFreeSpinsForTest(true, 3);
    m->ShowStops(Orange);
    m->ClearMarks();
    // This is the only mark left after the clearing, on the third reel, so stopping all five reels
    // must add exactly one sound.
    m->Mark(2, 1);
    const size_t before = m->GetOwnSoundsPlayed().size();
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), before + 1);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "Bonus/PantoricRibbonTrig.ogg");
}

// The win sound follows the largest sounded win: a scatter win larger than every line takes the
// scatter's; a wild win takes the wild's and clears the wild-win flag.
TEST(VideoSlotPantoricLoadingTest, TheLargestWinChoosesTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PantoricProbe>();
    m->SetBetAndLines(1, Lines);
    // 8, 8, 8, 8, 8: five scatters (2500) over four yellow gems (50).
    m->ShowStops({8, 8, 8, 8, 8});
    // The scatters pay 100 x 25 = 2500 against the line's 50, so the scatter's sound wins.
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), SoundDir + "PantoricScatter.ogg");
    // The line run replaces the earlier wins; otherwise the scatters' 2500 would still outweigh
    // the three wilds' 200.
    m->RunLine({T::SymbolWild, T::SymbolWild, T::SymbolWild, 3, 1});
    EXPECT_EQ(m->GetWinSoundName(), SoundDir + "PantoricWild.ogg");
    // The wild stands in for a 4 here, making three of symbol 4. The win belongs to that symbol
    // but still raises the wild-win flag, which is read before and after the name is asked for
    // because that call can change it.
    m->RunLine({T::SymbolWild, 4, 4, 1, 1});
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), SoundDir + "PantoricRedGems.ogg");
    EXPECT_TRUE(m->WildWinFlag()) << "a symbol's win keeps the wild's own sound";
    // With no wins left there is no largest win to follow, so the name is empty.
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
}
