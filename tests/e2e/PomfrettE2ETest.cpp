// Pomfrett on the machines' tour, opened from its place in the lobby's centre view. Developer
// outcome 2 (key 1, then B: three bonus symbols on reels 1-3) opens the sheepdog pick'em; the
// insta-spin then plays the rest of the pick'em at once and pays it. The machine cashes out back to
// the lobby and stores its 136-byte record with the pick'em round in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PomfrettE2ETest {

constexpr int GameId = 275;
const MachineVisit::BonusLog Pickem{"Dev Mode: Pomfrett pick'em opened", "Dev Mode: Pomfrett pick'em paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Pomfrett free spins triggered", "Dev Mode: Pomfrett free spins paid "};

TEST_F(MachineTour, Pomfrett) {
    ASSERT_TRUE(visit_.OpenMachine(798.0f + 81.0f / 2, 404.0f + 202.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the pick'em opens.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Pickem.opened, 4)) << Log();
    // The hillside shows, its directions faded in.
    PauseGameTime(800);
    Screenshot("pomfrett-pickem.png");

    // The insta-spin plays the rest of the pick'em at once and pays it.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Pickem.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Pickem, FreeSpins})) << Log();
    Screenshot("pomfrett-after-pickem.png");
    // The hillside, not the reels, showed during the pick'em.
    const ScreenImage::Area field{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("pomfrett-pickem.png", field), Colour("pomfrett-after-pickem.png", field), 8));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 136-byte record holds at least the one pick'em round, at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 112), 1u) << "pick'em rounds";
}

} // namespace PomfrettE2ETest

#endif
