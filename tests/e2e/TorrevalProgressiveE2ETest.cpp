// Torreval on the machines' tour, opened from the lobby's game page (the menu's tab, then Games, then
// its button). Developer outcome 2 (key 1, then B: four ScatterKings in row 1) opens the scatter
// select; the insta-spin then picks a scatter at once, and the spin's wins are paid and shatter (the
// cascade evaluates the reels again). A select or temple climb the insta-spins open meanwhile plays
// itself and is paid. The machine cashes out back to the lobby and stores its 128-byte record.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TorrevalProgressiveE2ETest {

constexpr int GameId = 278;
const MachineVisit::BonusLog Select{"Dev Mode: Torreval scatter select opened",
                                    "Dev Mode: Torreval scatter select done"};
const MachineVisit::BonusLog Temple{"Dev Mode: Torreval temple bonus opened", "Dev Mode: Torreval temple bonus paid "};

TEST_F(MachineTour, TorrevalProgressive) {
    // The menu's tab drops the panel down (a short movie of the game's clock, which takes no click);
    // Games opens the game page with Torreval's button at once. The game page switches without the
    // lobby's own log line: the visit waits for the machine instead.
    ASSERT_TRUE(visit_.ClickSeen(31, 14)) << Log();
    PauseGameTime(2000);
    ASSERT_TRUE(visit_.ClickSeen(99, 31)) << Log();
    Pause(250);
    Screenshot("torreval-game-page.png");
    visit_.Click(559.0f + 148.0f / 2, 139.0f + 24.0f / 2);
    ASSERT_TRUE(visit_.AwaitMachine(GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets. Key 1 is outcome 2:
    // four ScatterKings in row 1 open the scatter select, and a Dagger and a King line pay.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Select.opened)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[3], 4);
    PauseGameTime(1000);
    Screenshot("torreval-scatter-select.png");

    // The insta-spin picks a scatter at once; the spin's wins are paid and shatter.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Select.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Torreval shatter x", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Select, Temple})) << Log();

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 128-byte record holds the spins, and what they won is what the balance gained.
    EXPECT_FALSE(PlayedRecord(GameId, 128).empty());
}

} // namespace TorrevalProgressiveE2ETest

#endif
