// The Quarrowen machine in the real program, opened from the lobby's left view with a click on its
// place. With the developer marker the test inserts money, spins developer outcome 2 (key 1, then
// B: a Bonus symbol on reels 1, 3 and 5), waits for the boat bonus screen and switches the
// developer's insta-spin on, which plays the rest of the bonus at once and pays it; the insta-spins
// go on until a win is paid. The machine cashes out back to the lobby and stores its 136-byte record
// with the boat bonus in it. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 268;

class QuarrowenE2ETest : public MachineE2ETest {
protected:
    QuarrowenE2ETest() : MachineE2ETest("Quar") {}
};

} // namespace

TEST_F(QuarrowenE2ETest, OpensFromTheLobbyPlaysTheBoatBonusPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();

    // The left view holds Quarrowen's place.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    MachineVisit::Pause(2500);
    Screenshot("quarrowen-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(432.0f + 87.0f / 2, 389.0f + 223.0f / 2, GameId)) << Log();
    Screenshot("quarrowen-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Quarrowen boat bonus opened");
        visit_.Keys("1 b");
        opened = WaitForLog("Dev Mode: Quarrowen boat bonus opened", 20000, before + 1);
        if (!opened) MachineVisit::Pause(2500);
    }
    ASSERT_TRUE(opened) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[3], 4);
    EXPECT_EQ(stops[4], 0);
    MachineVisit::Pause(1500);
    Screenshot("quarrowen-boat-bonus.png");

    // The insta-spin plays the rest of the bonus at once and pays it; the insta-spins go on and pay.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Quarrowen boat bonus paid ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Quarrowen boat bonus opened", "Dev Mode: Quarrowen boat bonus paid "},
                                      {"Dev Mode: Quarrowen free spins: ", "Dev Mode: Quarrowen free spins paid "}}))
        << Log();
    Screenshot("quarrowen-after-bonus.png");
    // The bonus screen, not the reels, showed during the bonus.
    const ScreenImage::Area sea{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("quarrowen-boat-bonus.png", sea), Colour("quarrowen-after-bonus.png", sea), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("quarrowen-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 136-byte record in the world it played, with the boat bonus in it.
    int rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 136u);
        if (stats.size() >= 116)
            rounds += static_cast<int>(stats[112] | stats[113] << 8 | stats[114] << 16 | stats[115] << 24);
    }
    EXPECT_GE(rounds, 1);
}

#endif
