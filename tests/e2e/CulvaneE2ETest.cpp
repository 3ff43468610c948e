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

namespace CulvaneE2ETest {

constexpr int GameId = 277;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Culvane free spins: 10", "Dev Mode: Culvane free spins paid "};
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* Stopped = "Dev Mode: reels stopped at ";

TEST_F(MachineTour, Culvane) {
    ASSERT_TRUE(visit_.OpenMachine(433.0f + 77.0f / 2, 422.0f + 209.0f / 2, GameId)) << Log();
    Screenshot("culvane-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B): the re-spins begin.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: Culvane re-spins started")) << Log();
    EXPECT_EQ(visit_.LastLine(Stopped), "Dev Mode: reels stopped at 0 0 0 0 0");
    // The frozen Scatters show.
    PauseGameTime(1200);
    Screenshot("culvane-frozen.png");

    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    // The frozen reels were not the insert-money screen (read while the insta-spin plays on): their
    // bottom row, below where an achievement's pop-up (one a machine visited before may still be
    // showing) lies and above the meters.
    const ScreenImage::Area reels{150, 320, 700, 130};
    EXPECT_FALSE(ScreenImage::Near(Colour("culvane-insert-money.png", reels), Colour("culvane-frozen.png", reels), 4));
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();

    // Any win re-spins the reels, and the insta-spin may have gone off in such a round, which then
    // plays on at the machine's own pace: the collect key (Z) takes each of its wins at once, until
    // the machine waits for the next spin and takes the cash-out.
    auto ready = [&] {
        const std::string log = Log();
        const size_t at = log.rfind(Ready);
        const size_t stopped = log.rfind(Stopped);
        return at != std::string::npos && (stopped == std::string::npos || at > stopped);
    };
    for (int i = 0; i < 60 && !ready(); ++i) {
        const size_t before = visit_.Count(Ready);
        visit_.Keys("z");
        WaitForLog(Ready, 500, before + 1);
    }
    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record holds the free-spin round.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "free-spin rounds";
}

} // namespace CulvaneE2ETest

#endif
