// The Quilbray machine in the real program, opened from its place in the lobby's centre view. With
// the developer marker the test inserts money, spins the developer outcome that opens the stone
// feature, and lets the developer's insta-spin pick its stones (the first cell it may; the re-spin
// around the stones is evaluated and paid) and play on until a win has been paid. The machine
// cashes out back to the lobby and stores its 112-byte record. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 270;

class QuilbrayE2ETest : public MachineE2ETest {
protected:
    QuilbrayE2ETest() : MachineE2ETest("Quil") {}
};

} // namespace

TEST_F(QuilbrayE2ETest, OpensFromTheLobbyPaysAWinPlaysTheStonesAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    Screenshot("quilbray-lobby.png");
    ASSERT_TRUE(visit_.OpenMachine(863.0f + 74.0f / 2, 196.0f + 195.0f / 2, GameId)) << Log();
    Screenshot("quilbray-insert-money.png");

    // $50 at one cent: 5,000 credits for the insta-spin's maximum bets. Key 2 stops reel 5 on the
    // special and B bets the maximum and spins it: the stone feature opens and waits for a pick,
    // which the insta-spin, switched on then, makes itself (the first cell it may).
    visit_.InsertMoney("50");
    visit_.Keys("2 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: Quilbray stone feature opened", 30000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Quilbray stones laid on symbol ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Quilbray re-spin evaluated, won ", 30000)) << Log();
    // The insta-spin plays on until a win has been counted up and paid.
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 120000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Quilbray stone feature opened", "Dev Mode: Quilbray re-spin evaluated"},
                              {"Dev Mode: Quilbray bonus opened", "Dev Mode: Quilbray bonus paid "}}))
        << Log();
    Pause(1500);
    Screenshot("quilbray-after-stones.png");
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("quilbray-lobby.png", reels), Colour("quilbray-after-stones.png", reels), 8));

    // A credit meter past the hand-pay limit: the insta-spin lifts the insertion cap for $600 more,
    // and the spin that ends after the insta-spin went off ends in a hand pay, which the cash-out
    // gets past.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("i");
    Pause(600);
    visit_.InsertMoney("600");
    visit_.Keys("m");
    Pause(3000);
    // The last spin may open the stones or the bonus instead (about one spin in ten); the insta-spin
    // then plays them out, and the spin that ends after it goes off again ends in the hand pay.
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Quilbray stone feature opened", "Dev Mode: Quilbray re-spin evaluated"},
                              {"Dev Mode: Quilbray bonus opened", "Dev Mode: Quilbray bonus paid "}}))
        << Log();
    if (!WaitForLog("Dev Mode: hand pay of ", 8000)) visit_.Keys("space");
    ASSERT_TRUE(WaitForLog("Dev Mode: hand pay of ", 30000)) << Log();
    Screenshot("quilbray-hand-pay.png");
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("quilbray-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played, with the spins in it.
    int spins = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 112u);
        if (stats.size() >= 4) spins += static_cast<int>(stats[0] | stats[1] << 8 | stats[2] << 16 | stats[3] << 24);
    }
    EXPECT_GE(spins, 1);
}

#endif
