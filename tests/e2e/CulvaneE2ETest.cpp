// Culvane on the machines' tour, opened from its place in the lobby's centre view. Developer outcome
// 2 (key 1, then B: a Scatter in row 1 of every reel) starts the freeze re-spins; the developer's
// insta-spin then plays the re-spins, the ten free spins they start and the award screen at once
// and pays them. The machine cashes out back to the lobby and stores its 112-byte record with the
// free-spin round in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 277;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Culvane free spins: 10", "Dev Mode: Culvane free spins paid "};

} // namespace

TEST_F(MachineTour, Culvane) {
    ASSERT_TRUE(visit_.OpenMachine(433.0f + 77.0f / 2, 422.0f + 209.0f / 2, GameId)) << Log();
    Screenshot("culvane-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");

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
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("culvane-insert-money.png", reels), Colour("culvane-frozen.png", reels), 4));

    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record holds the free-spin round.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "free-spin rounds";
}

#endif
