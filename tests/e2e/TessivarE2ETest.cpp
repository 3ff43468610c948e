// The Tessivar machine in the real program, opened from its place in the lobby's centre view. With
// the developer marker the test inserts money and lets the developer's insta-spin play at max bet
// until a win is paid and its symbols have splashed into the lab meter; then it spins developer outcome 2 (key
// 1, then B: a Bonus symbol on reels 1, 3 and 5), and the free spins it starts are played in the
// insta-spin. The machine cashes out back to the lobby and stores its 112-byte record with the
// free-spin round in it. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 263;

class TessivarE2ETest : public MachineE2ETest {
protected:
    TessivarE2ETest() : MachineE2ETest("Tess") {}
};

} // namespace

TEST_F(TessivarE2ETest, OpensFromTheLobbySplashesAWinPlaysFreeSpinsAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    Screenshot("tessivar-lobby.png");
    ASSERT_TRUE(visit_.OpenMachine(87.0f + 74.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();
    Screenshot("tessivar-insert-money.png");

    // $50 at one cent: 5,000 credits. The insta-spin (started with max bet) plays until a win has
    // been counted up and poured into the lab meter.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Tessivar splash, ", 30000)) << Log();
    Pause(300);
    Screenshot("tessivar-splash.png");
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: three Bonus symbols
    // start the free spins, at once or after the splash of the spin's own win.
    bool started = false;
    for (int attempt = 0; attempt < 10 && !started; ++attempt) {
        Pause(2500);
        visit_.Keys("1 b");
        started = WaitForLog("Dev Mode: Tessivar free spins: 10", 15000);
    }
    ASSERT_TRUE(started) << Log();
    Pause(1500);
    Screenshot("tessivar-free-spins.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Tessivar free spins paid ", 120000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    Pause(2500);
    Screenshot("tessivar-after-free-spins.png");
    // The machine's screen, not the lobby's, is what shows.
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("tessivar-lobby.png", reels), Colour("tessivar-splash.png", reels), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("tessivar-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played, with the free-spin round.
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
