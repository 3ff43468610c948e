// Nimbrecht on the machines' tour, opened from its place in the lobby's centre view, its random seed
// fixed. The visit inserts $50 and lets the developer's insta-spin play from straight after the machine
// loads, drawn from the fixed seed, until a win is paid and a Special reveal has been paid (the reveal
// starts at once on any Special in view and ends at once in the insta-spin); the respins and free spins
// that open meanwhile end paid too. The machine cashes out back to the lobby and stores its 112-byte
// record. A screenshot goes to test-artifacts.
#include "e2e/MachineTour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace NimbrechtE2ETest {

constexpr int GameId = 269;
// The seed whose insta-spins at the maximum bet bring a Special reveal by the fourteenth spin.
constexpr uint32_t Seed = 1;
const MachineVisit::BonusLog Reveal{"Dev Mode: Nimbrecht reveal started", "Dev Mode: Nimbrecht reveal paid"};
const MachineVisit::BonusLog Respins{"Dev Mode: Nimbrecht respins started", "Dev Mode: Nimbrecht respins paid"};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Nimbrecht free spins: ", "Dev Mode: Nimbrecht free spins paid "};

TEST_F(MachineTour, Nimbrecht) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenMachine(145.0f + 81.0f / 2, 404.0f + 202.0f / 2, GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog(Reveal.paid, 60000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({Reveal, Respins, FreeSpins})) << Log();
    Screenshot("nimbrecht-after-reveal.png");
    EXPECT_GE(visit_.Count("Dev Mode: Nimbrecht Specials revealed as symbol "), 1u);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The machine stored its 112-byte record in the world it played.
    EXPECT_FALSE(PlayedRecord(GameId, 112).empty());
}

} // namespace NimbrechtE2ETest

#endif
