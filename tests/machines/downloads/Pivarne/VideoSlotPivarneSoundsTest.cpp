// The Pivarne machine's sounds: the Bonus and Scatter stings as the reels stop, and the win-count
// sounds by the win in total bets (the jackpot loops on the engine's counter, else each winning
// symbol's own loop, which ends on a whole repetition).
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace T = VideoSlotPivarneTables;

using namespace PivarneTesting;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads08/Pivarne/Sounds/";

// The sting each reel plays as it stops, left to right ("" none).
std::vector<std::string> StopStings(PivarneProbe& m, const PivarneProbe::Window& window) {
    m.SetWindow(window);
    m.ClearStopSounds();
    std::vector<std::string> stings;
    for (int reel = 0; reel < 5; ++reel) {
        const std::string before = m.GetLastPlayedSound();
        m.PlayReelStopSound(reel);
        stings.push_back(m.GetLastPlayedSound() == before ? "" : m.GetLastPlayedSound().substr(Sounds.size()));
    }
    return stings;
}

} // namespace

TEST(VideoSlotPivarneSoundsTest, ScatterStingsNeedEarlierOnesOnReelsFourAndFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    // Scatters on reels 1, 2 and 5.
    PivarneProbe::Window w{std::array<int, 5>{S, Q, J, Ace, K}, std::array<int, 5>{J, S, K, Q, Cor},
                           std::array<int, 5>{Q, Ace, K, J, S}};
    EXPECT_EQ(StopStings(*m, w), (std::vector<std::string>{"ZelkScatterTrig1.ogg", "ZelkScatterTrig2.ogg", "", "",
                                                           "ZelkScatterTrig3.ogg"}));
    // A Scatter on reel 4 with none before, then reel 5 with only that one: nothing.
    PivarneProbe::Window late{std::array<int, 5>{Q, Q, J, S, K}, std::array<int, 5>{J, K, K, Q, Cor},
                              std::array<int, 5>{Q, Ace, K, J, S}};
    EXPECT_EQ(StopStings(*m, late), (std::vector<std::string>{"", "", "", "", ""}));
    // Reel 1 with a Bonus and a Scatter: only the bonus sting, and the Scatter is not counted.
    PivarneProbe::Window both{std::array<int, 5>{S, Q, J, Ace, K}, std::array<int, 5>{B, S, B, Q, Cor},
                              std::array<int, 5>{Q, Ace, S, J, B}};
    EXPECT_EQ(StopStings(*m, both), (std::vector<std::string>{"ZelkBonusTrig1.ogg", "ZelkScatterTrig1.ogg",
                                                              "ZelkBonusTrig2.ogg", "", "ZelkBonusTrig3.ogg"}));
    // In free spins the Bonus symbol stings nothing and the Scatters sting as ever.
    m->SetInFreeSpins(true);
    EXPECT_EQ(StopStings(*m, both), (std::vector<std::string>{"ZelkScatterTrig1.ogg", "ZelkScatterTrig2.ogg",
                                                              "ZelkScatterTrig3.ogg", "", ""}));
}

// 24 total bets: the symbols' own loops; 25: the small jackpot; 100: the large one. In free spins the
// engine's own counter loop, opened again.
TEST(VideoSlotPivarneSoundsTest, TheWinInTotalBetsChoosesTheCountUpSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->RunLine({Sax, W, Sax, Q, Q});
    ASSERT_TRUE(m->WildWinFlag());
    m->SetPendingWin(24 * 25);
    m->PlayWinStinger();
    EXPECT_FALSE(m->IsUsingOwnCounter());
    EXPECT_EQ(m->GetSymbolCounter(Sax).state, 1);
    EXPECT_EQ(m->GetSymbolCounter(W).state, 1);
    EXPECT_EQ(m->GetSymbolCounter(K).state, 0);
    m->StopCreditCounterSound();
    EXPECT_EQ(m->GetSymbolCounter(Sax).state, 2);
    struct Tier {
        int64_t ratio;
        const char* loop;
        double length;
    };
    for (const Tier& t : {Tier{25, "ZelkSmallJackLoop.ogg", 342.0}, Tier{99, "ZelkSmallJackLoop.ogg", 342.0},
                          Tier{100, "ZelkLargeJackLoop.ogg", 343.0}}) {
        m->SetPendingWin(t.ratio * 25);
        m->PlayWinStinger();
        EXPECT_TRUE(m->IsUsingOwnCounter()) << t.ratio;
        EXPECT_EQ(m->Counter().loopSoundName, Sounds + t.loop) << t.ratio;
        EXPECT_EQ(m->Counter().loopLength, t.length) << t.ratio;
        EXPECT_TRUE(m->Counter().playEndSound) << t.ratio;
    }
    m->SetInFreeSpins(true);
    m->SetPendingWin(200 * 25);
    m->PlayWinStinger();
    EXPECT_TRUE(m->IsUsingOwnCounter());
    EXPECT_EQ(m->Counter().loopSoundName, CreditCounterState::DefaultLoopName);
    EXPECT_EQ(m->Counter().loopLength, 125.0);
    EXPECT_FALSE(m->Counter().playEndSound);
}

// A symbol's loop told to stop runs to the end of its 487 ms repetition first.
TEST(VideoSlotPivarneSoundsTest, ASymbolLoopEndsOnAWholeRepetition) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(10));
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->RunLine({Q, Q, Q, J, J});
    m->SetPendingWin(10);
    m->PlayWinStinger();
    ASSERT_EQ(m->GetSymbolCounter(Q).state, 1);
    driver.Frame(60); // 600 ms: one whole repetition and part of the second
    m->StopCreditCounterSound();
    EXPECT_EQ(m->GetSymbolCounter(Q).loopsPlayed, 1);
    driver.Frame(30); // 900 ms: inside the second repetition
    m->UpdateCreditCounterSound();
    EXPECT_EQ(m->GetSymbolCounter(Q).state, 2);
    driver.Frame(10); // 1000 ms: past 974
    m->UpdateCreditCounterSound();
    EXPECT_EQ(m->GetSymbolCounter(Q).state, 0);
}
