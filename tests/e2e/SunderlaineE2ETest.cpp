// Sunderlaine on the machines' tour, opened from the lobby's game page (the menu's tab, then Games,
// then its button). Developer outcome 2 (key 1, then B) at the maximum bet pays 700 credits for 90.
// The machine cashes out back to the lobby and stores its 88-byte record with that win in it.
// Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 284;
constexpr int64_t Win = 700; // credits of a cent

} // namespace

TEST_F(MachineTour, Sunderlaine) {
    // The menu's tab drops the panel down; Games opens the game page with Sunderlaine's button. The
    // game page switches without the lobby's own log line: the visit waits for the machine instead.
    visit_.Click(31, 14);
    Pause(1500);
    visit_.Click(99, 31);
    Pause(1000);
    visit_.Click(584.0f + 123.0f / 2, 331.0f + 24.0f / 2);
    ASSERT_TRUE(WaitForLog("Dev Mode: game id 284 loaded", 60000)) << Log();
    Pause(1500);
    // A player without achievements meets the achievements' introduction first.
    visit_.Click(482.0f + 62.0f / 2, 399.5f + 17.0f / 2);
    Pause(800);
    Screenshot("sunderlaine-insert-money.png");

    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(Win) + " credits", 30000)) << Log();
    EXPECT_EQ(visit_.LastNumber("Dev Mode: win counted up, paid "), Win);
    Pause(500);
    Screenshot("sunderlaine-win.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 88-byte record holds the spin and its win.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 88);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "spins";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), Win) << "credits won";
}

#endif
