// The Crandle machine in the real program, opened from the lobby's left view with a click on its
// place. With the developer marker the test inserts money (a new player plays the Dream World),
// spins developer outcome 2 (key 1, then B: the Bonus symbol in view on reel 3) and switches the
// developer's insta-spin on while the spin settles, so the bombing bonus drops its three bombs by
// itself, pays and the insta-spins go on paying; then the machine cashes out back to the lobby.
// Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 262;

class CrandleE2ETest : public MachineE2ETest {
protected:
    CrandleE2ETest() : MachineE2ETest("Cran") {}
};

} // namespace

TEST_F(CrandleE2ETest, OpensFromTheLobbyDropsTheBombsPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();

    // The left view holds Crandle's place.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    MachineVisit::Pause(2500);
    Screenshot("crandle-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(492.0f + 69.0f / 2, 187.0f + 204.0f / 2, GameId)) << Log();
    Screenshot("crandle-insert-money.png");

    // $10 at one cent: 1,000 credits. Key 1 is outcome 2: reel 3 shows its Bonus stop in row 2.
    visit_.InsertMoney("10");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at ", 30000)) << Log();
    MachineVisit::Pause(300);
    Screenshot("crandle-bonus-landed.png");
    // The spin settles and the trigger shows for three seconds: the insta-spin is on before the
    // bombing bonus opens, so its three bombs drop by themselves.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Crandle bombing bonus started", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Crandle bombing bonus paid ", 30000)) << Log();
    // The insta-spins go on and pay.
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    // A bonus the insta-spins opened plays to its end, factory included, before the cash-out.
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Crandle bombing bonus started", "Dev Mode: Crandle bombing bonus paid "},
                              {"Dev Mode: Crandle bomb factory started", "Dev Mode: Crandle bomb factory paid "}}))
        << Log();
    Screenshot("crandle-after-bonus.png");
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("crandle-lobby-left.png", reels), Colour("crandle-after-bonus.png", reels), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("crandle-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 160-byte record with at least the one bombing round in it.
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    ASSERT_EQ(stats.size(), 160u);
    const uint32_t bombingRounds = static_cast<uint32_t>(stats[88]) | static_cast<uint32_t>(stats[89]) << 8 |
                                   static_cast<uint32_t>(stats[90]) << 16 | static_cast<uint32_t>(stats[91]) << 24;
    EXPECT_GE(bombingRounds, 1u);
}

#endif
