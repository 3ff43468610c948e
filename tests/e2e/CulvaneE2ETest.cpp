// The Culvane machine in the real program, opened from its place in the lobby's centre view. With
// the developer marker the test inserts money and lets the developer's insta-spin play until a win
// is paid; then it spins developer outcome 2 (key 1, then B: a Scatter in row 1 of every reel),
// waits for the freeze re-spins and switches the insta-spin on, which plays the re-spins, the ten
// free spins they start and the award screen at once and pays them. The machine cashes out back to
// the lobby and stores its 112-byte record with the free-spin round in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 277;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Culvane free spins: 10", "Dev Mode: Culvane free spins paid "};

class CulvaneE2ETest : public MachineE2ETest {
protected:
    CulvaneE2ETest() : MachineE2ETest("Culv") {}
};

} // namespace

TEST_F(CulvaneE2ETest, OpensFromTheLobbyPaysAWinPlaysTheFreeSpinsAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenMachine(433.0f + 77.0f / 2, 422.0f + 209.0f / 2, GameId)) << Log();
    Screenshot("culvane-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("culvane-win.png");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the re-spins begin.
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Culvane re-spins started");
        visit_.Keys("1 b");
        started = WaitForLog("Dev Mode: Culvane re-spins started", 20000, before + 1);
        if (!started) Pause(2500);
    }
    ASSERT_TRUE(started) << Log();
    EXPECT_EQ(visit_.LastLine("Dev Mode: reels stopped at "), "Dev Mode: reels stopped at 0 0 0 0 0");
    Pause(300);
    Screenshot("culvane-frozen.png");
    const size_t opened = visit_.Count(FreeSpins.opened);
    const size_t paid = visit_.Count(FreeSpins.paid);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 30000, opened + 1)) << Log();
    // Ten free spins, each with its re-spins when it shows three Scatters, take a minute or more.
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 180000, paid + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Pause(1500);
    Screenshot("culvane-after-free-spins.png");
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("culvane-insert-money.png", reels), Colour("culvane-frozen.png", reels), 4));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("culvane-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played, with the free spins in it.
    int rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 112u);
        if (stats.size() >= 92)
            rounds += static_cast<int>(stats[88] | stats[89] << 8 | stats[90] << 16 | stats[91] << 24);
    }
    EXPECT_GE(rounds, 1);
}

#endif
