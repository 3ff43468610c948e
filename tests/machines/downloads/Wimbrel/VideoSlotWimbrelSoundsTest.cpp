// The Wimbrel machine's sound choices: the page calls (one spin in ten, never the same twice running),
// the counter stinger by the win in total bets (the small counter loops never twice running), the
// reel-stop sounds and the win sound.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Wimbrel/WimbrelProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace T = VideoSlotWimbrelTables;

namespace {

// The page, counter, virus and win sounds are compared with this folder in front; the Bonus
// reel-stop sound is expected as a bare file name.
const std::string Sounds = "../../Slots/Downloads/Downloads09/Wimbrel/Sounds/";

} // namespace

// PlayPageSound is called directly, without running spins. The recorded sound is cleared before
// each call, so an empty name afterwards means that this call stayed silent.
TEST(VideoSlotWimbrelSoundsTest, APageCallPlaysOneSpinInTenAndNeverTheSameTwiceRunning) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    int played = 0;
    for (int spin = 0; spin < 10000; ++spin) {
        // Read before the call, which may replace it.
        const int before = m->GetLastPageSound();
        m->ClearLastSound();
        m->PlayPageSound();
        // A silent call is skipped, since only a call that played must differ from the one before.
        if (m->GetLastPlayedSound().empty()) continue;
        ++played;
        EXPECT_NE(m->GetLastPageSound(), before);
        const int a = m->GetLastPageSound();
        // Indexes 0 to 8 are the doctor's pages 1 to 9, and the nurse's start at 9: index 4 gives
        // WimbrelDrPage5, index 9 gives WimbrelNursePage1.
        EXPECT_EQ(m->GetLastPlayedSound(), Sounds +
                                               (a < 9 ? "Pages/WimbrelDrPage" + std::to_string(a + 1)
                                                      : "Pages/WimbrelNursePage" + std::to_string(a - 8)) +
                                               ".ogg");
    }
    // One in ten of 10000 calls is 1000. With independent draws the standard deviation is 30, so
    // these bounds leave more than three on either side.
    EXPECT_GT(played, 900);
    EXPECT_LT(played, 1100);
}

TEST(VideoSlotWimbrelSoundsTest, TheStingerFollowsTheWinInTotalBetsAndTheCounterLoopNeverRepeats) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    // One credit on 25 lines makes the total bet 25, the unit the wins below are measured in.
    m->SetBetAndLines(1, 25);
    m->SetPendingWin(2500); // 100 total bets
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "WimbrelLargeJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "WimbrelLargeJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 600.0);
    m->SetPendingWin(625); // 25 total bets
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "WimbrelSmallJackLoop.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 444.0);
    // 600 / 25 = 24 total bets, just under the 25 that chose the small jackpot loop above.
    m->SetPendingWin(600);
    std::string last;
    for (int i = 0; i < 200; ++i) {
        m->PlayWinStinger();
        const std::string loop = m->GetCreditCounter().loopSoundName;
        // rfind from position 0 can match only at the start, so 0 means the name begins with this
        // prefix; the ending is left open.
        EXPECT_EQ(loop.rfind(Sounds + "WimbrelCounterLoop", 0), 0u) << loop;
        EXPECT_NE(loop, last);
        last = loop;
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "WimbrelStinger.ogg");
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

TEST(VideoSlotWimbrelSoundsTest, AReelShowingABonusAndAVirusPlaysOnlyTheBonusSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    // The window is given row by row, so reel 1 is the first entry of each array: Bonus, virus, 6.
    m->SetWindow({std::array<int, 5>{T::SymbolBonus, 10, 6, 2, 4}, std::array<int, 5>{T::SymbolVirus, 4, 9, 10, 6},
                  std::array<int, 5>{6, 9, 4, 6, 10}});
    m->ClearLastSound();
    m->PlayReelStopSound(0);
    EXPECT_EQ(m->GetLastPlayedSound(), "WimbrelBonusTrig1.ogg");
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 1);
    // Without the Bonus symbol the virus laughs.
    m->SetWindow({std::array<int, 5>{9, 10, 6, 2, 4}, std::array<int, 5>{T::SymbolVirus, 4, 9, 10, 6},
                  std::array<int, 5>{6, 9, 4, 6, 10}});
    m->ClearLastSound();
    m->PlayReelStopSound(0);
    EXPECT_EQ(m->GetLastPlayedSound().rfind(Sounds + "FreeSpins/WimbrelVirusLaugh", 0), 0u);
}

TEST(VideoSlotWimbrelSoundsTest, MedicineAndSignWinsHaveNoSoundAndAWildWinSilencesTheWildSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    // With one line bet only the middle row counts: three Medicines (6).
    m->SetWindow(
        {std::array<int, 5>{9, 10, 6, 2, 4}, std::array<int, 5>{6, 6, 6, 10, 4}, std::array<int, 5>{6, 9, 4, 6, 10}});
    m->RunEvaluation();
    // Proves there was a win, so the empty sound name comes from the winning symbol.
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWinSoundName(), "");
    // Four wilds pay 500 and beat five Chills at 100, so the line is paid as a wild win.
    m->SetWindow({std::array<int, 5>{9, 10, 6, 2, 4}, std::array<int, 5>{11, 11, 11, 11, 2},
                  std::array<int, 5>{6, 9, 4, 6, 10}});
    m->ClearWildWinFlag();
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "WimbrelWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    // Wild, Nurse, Nurse pays as three Nurses. The wild only substitutes here, which raises the
    // flag that the wilds' own win left down.
    m->SetWindow(
        {std::array<int, 5>{9, 10, 6, 2, 4}, std::array<int, 5>{11, 7, 7, 10, 2}, std::array<int, 5>{6, 9, 4, 6, 10}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "WimbrelNurse.ogg");
    EXPECT_TRUE(m->WildWinFlag());
}
