// Brontavel on the machines' tour, opened from the lobby's downloads pop-up (its data file in the
// staged root makes it an installed download). The visit inserts $10 and spins developer outcome 2
// at the maximum bet (B alone: stops 0, 0, 0, 4, 0, which pay 482 credits a line credit, 2,410 at 5
// on 25 lines), collects the win with the collect key (Z) rather than wait for its count-up and
// cashes out back to the lobby; the balance and the 168-byte statistics record then tell the same
// story. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace BrontavelE2ETest {

constexpr int GameId = 144;
constexpr int64_t Bet = 125;  // 5 a line on 25 lines, one-cent credits
constexpr int64_t Win = 2410; // outcome 2 at 5 a line, worked by hand in the unit tests

TEST_F(MachineTour, Brontavel) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Brontavel", GameId)) << Log();

    // $10 at one cent: 1,000 credits.
    visit_.InsertMoney("10");
    visit_.Keys("b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at ", 30000)) << Log();
    EXPECT_EQ(visit_.LastLine("Dev Mode: reels stopped at "), "Dev Mode: reels stopped at 0 0 0 4 0");
    // The winning lines show.
    PauseGameTime(500);
    Screenshot("brontavel-outcome-2.png");
    // Z collects the win at once (a count-up cut short says what it paid all the same); a press
    // before the count-up begins does nothing, so it comes again until the win is paid.
    const std::string counted = "Dev Mode: win counted up, paid " + std::to_string(Win) + " credits, credit meter " +
                                std::to_string(1000 - Bet + Win);
    for (int i = 0; i < 10 && visit_.Count("Dev Mode: win counted up, paid ") == 0; ++i) {
        visit_.Keys("z");
        WaitForLog("Dev Mode: win counted up, paid ", 1000);
    }
    ASSERT_TRUE(WaitForLog(counted, 40000)) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The one spin's bet and win in the 168-byte record (the balance change is their difference).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 168);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u);                          // spins
    EXPECT_EQ(LittleEndian::Get64(stats, 16), static_cast<uint64_t>(Bet)); // cents bet
    EXPECT_EQ(LittleEndian::Get64(stats, 24), static_cast<uint64_t>(Win)); // cents won
    EXPECT_EQ(stats[112], 0) << "no map was started";
}

} // namespace BrontavelE2ETest

#endif
