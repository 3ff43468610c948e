// The Pomfrett machine in the real program, opened from the lobby's centre view with a click on its
// place. With the developer marker the test inserts money (a new player plays the Dream World),
// spins developer outcome 2 (key 1, then B: three bonus symbols on reels 1-3) and switches the
// developer's insta-spin on once the sheepdog pick'em is open, so the rest of the pick'em plays at
// once and pays; the insta-spins go on paying; then the machine cashes out back to the lobby.
// Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 275;

class PomfrettE2ETest : public MachineE2ETest {
protected:
    PomfrettE2ETest() : MachineE2ETest("Pomf") {}
};

} // namespace

TEST_F(PomfrettE2ETest, OpensFromTheLobbyPlaysThePickemPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    Screenshot("pomfrett-lobby.png");
    ASSERT_TRUE(visit_.OpenMachine(798.0f + 81.0f / 2, 404.0f + 202.0f / 2, GameId)) << Log();
    Screenshot("pomfrett-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Pomfrett pick'em opened");
        visit_.Keys("1 b");
        opened = WaitForLog("Dev Mode: Pomfrett pick'em opened", 20000, before + 1);
        if (!opened) MachineVisit::Pause(2500);
    }
    ASSERT_TRUE(opened) << Log();
    MachineVisit::Pause(800);
    Screenshot("pomfrett-pickem.png");

    // The insta-spin plays the rest of the pick'em at once and pays it; the insta-spins go on and pay.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Pomfrett pick'em paid ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Pomfrett pick'em opened", "Dev Mode: Pomfrett pick'em paid "},
                              {"Dev Mode: Pomfrett free spins triggered", "Dev Mode: Pomfrett free spins paid "}}))
        << Log();
    Screenshot("pomfrett-after-pickem.png");
    // The hillside, not the reels, showed during the pick'em.
    const ScreenImage::Area field{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("pomfrett-pickem.png", field), Colour("pomfrett-after-pickem.png", field), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("pomfrett-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 136-byte record with at least the one pick'em round at 112.
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    ASSERT_EQ(stats.size(), 136u);
    const uint32_t pickemRounds = static_cast<uint32_t>(stats[112]) | static_cast<uint32_t>(stats[113]) << 8 |
                                  static_cast<uint32_t>(stats[114]) << 16 | static_cast<uint32_t>(stats[115]) << 24;
    EXPECT_GE(pickemRounds, 1u);
}

#endif
