// Quarrowen on the machines' tour, opened from its place in the lobby's left view. Developer
// outcome 2 (key 1, then B: a Bonus symbol on reels 1, 3 and 5) opens the boat bonus screen; the
// insta-spin then plays the rest of the bonus at once and pays it. The machine cashes out back to
// the lobby, which shows its centre view again, and stores its 136-byte record with the boat bonus
// in it. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace QuarrowenE2ETest {

constexpr int GameId = 268;
const MachineVisit::BonusLog BoatBonus{"Dev Mode: Quarrowen boat bonus opened", "Dev Mode: Quarrowen boat bonus paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Quarrowen free spins: ", "Dev Mode: Quarrowen free spins paid "};
// The lobby's sky and hall above the machines' places, which the centre and left views draw apart.
const ScreenImage::Area Hall{100, 60, 824, 120};

TEST_F(MachineTour, Quarrowen) {
    Screenshot("quarrowen-lobby.png");
    // The left view holds Quarrowen's place: the lobby pans to it (a short movie).
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2500);
    Screenshot("quarrowen-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(432.0f + 87.0f / 2, 389.0f + 223.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the boat bonus opens.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", BoatBonus.opened, 4)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[3], 4);
    EXPECT_EQ(stops[4], 0);
    // The bonus screen shows, its prompt faded in.
    PauseGameTime(1500);
    Screenshot("quarrowen-boat-bonus.png");

    // The insta-spin plays the rest of the bonus at once and pays it.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(BoatBonus.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({BoatBonus, FreeSpins})) << Log();
    Screenshot("quarrowen-after-bonus.png");
    // The bonus screen, not the reels, showed during the bonus.
    const ScreenImage::Area sea{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("quarrowen-boat-bonus.png", sea), Colour("quarrowen-after-bonus.png", sea), 8));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby is back in its centre view, once its first frames are drawn.
    Pause(400);
    Screenshot("quarrowen-back-in-lobby.png");
    const ScreenImage::Rgb back = Colour("quarrowen-back-in-lobby.png", Hall);
    EXPECT_TRUE(ScreenImage::Near(back, Colour("quarrowen-lobby.png", Hall), 8));
    EXPECT_FALSE(ScreenImage::Near(back, Colour("quarrowen-lobby-left.png", Hall), 8));

    // The 136-byte record holds at least the one boat bonus, at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 112), 1u) << "boat bonuses";
}

} // namespace QuarrowenE2ETest

#endif
