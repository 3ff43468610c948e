// Frellisk on the machines' tour, opened from its place in the lobby's centre view. The visit
// inserts $50 and spins developer outcome 2 (key 1, then B: stops 15, 15, 15, 4 and 0) at the
// maximum bet, 5 credits on 40 lines: Queens, PawPrints and Notes on six lines pay 125 credits a
// line credit, 625 in all, and the Notes send six to the staff beside the reels (the note-matching
// bonus waits for sixteen, so one spin does not open it; the hearts need both wolves, which no
// developer outcome of the main game shows). The win is collected with the collect key (Z) rather
// than counted up, the machine cashes out back to the lobby and stores its 136-byte record with
// that spin and that win. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace FrelliskE2ETest {

constexpr int GameId = 279;
constexpr int64_t Bet = 200; // 5 a line on 40 lines, one-cent credits
constexpr int64_t Win = 625; // outcome 2 pays 125 a line credit, worked out line by line in the unit tests

TEST_F(MachineTour, Frellisk) {
    ASSERT_TRUE(visit_.OpenMachine(595.0f + 84.0f / 2, 422.0f + 212.0f / 2, GameId)) << Log();
    Screenshot("frellisk-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 15 15 15 4 0")) << Log();
    EXPECT_EQ(visit_.LastLine("Dev Mode: reels stopped at "), "Dev Mode: reels stopped at 15 15 15 4 0");
    // Z collects the win at once (a count-up cut short says what it paid all the same); a press
    // before the count-up begins does nothing, so it comes again until the win is paid.
    for (int i = 0; i < 10 && visit_.Count("Dev Mode: win counted up, paid ") == 0; ++i) {
        visit_.Keys("z");
        WaitForLog("Dev Mode: win counted up, paid ", 1000);
    }
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(Win) + " credits, credit meter " +
                               std::to_string(5000 - Bet + Win),
                           30000))
        << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 136-byte record holds the one spin and its win.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "spins";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 72)), Win) << "credits won";
}

} // namespace FrelliskE2ETest

#endif
