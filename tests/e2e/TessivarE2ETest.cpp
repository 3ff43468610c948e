// Tessivar on the machines' tour, opened from its place in the lobby's centre view. Developer outcome
// 2 (key 1, then B: a Bonus symbol on reels 1, 3 and 5) starts the free spins: at once when the spin
// wins nothing of its own, after its win's count-up and splash when reels 2 and 4, which the outcome
// leaves to chance, make a win. The insta-spin then plays them at once and pays them. The machine
// cashes out back to the lobby and stores its 112-byte record with the free-spin round in it.
// Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TessivarE2ETest {

constexpr int GameId = 263;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Tessivar free spins: 10", "Dev Mode: Tessivar free spins paid "};

TEST_F(MachineTour, Tessivar) {
    ASSERT_TRUE(visit_.OpenMachine(87.0f + 74.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: three Bonus symbols
    // start the free spins, after the splash when the spin pays (a few seconds of the game's clock).
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened, 4)) << Log();
    PauseGameTime(1500);
    Screenshot("tessivar-free-spins.png");

    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("tessivar-after-free-spins.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record holds the free-spin round.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "free-spin rounds";
}

} // namespace TessivarE2ETest

#endif
