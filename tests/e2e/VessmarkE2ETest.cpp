// The Vessmark machine in the real program, opened from the lobby's downloads pop-up (its data
// file is in the staged game root). With the developer marker the test inserts money and spins
// developer outcome 2 (key 1, then B): the stops 6, 0, 6, 4, 6 pay lion x3 on line 3 and put the
// free-spin symbol on reels 1, 3 and 5. The door comes down, the free spins are played in the
// developer's insta-spin and paid, and the machine cashes out back to the lobby; every cent bet
// and won is in its 112-byte record, with the free-spin round, and the balances agree with it.
// Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 103;

class VessmarkE2ETest : public MachineE2ETest {
protected:
    VessmarkE2ETest() : MachineE2ETest("Vess") {}
};

} // namespace

TEST_F(VessmarkE2ETest, OpensFromTheDownloadsPaysOutcomeTwoPlaysTheFreeSpinsAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Vessmark", GameId)) << Log();
    Screenshot("vessmark-insert-money.png");
    // $50 at one cent: 5,000 credits, enough for maximum bets in the insta-spin.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it.
    bool opened = false;
    for (int attempt = 0; attempt < 6 && !opened; ++attempt) {
        visit_.Keys("1 b");
        opened = WaitForLog("Dev Mode: Vessmark free spins opened", 15000);
        if (!opened) Pause(2000);
    }
    ASSERT_TRUE(opened) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 6);
    EXPECT_EQ(stops[1], 0);
    EXPECT_EQ(stops[2], 6);
    EXPECT_EQ(stops[3], 4);
    EXPECT_EQ(stops[4], 6);
    Pause(2500); // the door is down
    Screenshot("vessmark-door.png");

    // The free spins in the insta-spin, paid; then the insta-spin off and everything settled.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vessmark free spins paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Vessmark free spins opened", "Dev Mode: Vessmark free spins paid "}}))
        << Log();
    Screenshot("vessmark-after-free-spins.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("vessmark-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // Every cent bet and won is in the record of the world played, and the balances agree; each
    // free-spin round that opened was played and recorded once.
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(GameId, playedDream);
    ASSERT_EQ(stats.size(), 112u);
    const int64_t bet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    EXPECT_GE(LittleEndian::Get32(stats, 0), 1u);
    EXPECT_EQ(dream + real, 2 * StartCents - bet + won);
    const size_t rounds = visit_.Count("Dev Mode: Vessmark free spins opened");
    EXPECT_GE(rounds, 1u);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), rounds);
    EXPECT_EQ(visit_.Count("Dev Mode: Vessmark free spins paid "), rounds);
    // Outcome 2's own spin paid lion x3 on line 3 at the maximum bet: 10 x 5 credits.
    EXPECT_GE(won, 50);
}

#endif
