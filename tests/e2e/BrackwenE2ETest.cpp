// Brackwen on the machines' tour, opened from its place in the lobby's left view. Developer outcome
// 2 (key 1, then B: a Bonus symbol on reels 1, 3 and 5) opens the fruit-basket bonus screen on its
// welcome; the insta-spin then plays the rest of the round at once and pays it. The machine cashes
// out back to the lobby, which shows its centre view again, and stores its 112-byte record with the
// round in it. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace BrackwenE2ETest {

constexpr int GameId = 265;
const MachineVisit::BonusLog Round{"Dev Mode: Brackwen bonus state 1", "Dev Mode: Brackwen bonus paid "};

TEST_F(MachineTour, Brackwen) {
    // The left view holds Brackwen's place; the pan to it is a movie of the game's clock.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2500);
    Screenshot("brackwen-lobby-left.png");
    const ScreenImage::Area board{150, 150, 700, 400};
    const ScreenImage::Area wall{0, 0, 1024, 630};
    ScreenImage left;
    ASSERT_TRUE(left.Load(RunningGame::Artifact("brackwen-lobby-left.png")));
    const ScreenImage::Rgb leftBoard = left.MostCommonColour(board);
    const ScreenImage::Rgb leftWall = left.MostCommonColour(wall);
    ASSERT_TRUE(visit_.OpenMachine(264.0f + 72.0f / 2, 395.0f + 196.0f / 2, GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B): the bonus screen opens on its welcome.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Round.opened)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[4], 0);
    // The welcome fades in over the bonus screen.
    PauseGameTime(1500);
    Screenshot("brackwen-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Brackwen bonus played at once: ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(Round.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Round})) << Log();
    // The bonus screen, not the lobby's left view, showed before the insta-spin.
    EXPECT_FALSE(ScreenImage::Near(Colour("brackwen-bonus.png", board), leftBoard, 8));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby's first frames.
    Pause(400);
    Screenshot("brackwen-back-in-lobby.png");
    // The lobby came back in its centre view: its wall has the colour of the centre view's picture,
    // not the one of the left view the visit left.
    ScreenImage centre;
    ASSERT_TRUE(centre.Load(game_.RootFolder() / "SinglePlayerUlmarch/Lobby/Gfx/MainView/BG_Main.jpg"));
    const ScreenImage::Rgb back = Colour("brackwen-back-in-lobby.png", wall);
    EXPECT_TRUE(ScreenImage::Near(back, centre.MostCommonColour(wall), 6));
    EXPECT_FALSE(ScreenImage::Near(back, leftWall, 6));

    // The 112-byte record holds the round.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bonus rounds";
}

} // namespace BrackwenE2ETest

#endif
