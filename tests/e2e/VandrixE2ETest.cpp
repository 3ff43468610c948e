// Vandrix on the machines' tour, opened from its place in the lobby's centre view. Developer outcome
// 2 (key 1, then B: a Bonus symbol on reels 1, 3 and 5) opens the chessboard bonus screen; the
// insta-spin then plays the rest of the bonus at once and pays it. The machine cashes out back to
// the lobby and stores its 112-byte record with the bonus game in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 264;

} // namespace

TEST_F(MachineTour, Vandrix) {
    ASSERT_TRUE(visit_.OpenMachine(185.0f + 79.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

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
    Pause(1500);
    Screenshot("vandrix-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vandrix bonus played at once: ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vandrix bonus paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Vandrix bonus state 2", "Dev Mode: Vandrix bonus paid "}})) << Log();
    Screenshot("vandrix-after-bonus.png");
    // The bonus screen, not the reels, showed before the insta-spin.
    const ScreenImage::Area board{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("vandrix-after-bonus.png", board), Colour("vandrix-bonus.png", board), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record holds the bonus game.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bonus games";
}

#endif
