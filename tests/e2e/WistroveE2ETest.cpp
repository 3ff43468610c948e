// Wistrove on the machines' tour, opened from the lobby's downloads pop-up (its data file is in the
// staged game root). Developer outcome 2 (key 1, then B): the stops 3, 0, 3, 4, 3 put a tornado in
// row 1 of reels 1, 3 and 5 and start 15 free spins after the transition movie. The insta-spin plays
// the free spins and pays them. The machine cashes out back to the lobby; its 112-byte record holds
// each free-spin round paid in the log once, with their total. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace WistroveE2ETest {

constexpr int GameId = 123;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Wistrove free spins opened", "Dev Mode: Wistrove free spins paid "};

TEST_F(MachineTour, Wistrove) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Wistrove", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for maximum bets in the insta-spin.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened, 4)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops, (std::array<int, 5>{3, 0, 3, 4, 3}));
    // The trigger shows for three seconds, then the transition movie runs.
    PauseGameTime(3300);
    Screenshot("wistrove-transition.png");

    // The free spins in the insta-spin, paid; then the insta-spin off and everything settled.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("wistrove-after-free-spins.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // Each free-spin round that opened was played and recorded once, with the total the log paid.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    const size_t rounds = visit_.Count(FreeSpins.opened);
    EXPECT_GE(rounds, 1u);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), rounds);
    EXPECT_EQ(visit_.Count(FreeSpins.paid), rounds);
    const std::string log = Log();
    int64_t paid = 0;
    for (size_t at = log.find(FreeSpins.paid); at != std::string::npos; at = log.find(FreeSpins.paid, at + 1))
        paid += LogNumbers::NumberAfter(log, FreeSpins.paid, at);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), paid) << "the rounds paid in the log";
}

} // namespace WistroveE2ETest

#endif
