// Vessmark on the machines' tour, opened from the lobby's downloads pop-up (its data file is in the
// staged game root). Developer outcome 2 (key 1, then B): the stops 6, 0, 6, 4, 6 pay lion x3 on line
// 3 and put the free-spin symbol on reels 1, 3 and 5. The door comes down and the insta-spin plays the
// free spins at once and pays them. The machine cashes out back to the lobby; its 112-byte record
// holds the free-spin round and what the balance gained. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VessmarkE2ETest {

constexpr int GameId = 103;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Vessmark free spins opened", "Dev Mode: Vessmark free spins paid "};

TEST_F(MachineTour, Vessmark) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Vessmark", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for maximum bets in the insta-spin.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened, 4)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 6);
    EXPECT_EQ(stops[1], 0);
    EXPECT_EQ(stops[2], 6);
    EXPECT_EQ(stops[3], 4);
    EXPECT_EQ(stops[4], 6);
    // The door is down two and a half seconds after the trigger, for half a second (the screenshot
    // takes a moment to start).
    PauseGameTime(2000);
    Screenshot("vessmark-door.png");

    // The free spins in the insta-spin, paid; then the insta-spin off and everything settled.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("vessmark-after-free-spins.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // Each free-spin round that opened was played and recorded once.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    const size_t rounds = visit_.Count(FreeSpins.opened);
    EXPECT_GE(rounds, 1u);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), rounds);
    EXPECT_EQ(visit_.Count(FreeSpins.paid), rounds);
    // Outcome 2's own spin paid lion x3 on line 3 at the maximum bet: 10 x 5 credits.
    EXPECT_GE(LittleEndian::Get64(stats, 24), 50u) << "cents won";
}

} // namespace VessmarkE2ETest

#endif
