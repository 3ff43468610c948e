// The Gilvane machine's sounds: the names of the engine's cues, the Bonus landing sounds in the order
// the reels stop (reel 4 only after an earlier one, reel 5 after two; none in free spins), the win
// sound of the largest line win, the heart's sound in free spins, and the counter.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "GilvaneProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace T = VideoSlotGilvaneTables;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads08/Gilvane/Sounds/";

TEST(VideoSlotGilvaneSoundsTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "GilvaneIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "GilvaneLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "GilvaneReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "GilvaneSmallJack.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "GilvaneLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "GilvaneStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "GilvaneWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "GilvaneSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolBonus), Sounds + "GilvaneBonus.ogg");
    const int silentSymbols[] = {0, T::SymbolHeart, T::SymbolFreeSpinWild, T::SymbolWild};
    for (int s : silentSymbols)
        EXPECT_EQ(m->GetFeatureSymbolSoundName(s), "") << s;
    m->ResetCreditCounter();
    const CreditCounterState& c = m->GetCreditCounter();
    EXPECT_DOUBLE_EQ(c.loopLength, 500.0);
    EXPECT_TRUE(c.playEndSound);
    EXPECT_EQ(c.endSoundName, Sounds + "GilvaneStinger.ogg");
    EXPECT_EQ(c.loopSoundName, Sounds + "GilvaneCounterLoop.ogg");
}

TEST(VideoSlotGilvaneSoundsTest, BonusLandingSoundsRiseReelByReel) {
    struct Case {
        const char* name;
        std::vector<int> bonusReels; // reels (0-based) showing a Bonus
        std::vector<int> sounds;     // the sound played as each reel 0..4 stops (0: none)
    };
    const Case cases[] = {
        {"reel 4 alone", {3}, {0, 0, 0, 0, 0}},           {"reel 5 alone", {4}, {0, 0, 0, 0, 0}},
        {"reel 3 alone", {2}, {0, 0, 1, 0, 0}},           {"reels 1 and 4", {0, 3}, {1, 0, 0, 2, 0}},
        {"reels 1 and 5", {0, 4}, {1, 0, 0, 0, 0}},       {"reels 1, 2 and 5", {0, 1, 4}, {1, 2, 0, 0, 3}},
        {"reels 2, 4 and 5", {1, 3, 4}, {0, 1, 0, 2, 3}}, {"every reel", {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}},
    };
    for (bool free : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (free ? " in free spins" : ""));
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            auto* m = driver.Start<GilvaneProbe>();
            m->SetInFreeSpinsForTest(free, 3);
            GilvaneProbe::Window w = {{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}}};
            for (int r : c.bonusReels)
                w[1][static_cast<size_t>(r)] = T::SymbolBonus;
            m->SetWindow(w);
            m->StartSpinSounds();
            for (int reel = 0; reel < 5; ++reel) {
                const size_t before = m->GetOwnSoundsPlayed().size();
                m->StopReel(reel);
                const int expected = free ? 0 : c.sounds[static_cast<size_t>(reel)];
                if (expected == 0) {
                    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), before) << reel;
                } else {
                    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), before + 1) << reel;
                    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "GilvaneBonusTrig" + std::to_string(expected) + ".ogg");
                    EXPECT_EQ(m->FeatureStopSounds(), expected);
                }
            }
        }
    }
}

TEST(VideoSlotGilvaneSoundsTest, TheWinSoundIsTheLargestLineWinsAndHeartsSoundInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    m->SetBetAndLines(1, 25);
    // Line 2 (row 1): three Torches, 15; line 3 (row 3): three Queens, 5. The Torch sounds.
    m->SetWindow({{{9, 9, 9, 0, 1}, {2, 3, 4, 5, 6}, {7, 7, 7, 8, 5}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GilvaneTorch.ogg");
    // Equal wins: the first (line 1, row 2: three Kings 5; line 3: three Queens 5).
    m->SetWindow({{{0, 1, 2, 3, 4}, {4, 4, 4, 5, 6}, {7, 7, 7, 8, 5}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GilvaneKing.ogg");
    // Four wilds: the wild sounds and the wild-win flag is cleared.
    m->SetWindow({{{T::SymbolWild, T::SymbolWild, T::SymbolWild, T::SymbolWild, 3}, {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GilvaneWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    // A line symbol's win with a wild keeps the flag.
    m->SetWindow({{{0, T::SymbolWild, 0, 3, 4}, {1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}}});
    m->RunEvaluation();
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GilvaneAce.ogg");
    EXPECT_TRUE(m->WildWinFlag());
    // No line win: nothing; the heart sounds in free spins only.
    m->SetWindow({{{T::SymbolHeart, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}}});
    m->RunEvaluation();
    size_t before = m->GetOwnSoundsPlayed().size();
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), before);
    m->SetInFreeSpinsForTest(true, 3);
    m->SetWindow({{{T::SymbolHeart, T::SymbolFreeSpinWild, 2, 3, 4}, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}}});
    m->RunEvaluation();
    before = m->GetOwnSoundsPlayed().size();
    EXPECT_EQ(m->GetWinSoundName(), "");
    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), before + 1);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "GilvaneFreeSpinHeart.ogg");
    // The free spins' wild sounds as the wild.
    m->SetWindow({{{T::SymbolFreeSpinWild, T::SymbolFreeSpinWild, T::SymbolFreeSpinWild, 3, 4},
                   {5, 6, 7, 8, 9},
                   {0, 1, 2, 3, 4}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "GilvaneWild.ogg");
}

} // namespace
