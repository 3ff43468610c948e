// Dunmorrow on the machines' tour, opened from its place in the lobby's right view. The developer's
// seed file fixes the machine's generator: loading takes its first twelve draws, and with seed 360
// the insta-spin's first spin takes the next three for its stops (the log shows 49, 28 and 6),
// which bring the bonus symbol into view on all three reels. The free spins that start are played
// and paid by the insta-spin at once. The machine cashes out back to the lobby, which shows its
// centre view again, and stores its 112-byte record with the round in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace DunmorrowE2ETest {

constexpr int GameId = 285;
constexpr uint32_t Seed = 360;
const MachineVisit::BonusLog Round{"Dev Mode: Dunmorrow free spins started", "Dev Mode: Dunmorrow free spins paid "};

TEST_F(MachineTour, Dunmorrow) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    // The right view; the pan to it is a movie of the game's clock.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2500);
    Screenshot("dunmorrow-lobby-right.png");
    ASSERT_TRUE(visit_.OpenMachine(681.0f + 89.0f / 2, 389.0f + 208.0f / 2, GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed 360")) << Log();

    // $100 at one cent: 10,000 credits (the insertion cap). The insta-spin plays from the first
    // maximum bet (45 credits); that first spin starts the free spins.
    visit_.InsertMoney("100");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(Round.opened, 30000)) << Log();
    const std::string log = Log();
    EXPECT_EQ(visit_.FirstLine("Dev Mode: reels stopped at "), "Dev Mode: reels stopped at 49 28 6");
    // The free spins started with the first spin, before the second one stopped.
    const size_t firstSpin = log.find("Dev Mode: reels stopped at ");
    const size_t opened = log.find(Round.opened);
    EXPECT_GT(opened, firstSpin);
    EXPECT_LT(opened, log.find("Dev Mode: reels stopped at ", firstSpin + 1));
    ASSERT_TRUE(WaitForLog(Round.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Round})) << Log();
    Screenshot("dunmorrow-after-round.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby's first frames.
    Pause(400);
    Screenshot("dunmorrow-back-in-lobby.png");
    // The lobby came back in its centre view: its wall has the colour of the centre view's picture,
    // not the one of the right view the visit left.
    ScreenImage centre;
    ASSERT_TRUE(centre.Load(game_.RootFolder() / "SinglePlayerUlmarch/Lobby/Gfx/MainView/BG_Main.jpg"));
    const ScreenImage::Area wall{0, 0, 1024, 630};
    const ScreenImage::Rgb back = Colour("dunmorrow-back-in-lobby.png", wall);
    EXPECT_TRUE(ScreenImage::Near(back, centre.MostCommonColour(wall), 6));
    EXPECT_FALSE(ScreenImage::Near(back, Colour("dunmorrow-lobby-right.png", wall), 6));

    // The 112-byte record holds the free-spin round.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "free-spin rounds";
}

} // namespace DunmorrowE2ETest

#endif
