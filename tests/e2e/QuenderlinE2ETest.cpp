// Quenderlin on the machines' tour, opened from its place in the lobby's centre view. Developer
// outcome 2 (key 1, then B: three bonus symbols on reels 1-3) starts the plane bonus; once the plane
// pick shows, the insta-spin plays the rest of the bonus at once and pays it. The machine cashes out
// back to the lobby and stores its 112-byte record with the plane bonus in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace QuenderlinE2ETest {

constexpr int GameId = 274;
constexpr const char* BonusStarted = "Dev Mode: Quenderlin bonus started";
const MachineVisit::BonusLog PlaneBonus{"Dev Mode: Quenderlin bonus opened", "Dev Mode: Quenderlin bonus paid "};
const MachineVisit::BonusLog FreeFall{"Dev Mode: Quenderlin free fall opened", "Dev Mode: Quenderlin free fall ended"};

TEST_F(MachineTour, Quenderlin) {
    ASSERT_TRUE(visit_.OpenMachine(871.0f + 85.0f / 2, 405.0f + 201.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the plane pick shows.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", BonusStarted, 4)) << Log();
    // The hangar shows before the screenshot.
    PauseGameTime(800);
    Screenshot("quenderlin-plane-pick.png");

    // The insta-spin plays the rest of the bonus at once and pays it.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(PlaneBonus.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({PlaneBonus, FreeFall})) << Log();
    Screenshot("quenderlin-after-bonus.png");
    // The hangar, not the reels, showed during the pick.
    const ScreenImage::Area field{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("quenderlin-plane-pick.png", field), Colour("quenderlin-after-bonus.png", field), 8));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record holds at least the one plane bonus, at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "plane bonuses";
}

} // namespace QuenderlinE2ETest

#endif
