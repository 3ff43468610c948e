// The Frellisk machine in the real program, opened from its place in the lobby's centre view. With
// the developer marker the test inserts money and lets the developer's insta-spin play until a win
// is paid; the hearts, a note-matching bonus and free spins that open meanwhile end paid too (the
// hearts come about once in 37 spins, more than the money lasts at the insta-spin's maximum bets
// on some runs, so the test does not wait for them). The machine cashes out back to the lobby and
// stores its 136-byte record. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 279;

const MachineVisit::BonusLog Hearts{"Dev Mode: Frellisk heart bonus started", "Dev Mode: Frellisk heart bonus paid"};
const MachineVisit::BonusLog Bonus{"Dev Mode: Frellisk bonus opened", "Dev Mode: Frellisk bonus ended"};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Frellisk free spins started", "Dev Mode: Frellisk saved bonus paid "};

class FrelliskE2ETest : public MachineE2ETest {
protected:
    FrelliskE2ETest() : MachineE2ETest("Frel") {}
};

} // namespace

TEST_F(FrelliskE2ETest, OpensFromTheLobbyPaysAWinAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenMachine(595.0f + 84.0f / 2, 422.0f + 212.0f / 2, GameId)) << Log();
    Screenshot("frellisk-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Hearts, Bonus, FreeSpins})) << Log();
    Screenshot("frellisk-after-insta-spin.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("frellisk-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 136-byte record in the world it played.
    std::vector<uint8_t> stats = ReadStats(GameId, true);
    if (stats.empty()) stats = ReadStats(GameId, false);
    ASSERT_EQ(stats.size(), 136u);
    const uint32_t spins = static_cast<uint32_t>(stats[0]) | static_cast<uint32_t>(stats[1]) << 8 |
                           static_cast<uint32_t>(stats[2]) << 16 | static_cast<uint32_t>(stats[3]) << 24;
    EXPECT_GE(spins, 1u);
}

#endif
