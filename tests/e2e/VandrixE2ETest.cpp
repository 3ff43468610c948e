// Vandrix on the machines' tour, opened from its place in the lobby's centre view. Developer outcome
// 2 (key 1, then B: a Bonus symbol on reels 1, 3 and 5) opens the chessboard bonus screen, whose
// orbs come up until the player may pick one; the insta-spin then plays the rest of the bonus at once
// and pays it. The machine cashes out back to the lobby and stores its 112-byte record with the bonus
// game in it. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VandrixE2ETest {

constexpr int GameId = 264;
constexpr const char* OrbsAppear = "Dev Mode: Vandrix bonus state 3";
constexpr const char* PickOrb = "Dev Mode: Vandrix bonus state 4";
// The bonus screen's board, where the reels stand otherwise.
const ScreenImage::Area Board{150, 150, 700, 400};

TEST_F(MachineTour, Vandrix) {
    ASSERT_TRUE(visit_.OpenMachine(185.0f + 79.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the bonus screen opens.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", OrbsAppear, 4)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 3);
    EXPECT_EQ(stops[2], 3);
    EXPECT_EQ(stops[4], 3);
    // The orbs are up once the bonus waits for the player's pick.
    ASSERT_TRUE(WaitForLog(PickOrb, 20000, visit_.Count(OrbsAppear))) << Log();
    Screenshot("vandrix-bonus.png");
    // Its colour, read in the background (an ffmpeg process decodes it).
    std::future<ScreenImage::Rgb> bonus =
        std::async(std::launch::async, [] { return Colour("vandrix-bonus.png", Board); });
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vandrix bonus played at once: ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vandrix bonus paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Vandrix bonus state 2", "Dev Mode: Vandrix bonus paid "}})) << Log();
    Screenshot("vandrix-after-bonus.png");
    // The bonus screen, not the reels, showed before the insta-spin.
    EXPECT_FALSE(ScreenImage::Near(Colour("vandrix-after-bonus.png", Board), bonus.get(), 8));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record holds the bonus game.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bonus games";
}

} // namespace VandrixE2ETest

#endif
