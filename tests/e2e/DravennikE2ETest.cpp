// Dravennik on the machines' tour, opened from the lobby's game page (the menu's tab, then Games,
// then its button). The developer's seed file fixes the machine's generator, so the reels it lays
// out as it loads are known: the last layout takes draws 8..10, which for seed 3 puts them at 22, 62
// and 20, the bonus symbol in view on the third reel; the developer's step spin (the step-stops box
// of the developer panel; no draw) shows that window. (A spin with drawn stops would not do: the
// host beside the reels draws from the same generator in the game's time, for his greeting and the
// idle clips that follow it, so which draws the first spin gets depends on how long after his
// greeting it comes.) The feature that starts (the automatic spin, and when that pays the free spins
// and the pick bonus) plays itself out under the developer's insta-spin. With the insta-spin off
// again, developer outcome 2 (key 1, then B) pays its fixed 300 credits, collected with the collect
// key (Z). The machine cashes out back to the lobby and stores its 112-byte record. Screenshots go
// to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace DravennikE2ETest {

constexpr int GameId = 280;
constexpr uint32_t Seed = 3;
constexpr const char* Stopped = "Dev Mode: reels stopped at ";
const MachineVisit::BonusLog Feature{"Dev Mode: Dravennik bonus symbol", "Dev Mode: Dravennik feature over"};
constexpr const char* Paid300 = "Dev Mode: win counted up, paid 300 credits";
// The step-stops box of the developer panel.
constexpr float StepBoxX = 170.0f + 15.0f;
constexpr float StepBoxY = 704.5f + 12.5f;

TEST_F(MachineTour, Dravennik) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    // The menu's tab (it opens with a movie of the game's clock), its Games page and Dravennik's
    // button there.
    visit_.Click(31, 14);
    PauseGameTime(1500);
    visit_.Click(99, 31);
    Pause(300);
    visit_.Click(317.0f + 207.0f / 2, 355.0f + 24.0f / 2);
    ASSERT_TRUE(visit_.AwaitMachine(GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();

    // $50 at one cent: 5,000 credits. The step spin at the maximum bet (M) shows the window the
    // reels were laid out at: the bonus symbol starts the feature.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.ShowDevPanel(true)) << Log();
    visit_.Click(StepBoxX, StepBoxY);
    ASSERT_TRUE(WaitForLog("Dev Mode: step stops on", 5000)) << Log();
    ASSERT_TRUE(visit_.ShowDevPanel(false)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(Feature.opened, 30000)) << Log();
    const std::string log = Log();
    EXPECT_EQ(visit_.FirstLine(Stopped), "Dev Mode: reels stopped at 22 62 20");
    // The feature started with that spin, before another one stopped.
    const size_t firstSpin = log.find(Stopped);
    const size_t opened = log.find(Feature.opened);
    EXPECT_GT(opened, firstSpin);
    EXPECT_LT(opened, log.find(Stopped, firstSpin + 1));

    // The insta-spin plays the feature out.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Feature.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Feature})) << Log();
    Screenshot("dravennik-after-feature.png");

    // Developer outcome 2 (key 1, then B) at the maximum bet pays 300 credits for 50. Z collects
    // the win at once (a count-up cut short says what it paid all the same); a press before the
    // count-up begins does nothing, so it comes again until the win is paid.
    const size_t paidBefore = visit_.Count(Paid300);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 1 1 1")) << Log();
    for (int i = 0; i < 10 && visit_.Count(Paid300) == paidBefore; ++i) {
        visit_.Keys("z");
        WaitForLog(Paid300, 1000, paidBefore + 1);
    }
    ASSERT_TRUE(WaitForLog(Paid300, 30000, paidBefore + 1)) << Log();
    EXPECT_EQ(visit_.LastLine(Stopped), "Dev Mode: reels stopped at 1 1 1");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record counts the step spin, the feature's spins and the developer outcome's.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 0), 2u) << "spins";
}

} // namespace DravennikE2ETest

#endif
