// The Torreval machine in the real program, opened from the lobby's game page (the menu's tab, then
// Games, then its button). With the developer marker the test inserts money, spins developer outcome
// 2 (key 1, then B: four ScatterKings open the scatter select) and switches the developer's
// insta-spin on, which picks a scatter; the spin's wins are paid and shatter (the cascade evaluates
// the reels again); any select or temple climb the insta-spins open plays itself and is paid. The
// machine cashes out back to the lobby and stores its 128-byte record. Screenshots go to
// test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 278;

class TorrevalProgressiveE2ETest : public MachineE2ETest {
protected:
    TorrevalProgressiveE2ETest() : MachineE2ETest("Torr") {}
};

} // namespace

TEST_F(TorrevalProgressiveE2ETest, OpensFromTheGamePagePaysAWinShattersAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();

    // The menu's tab drops the panel down; Games opens the game page with Torreval's button.
    visit_.Click(31, 14);
    MachineVisit::Pause(1500);
    visit_.Click(99, 31);
    MachineVisit::Pause(1000);
    Screenshot("torreval-game-page.png");
    // The game page switches without the lobby's own log line: wait for the machine instead.
    visit_.Click(559.0f + 148.0f / 2, 139.0f + 24.0f / 2);
    ASSERT_TRUE(WaitForLog("Dev Mode: game id 278 loaded", 60000)) << Log();
    MachineVisit::Pause(1500);
    // A player without achievements meets the achievements' introduction first.
    visit_.Click(482.0f + 62.0f / 2, 399.5f + 17.0f / 2);
    MachineVisit::Pause(800);
    Screenshot("torreval-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets. Key 1 is outcome 2:
    // four ScatterKings in row 1 open the scatter select, and a Dagger and a King line pay.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: Torreval scatter select opened", 30000)) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[3], 4);
    MachineVisit::Pause(1000);
    Screenshot("torreval-scatter-select.png");

    // The insta-spin picks a scatter at once; the spin's wins are paid, shatter, and the spins go on.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Torreval scatter select done", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Torreval shatter x", 30000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Torreval scatter select opened", "Dev Mode: Torreval scatter select done"},
                              {"Dev Mode: Torreval temple bonus opened", "Dev Mode: Torreval temple bonus paid "}}))
        << Log();
    Screenshot("torreval-after-spins.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("torreval-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 128-byte record in the world it played, with the spins in it.
    int spins = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 128u);
        if (stats.size() >= 4) spins += static_cast<int>(stats[0] | stats[1] << 8 | stats[2] << 16 | stats[3] << 24);
    }
    EXPECT_GE(spins, 1);
}

#endif
