// Gallivrin on the machines' tour, opened from its place in the lobby's centre view. The visit
// inserts $50 and spins developer outcome 3 (key 2, then B: the Mystery on reel 5); the developer's
// insta-spin goes on while the reels turn (an insta-spin's own spins take no developer outcome),
// before the huff-and-puff bonus opens as they stop, so the bonus is played at once and paid (also
// a win of 0); a click switches the insta-spin off again once it is paid. The machine cashes out
// back to the lobby and stores its 136-byte record with the huff-and-puff round at offset 112.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace GallivrinE2ETest {

constexpr int GameId = 276;
const MachineVisit::BonusLog HuffAndPuff{"Dev Mode: Gallivrin huff and puff opened",
                                         "Dev Mode: Gallivrin huff and puff paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Gallivrin free spins triggered",
                                       "Dev Mode: Gallivrin free spins paid "};

TEST_F(MachineTour, Gallivrin) {
    ASSERT_TRUE(visit_.OpenMachine(348.0f + 88.0f / 2, 422.0f + 212.0f / 2, GameId)) << Log();
    Screenshot("gallivrin-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");

    // Developer outcome 3 (key 2, then B) once the machine is ready for it. The bonus opens as the
    // reels stop, so the insta-spin goes on while they turn: the developer panel shows first, and
    // its insta-spin box takes a single click after the spin key. Once the bonus is paid a click
    // switches the insta-spin off again: the fewer spins it plays by itself, the fewer features
    // they open that the machine then has to settle.
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 20000)) << Log();
    ASSERT_TRUE(visit_.ShowDevPanel(true)) << Log();
    visit_.Keys("2 b");
    ASSERT_TRUE(visit_.SetInstaSpin(true, false)) << Log();
    ASSERT_TRUE(WaitForLog(HuffAndPuff.opened, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(HuffAndPuff.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(false, false)) << Log();
    // The first spin of the visit was the developer outcome's: the Mystery on reel 5.
    std::array<int, 5> stops{};
    const std::string stopped = visit_.FirstLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[4], 27) << "the Mystery's stop on reel 5";
    ASSERT_TRUE(visit_.StopInstaSpin({HuffAndPuff, FreeSpins})) << Log();
    Screenshot("gallivrin-revealed.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 136-byte record holds at least the one huff-and-puff round at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 112), 1u) << "huff-and-puff rounds";
}

} // namespace GallivrinE2ETest

#endif
