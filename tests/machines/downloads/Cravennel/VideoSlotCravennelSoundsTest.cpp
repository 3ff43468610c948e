// The Cravennel machine's sounds: the win sound of the largest sounded win (the wild's clearing the
// wild-win flag), the stinger tiers by the win in total bets with the three counter loops taking turns,
// and the landing sounds of Bonus2 on reels 2, 3 and 4 in turn.
#include "tests/machines/downloads/Cravennel/CravennelProbe.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CravennelTesting;

namespace {

using V = VideoSlotCravennel;
const std::string Sounds = V::SoundFolder;

} // namespace

TEST(VideoSlotCravennelSoundsTest, TheLargestSoundedWinChoosesTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        CravennelProbe::Stops line;
        std::string sound;
        bool wildFlagAfter;
    };
    for (const Case& c : {Case{{Lobster, Lobster, Lobster, Crab, Octopus}, "CVNLobster.ogg", false},
                          Case{{Star, Star, Star, Crab, Octopus}, "", false},
                          Case{{Crab, Crab, Crab, Star, Octopus}, "", false},
                          Case{{W, W, W, Star, Mermaid}, "CVNWild.ogg", false},
                          Case{{W, W, Clown, Clown, Zebra}, "CVNClownfish.ogg", true}}) {
        m->ClearWildWinFlag();
        m->RunLine(c.line);
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound) << c.sound;
        EXPECT_EQ(m->WildWinFlag(), c.wildFlagAfter) << c.sound;
    }
}

TEST(VideoSlotCravennelSoundsTest, StingerTiersAndTheCounterLoopsTakingTurns) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20); // total bet 20
    struct Case {
        int64_t win;
        std::string loop;
        std::string end;
    };
    const Case cases[] = {{40, "CVNCounterLoop1.ogg", "CVNStinger.ogg"},
                          {499, "CVNCounterLoop2.ogg", "CVNStinger.ogg"}, // 24 total bets
                          {500, "CVNSmallJackLoop.ogg", "CVNSmallJackStinger.ogg"},
                          {2000, "CVNLargeJackLoop.ogg", "CVNLargeJackStinger.ogg"},
                          {20, "CVNCounterLoop3.ogg", "CVNStinger.ogg"},
                          {60, "CVNCounterLoop1.ogg", "CVNStinger.ogg"}};
    for (const Case& c : cases) {
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + c.loop) << c.win;
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + c.end) << c.win;
    }
}

TEST(VideoSlotCravennelSoundsTest, Bonus2LandingSoundsPlayInTurnFromReelTwo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    const int o = Octopus, k = Crab;
    // Bonus2 on reel 3 without one on reel 2: nothing.
    m->SetWindow({{{o, k, B2, o, k}, {o, k, o, B2, k}, {o, k, o, o, k}}});
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty());
    // Reels 2, 3 and 4 in turn: sounds 1, 2 and 3.
    m->SetWindow({{{o, B2, B2, o, k}, {o, k, o, B2, k}, {o, k, o, o, k}}});
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{V::SamplePufferTriggerFirst, V::SamplePufferTriggerFirst + 1, V::SamplePufferTriggerFirst + 2}));
}
