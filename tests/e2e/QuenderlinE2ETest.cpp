// The Quenderlin machine in the real program, opened from the lobby's centre view with a click on its
// place. With the developer marker the test inserts money (a new player plays the Dream World),
// spins developer outcome 2 (key 1, then B: three bonus symbols on reels 1-3) and switches the
// developer's insta-spin on once the plane pick is open, so the rest of the plane bonus plays at
// once and pays; the insta-spins go on paying; then the machine cashes out back to the lobby.
// Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 274;

class QuenderlinE2ETest : public MachineE2ETest {
protected:
    QuenderlinE2ETest() : MachineE2ETest("Quen") {}
};

} // namespace

TEST_F(QuenderlinE2ETest, OpensFromTheLobbyFliesThePlaneBonusPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    Screenshot("quenderlin-lobby.png");
    ASSERT_TRUE(visit_.OpenMachine(871.0f + 85.0f / 2, 405.0f + 201.0f / 2, GameId)) << Log();
    Screenshot("quenderlin-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    bool started = false;
    for (int attempt = 0; attempt < 4 && !started; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Quenderlin bonus started");
        visit_.Keys("1 b");
        started = WaitForLog("Dev Mode: Quenderlin bonus started", 20000, before + 1);
        if (!started) MachineVisit::Pause(2500);
    }
    ASSERT_TRUE(started) << Log();
    MachineVisit::Pause(800);
    Screenshot("quenderlin-plane-pick.png");

    // The insta-spin plays the rest of the bonus at once and pays it; the insta-spins go on and pay.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Quenderlin bonus paid ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Quenderlin bonus opened", "Dev Mode: Quenderlin bonus paid "},
                              {"Dev Mode: Quenderlin free fall opened", "Dev Mode: Quenderlin free fall ended"}}))
        << Log();
    Screenshot("quenderlin-after-bonus.png");
    // The hangar, not the reels, showed during the pick.
    const ScreenImage::Area field{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("quenderlin-plane-pick.png", field), Colour("quenderlin-after-bonus.png", field), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("quenderlin-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record with at least the one plane bonus at 88.
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    ASSERT_EQ(stats.size(), 112u);
    const uint32_t rounds = static_cast<uint32_t>(stats[88]) | static_cast<uint32_t>(stats[89]) << 8 |
                            static_cast<uint32_t>(stats[90]) << 16 | static_cast<uint32_t>(stats[91]) << 24;
    EXPECT_GE(rounds, 1u);
}

#endif
