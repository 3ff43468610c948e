// Crandle on the machines' tour, opened from its place in the lobby's left view. The visit inserts
// $50 and spins developer outcome 2 (key 1, then B: the Bonus symbol in view on reel 3); the
// bombing bonus opens on its trigger and waits for the player's bombs, and the developer's
// insta-spin, switched on then, drops its three bombs by itself and pays. The machine cashes out
// back to the lobby, which shows its centre view again, and stores its 160-byte record with the
// bombing round in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CrandleE2ETest {

constexpr int GameId = 262;
const MachineVisit::BonusLog Bombing{"Dev Mode: Crandle bombing bonus started",
                                     "Dev Mode: Crandle bombing bonus paid "};
const MachineVisit::BonusLog Factory{"Dev Mode: Crandle bomb factory started", "Dev Mode: Crandle bomb factory paid "};

TEST_F(MachineTour, Crandle) {
    // The left view holds Crandle's place; the pan to it is a movie of the game's clock.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2500);
    Screenshot("crandle-lobby-left.png");
    const ScreenImage::Area reels{150, 150, 700, 400};
    const ScreenImage::Area wall{0, 0, 1024, 630};
    ScreenImage left;
    ASSERT_TRUE(left.Load(RunningGame::Artifact("crandle-lobby-left.png")));
    const ScreenImage::Rgb leftReels = left.MostCommonColour(reels);
    const ScreenImage::Rgb leftWall = left.MostCommonColour(wall);
    ASSERT_TRUE(visit_.OpenMachine(492.0f + 69.0f / 2, 187.0f + 204.0f / 2, GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets (at 125 a spin, fewer
    // credits run out before the insta-spin can be switched off again). Key 1 is outcome 2: reel 3
    // shows its Bonus stop in row 2, and once its trigger has shown the bombing bonus opens.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Bombing.opened)) << Log();
    // The insta-spin drops the bombs the bonus waits for.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Bombing.paid, 30000)) << Log();
    // A bonus the insta-spins opened plays to its end, factory included, before the cash-out.
    ASSERT_TRUE(visit_.StopInstaSpin({Bombing, Factory})) << Log();
    Screenshot("crandle-after-bonus.png");
    EXPECT_FALSE(ScreenImage::Near(leftReels, Colour("crandle-after-bonus.png", reels), 8));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby's first frames.
    Pause(400);
    Screenshot("crandle-back-in-lobby.png");
    // The lobby came back in its centre view: its wall has the colour of the centre view's picture,
    // not the one of the left view the visit left.
    ScreenImage centre;
    ASSERT_TRUE(centre.Load(game_.RootFolder() / "SinglePlayerUlmarch/Lobby/Gfx/MainView/BG_Main.jpg"));
    const ScreenImage::Rgb back = Colour("crandle-back-in-lobby.png", wall);
    EXPECT_TRUE(ScreenImage::Near(back, centre.MostCommonColour(wall), 6));
    EXPECT_FALSE(ScreenImage::Near(back, leftWall, 6));

    // The 160-byte record holds at least the one bombing round.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bombing rounds";
}

} // namespace CrandleE2ETest

#endif
