// What VideoSlotVelloran adds to the picture and the sound: its loading stages, the rising Bonus
// landing sounds, the lamp sounds of free spins, the win sound, the counter's tiers with a small loop
// never repeated, and the sparkles, one a position.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "VelloranProbe.h"
#include "engine/VarnixRandom.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace VelloranTesting;
using namespace FiveReelVideoChecks;

namespace {

const std::string SoundFolder = "../../Slots/Downloads/Downloads10/Velloran/Sounds/";

} // namespace

TEST(VideoSlotVelloranPresentationTest, LoadingTakesOneStagePerFrameTo100) {
    ExpectLoadingTakesOneStagePerFrameTo100<VelloranProbe>();
}

// The rising sounds play while three Bonus symbols can still be reached: any Bonus on reels 1-3, on
// reel 4 after at least one, on reel 5 after at least two.
TEST(VideoSlotVelloranPresentationTest, BonusLandingSoundsRiseOnlyWhileATriggerIsStillPossible) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    struct Case {
        const char* name;
        VelloranProbe::Window window;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {"reels 1, 2 and 4: the fourth reel's plays the third",
         {{{Bonus, Camel, Horse, Camel, Horse}, {Camel, Bonus, Camel, Horse, Camel}, {Horse, Camel, Horse, Bonus, Horse}}},
         {"VuskBonusTrig1.ogg", "VuskBonusTrig2.ogg", "VuskBonusTrig3.ogg"}},
        {"reels 1 and 5: reel 5 needs two before it",
         {{{Bonus, Camel, Horse, Camel, Horse}, {Camel, Horse, Camel, Horse, Camel}, {Horse, Camel, Horse, Camel, Bonus}}},
         {"VuskBonusTrig1.ogg"}},
        {"reels 1, 3 and 5",
         {{{Bonus, Camel, Horse, Camel, Horse}, {Camel, Horse, Bonus, Horse, Camel}, {Horse, Camel, Horse, Camel, Bonus}}},
         {"VuskBonusTrig1.ogg", "VuskBonusTrig2.ogg", "VuskBonusTrig3.ogg"}},
        {"reels 4 and 5 alone",
         {{{Camel, Camel, Horse, Bonus, Horse}, {Camel, Horse, Camel, Horse, Bonus}, {Horse, Camel, Horse, Camel, Camel}}},
         {}},
    };
    size_t before = m->GetOwnSoundsPlayed().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->NewSpinSounds();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        const std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                              m->GetOwnSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds);
        EXPECT_EQ(m->FeatureStopSounds(), static_cast<int>(c.sounds.size()));
        before = m->GetOwnSoundsPlayed().size();
    }
    // In free spins each reel showing a lamp sounds once, whatever the number of lamps on it.
    m->SetInFreeSpins(true);
    m->SetWindow({{{Blue, Camel, Red, Camel, Horse}, {Red, Horse, Gold, Horse, Camel}, {Horse, Camel, Horse, Camel, Red}}});
    for (int r = 0; r < 5; ++r)
        m->StopReel(r);
    const std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                          m->GetOwnSoundsPlayed().end());
    EXPECT_EQ(played, (std::vector<std::string>{"Bonus/VuskLampTrig1.ogg", "Bonus/VuskLampTrig3.ogg",
                                                 "Bonus/VuskLampTrig5.ogg"}));
}

// The largest win of a sounded symbol (Palace has none) or of the scatter names the sound; a wild win
// clears the wild-win flag; free spins sound none.
TEST(VideoSlotVelloranPresentationTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetBetAndLines(1, Lines);
    m->RunLine({Palace, Palace, Palace, Palace, Palace}, 0);
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->RunLine({Camel, Camel, Camel, Camel, Horse}, 0);
    EXPECT_EQ(m->GetWinSoundName(), SoundFolder + "VuskCamel.ogg");
    m->RunLine({W, W, W, Horse, Camel}, 0);
    m->SetWildWinFlag(true);
    EXPECT_EQ(m->GetWinSoundName(), SoundFolder + "VuskWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    // Three scatters (75) beat nothing else in a window of Bonus symbols.
    m->SetWindow({{{S, Bonus, Bonus, Bonus, Bonus}, {Bonus, Bonus, S, Bonus, Bonus}, {Bonus, Bonus, Bonus, Bonus, S}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), SoundFolder + "VuskScatter.ogg");
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

TEST(VideoSlotVelloranPresentationTest, SmallWinsNeverRepeatTheirCounterLoop) {
    CounterStingerTiers tiers;
    tiers.sound = SoundFolder + "Vusk";
    tiers.counterLoops = 3;
    tiers.counterMs = 600.0;
    tiers.smallMs = 545.0;
    tiers.largeMs = 500.0;
    ExpectCounterLoopNeverRepeats<VelloranProbe>(Lines, tiers);
}

// Twenty-nine sparkles fill the twenty-nine positions, one each.
TEST(VideoSlotVelloranPresentationTest, SparklesTakeAPositionEach) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->ResetSparkles();
    for (int k = 0; k < 29; ++k)
        m->AddSparkle();
    EXPECT_EQ(m->GetSparkleCount(), 29);
    std::set<int> positions;
    for (const VideoSlotVelloran::ReelPlateSparkle& s : m->GetSparkles())
        positions.insert(s.position);
    EXPECT_EQ(positions.size(), 29u);
    // A sparkle whose movie has stopped leaves, one a frame.
    m->RemoveFinishedSparkle();
    EXPECT_EQ(m->GetSparkleCount(), 28);
    EXPECT_EQ(m->GetSparkles().size(), 28u);
}
