// Sunderlaine on the machines' tour, opened from the lobby's game page (the menu's tab, then Games,
// then its button). Developer outcome 2 (key 1, then B) at the maximum bet pays 700 credits for 90;
// Z collects the win as it counts up, which pays it all at once. The machine cashes out back to the
// lobby and stores its 88-byte record with that win in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace SunderlaineE2ETest {

constexpr int GameId = 284;
constexpr int64_t Win = 700; // credits of a cent
constexpr const char* Paid = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Sunderlaine) {
    // The menu's tab drops the panel down (a short movie of the game's clock, which takes no click);
    // Games opens the game page with Sunderlaine's button at once. The game page switches without the
    // lobby's own log line: the visit waits for the machine instead.
    ASSERT_TRUE(visit_.ClickSeen(31, 14)) << Log();
    PauseGameTime(2000);
    ASSERT_TRUE(visit_.ClickSeen(99, 31)) << Log();
    Pause(250);
    visit_.Click(584.0f + 123.0f / 2, 331.0f + 24.0f / 2);
    ASSERT_TRUE(visit_.AwaitMachine(GameId)) << Log();
    Screenshot("sunderlaine-insert-money.png");

    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at ", 30000)) << Log();
    // Z collects the win once it shows (a Z before that means nothing to the machine).
    bool counted = false;
    for (int i = 0; i < 30 && !counted; ++i) {
        visit_.Keys("z");
        counted = WaitForLog(Paid, 500);
    }
    ASSERT_TRUE(WaitForLog(Paid + std::to_string(Win) + " credits", 30000)) << Log();
    EXPECT_EQ(visit_.LastNumber(Paid), Win);
    PauseGameTime(500);
    Screenshot("sunderlaine-win.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 88-byte record holds the spin and its win.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 88);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "spins";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), Win) << "credits won";
}

} // namespace SunderlaineE2ETest

#endif
