// The Brackwen machine in the real program, opened from its place in the lobby's left view. With
// the developer marker the test inserts money and lets the developer's insta-spin play until a win
// is paid; then it spins developer outcome 2 (key 1, then B: a Bonus symbol on reels 1, 3 and 5),
// waits for the fruit-basket bonus screen and switches the insta-spin on, which plays the rest of
// the round at once and pays it. The machine cashes out back to the lobby and stores its 112-byte
// record with the round in it. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 265;

class BrackwenE2ETest : public MachineE2ETest {
protected:
    BrackwenE2ETest() : MachineE2ETest("Brac") {}
};

} // namespace

TEST_F(BrackwenE2ETest, OpensFromTheLobbyPaysAWinPlaysTheFruitBasketBonusAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();

    // The left view holds Brackwen's place.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("brackwen-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(264.0f + 72.0f / 2, 395.0f + 196.0f / 2, GameId)) << Log();
    Screenshot("brackwen-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spins at the maximum bet and the
    // developer outcome's spin after them.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Brackwen bonus state 1", "Dev Mode: Brackwen bonus paid "}}))
        << Log();
    Screenshot("brackwen-win.png");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the bonus screen opens
    // on its welcome.
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Brackwen bonus state 1");
        visit_.Keys("1 b");
        started = WaitForLog("Dev Mode: Brackwen bonus state 1", 20000, before + 1);
        if (!started) Pause(2500);
    }
    ASSERT_TRUE(started) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[4], 0);
    Pause(2000);
    Screenshot("brackwen-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Brackwen bonus played at once: ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Brackwen bonus paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Brackwen bonus state 1", "Dev Mode: Brackwen bonus paid "}}))
        << Log();
    Pause(2000);
    Screenshot("brackwen-after-bonus.png");
    // The bonus screen, not the reels, showed before the insta-spin.
    const ScreenImage::Area board{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("brackwen-win.png", board), Colour("brackwen-bonus.png", board), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("brackwen-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played, with the round in it.
    int rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 112u);
        if (stats.size() >= 92)
            rounds += static_cast<int>(stats[88] | stats[89] << 8 | stats[90] << 16 | stats[91] << 24);
    }
    EXPECT_GE(rounds, 1);
}

#endif
