// The Vandrix machine in the real program, opened from its place in the lobby's centre view. With
// the developer marker the test inserts money and lets the developer's insta-spin play until a win
// is paid; then it spins developer outcome 2 (key 1, then B: a Bonus symbol on reels 1, 3 and 5),
// waits for the chessboard bonus screen and switches the insta-spin on, which plays the rest of the
// bonus at once and pays it. The machine cashes out back to the lobby and stores its 112-byte record
// with the bonus game in it. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 264;

class VandrixE2ETest : public MachineE2ETest {
protected:
    VandrixE2ETest() : MachineE2ETest("Vand") {}
};

} // namespace

TEST_F(VandrixE2ETest, OpensFromTheLobbyPaysAWinPlaysTheChessboardBonusAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    Screenshot("vandrix-lobby.png");
    ASSERT_TRUE(visit_.OpenMachine(185.0f + 79.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();
    Screenshot("vandrix-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet after the
    // insta-spin, which plays from a maximum bet until a win has been counted up.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Vandrix bonus state 2", "Dev Mode: Vandrix bonus paid "}})) << Log();
    Screenshot("vandrix-win.png");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the bonus screen opens.
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Vandrix bonus state 3");
        visit_.Keys("1 b");
        started = WaitForLog("Dev Mode: Vandrix bonus state 3", 20000, before + 1);
        if (!started) Pause(2500);
    }
    ASSERT_TRUE(started) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 3);
    EXPECT_EQ(stops[2], 3);
    EXPECT_EQ(stops[4], 3);
    Pause(2500);
    Screenshot("vandrix-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vandrix bonus played at once: ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vandrix bonus paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Vandrix bonus state 2", "Dev Mode: Vandrix bonus paid "}})) << Log();
    Pause(2500);
    Screenshot("vandrix-after-bonus.png");
    // The bonus screen, not the reels, showed before the insta-spin.
    const ScreenImage::Area board{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("vandrix-win.png", board), Colour("vandrix-bonus.png", board), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("vandrix-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played, with the bonus game in it.
    int games = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 112u);
        if (stats.size() >= 92)
            games += static_cast<int>(stats[88] | stats[89] << 8 | stats[90] << 16 | stats[91] << 24);
    }
    EXPECT_GE(games, 1);
}

#endif
