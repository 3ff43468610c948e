// The Haverel machine's sounds: the engine's sounds by type, the reel-spin loop and the bonus symbol's
// sound; the trigger chimes as reels 2, 3 and 4 land the bonus symbol one after another (none for one
// on reel 3 alone); a chime for every landing in the bonus spins; the win sound of the largest line or
// scatter win (none for a bonus spin's fruits); the counter's loop, length and end sound.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/HaverelRemastered/HaverelRemasteredProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HaverelRemasteredTesting;

namespace {

using H = VideoSlotHaverelRemastered;
const std::string Folder = "../../Slots/Downloads/Downloads08/Haverel/Sounds/";

} // namespace

TEST(VideoSlotHaverelRemasteredSoundsTest, TheEngineSoundsByName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    const std::vector<std::string> types = {"HaverelIntro.ogg", "HaverelLeverPull.ogg", "HaverelReelStop.ogg",
                                            "HaverelSmallJack.ogg", "HaverelLargeJack.ogg"};
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(m->GetSoundName(t), Folder + types[static_cast<size_t>(t)]);
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Folder + "HaverelStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(9), Folder + "HaverelBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(8), "");
    m->ResetCreditCounter();
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 500.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Folder + "HaverelStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Folder + "HaverelCounterLoop.ogg");
    EXPECT_EQ(H::OwnSampleFile(H::SampleTriggerFirst + 2), "HaverelBonusTrig3.ogg");
    EXPECT_EQ(H::OwnSampleFile(H::SampleMusic), "HaverelBonusMusic.ogg");
    EXPECT_EQ(H::OwnSampleFile(H::SampleMouseOverFirst + 4), "HaverelMouseOver5.ogg");
    EXPECT_EQ(H::OwnSampleFile(H::SampleCreditsFirst), "HaverelCredits1.ogg");
    EXPECT_EQ(H::OwnSampleFile(H::SampleRetriggerFirst + 4), "HaverelBonusReTrig5.ogg");
}

// Each window's reels stop in order; the chimes played.
TEST(VideoSlotHaverelRemasteredSoundsTest, TriggerChimesFollowTheBonusSymbolsOnReelsTwoToFour) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    struct Case {
        const char* name;
        HaverelRemasteredProbe::Window window;
        std::vector<int> chimes;
    };
    const std::vector<Case> cases = {
        {"reels 2, 3 and 4", {{{0, 9, 1, 2, 0}, {1, 0, 9, 1, 1}, {2, 1, 0, 9, 2}}}, {0, 1, 2}},
        {"reels 2 and 3", {{{0, 9, 1, 2, 0}, {1, 0, 9, 1, 1}, {2, 1, 0, 3, 2}}}, {0, 1}},
        {"reel 3 alone", {{{0, 1, 1, 2, 0}, {1, 0, 9, 1, 1}, {2, 1, 0, 3, 2}}}, {}},
        {"reels 2 and 4", {{{0, 9, 1, 2, 0}, {1, 0, 1, 1, 1}, {2, 1, 0, 9, 2}}}, {0}},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->ClearOwnSounds();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), c.chimes) << c.name;
    }
}

// In the bonus spins every reel that lands a bonus symbol chimes the next of the five re-trigger
// sounds; the count starts again with each spin.
TEST(VideoSlotHaverelRemasteredSoundsTest, BonusSpinLandingsChimeOneAfterAnother) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    m->SetInFreeSpins(true);
    m->SetWindow({{{9, 10, 11, 9, 12}, {10, 11, 12, 13, 14}, {11, 12, 9, 14, 10}}});
    m->SetLandingsSounded(0);
    m->ClearOwnSounds();
    for (int r = 0; r < 5; ++r)
        m->StopReel(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{H::SampleRetriggerFirst, H::SampleRetriggerFirst + 1, H::SampleRetriggerFirst + 2}));
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 3);
}

// The largest line or scatter win sounds its fruit; a bonus fruit's or a bonus symbol's record none.
TEST(VideoSlotHaverelRemasteredSoundsTest, TheLargestWinSoundsItsFruit) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    m->SetBetAndLines(1, 20);
    // Two Melons on line 1 (10) and three scatters (60): the scatter.
    m->SetWindow({{{0, 1, 8, 2, 0}, {4, 4, 1, 8, 1}, {8, 2, 0, 1, 2}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Folder + "HaverelScatter.ogg");
    // Two Melons on line 1 and a Pineapple on line 2 (2): the Melon.
    m->SetWindow({{{5, 1, 3, 2, 0}, {4, 4, 1, 3, 1}, {3, 2, 0, 1, 2}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Folder + "HaverelMelon.ogg");
    m->SetWindow(Quiet);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->ClearWinList();
    WinRecord fruit;
    fruit.kind = WinKindScatterAnywhere;
    fruit.symbols = {12};
    fruit.amount = 500;
    m->AddWin(fruit);
    EXPECT_EQ(m->GetWinSoundName(), "") << "a bonus spin's fruits";
}
