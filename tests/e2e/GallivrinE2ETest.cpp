// Gallivrin on the machines' tour, opened from its place in the lobby's centre view. The visit
// inserts $50 and spins developer outcome 3 (key 2, then B: the Mystery on reel 5); the developer's
// insta-spin goes on while the win shows, before the huff-and-puff bonus opens, so the bonus is
// played at once and paid (also a win of 0). The machine cashes out back to the lobby and stores its
// 136-byte record with the huff-and-puff round at offset 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 276;
const MachineVisit::BonusLog HuffAndPuff{"Dev Mode: Gallivrin huff and puff opened",
                                         "Dev Mode: Gallivrin huff and puff paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Gallivrin free spins triggered", "Dev Mode: Gallivrin free spins paid "};

} // namespace

TEST_F(MachineTour, Gallivrin) {
    ASSERT_TRUE(visit_.OpenMachine(348.0f + 88.0f / 2, 422.0f + 212.0f / 2, GameId)) << Log();
    Screenshot("gallivrin-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    bool landed = false;
    for (int attempt = 0; attempt < 6 && !landed; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: reels stopped at ");
        visit_.Keys("2 b");
        landed = WaitForLog("Dev Mode: reels stopped at ", 20000, before + 1);
        if (!landed) Pause(2500);
    }
    ASSERT_TRUE(landed) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[4], 27) << "the Mystery's stop on reel 5";
    // The spin's win shows and its trigger for three seconds: the insta-spin is on before the
    // bonus opens.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(HuffAndPuff.opened, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(HuffAndPuff.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({HuffAndPuff, FreeSpins})) << Log();
    Screenshot("gallivrin-revealed.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 136-byte record holds at least the one huff-and-puff round at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 112), 1u) << "huff-and-puff rounds";
}

#endif
