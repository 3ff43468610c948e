// The Gallivrin machine in the real program, opened from the lobby's centre view with a click on its
// place. With the developer marker the test inserts money, spins developer outcome 3 (key 2, then
// B: the Mystery on reel 5) and watches the huff-and-puff bonus open and pay on its own screen; then
// the developer's insta-spin plays on from a maximum bet until a win is counted up and paid, and
// the machine cashes out back to the lobby. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 276;

class GallivrinE2ETest : public MachineE2ETest {
protected:
    GallivrinE2ETest() : MachineE2ETest("Gall") {}
};

} // namespace

TEST_F(GallivrinE2ETest, OpensFromTheLobbyPlaysTheHuffAndPuffPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenMachine(348.0f + 88.0f / 2, 422.0f + 212.0f / 2, GameId)) << Log();
    Screenshot("gallivrin-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Gallivrin huff and puff opened");
        visit_.Keys("2 b");
        opened = WaitForLog("Dev Mode: Gallivrin huff and puff opened", 20000, before + 1);
        if (!opened) MachineVisit::Pause(2500);
    }
    ASSERT_TRUE(opened) << Log();
    MachineVisit::Pause(1500);
    Screenshot("gallivrin-huff-and-puff.png");
    // The wolf blows three times; the revealed screen is evaluated and paid (also a win of 0).
    ASSERT_TRUE(WaitForLog("Dev Mode: Gallivrin huff and puff paid ", 40000)) << Log();
    MachineVisit::Pause(500);
    Screenshot("gallivrin-revealed.png");

    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // a maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Gallivrin huff and puff opened", "Dev Mode: Gallivrin huff and puff paid "},
                              {"Dev Mode: Gallivrin free spins triggered", "Dev Mode: Gallivrin free spins paid "}}))
        << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("gallivrin-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 136-byte record with at least the one huff-and-puff round at 112.
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    ASSERT_EQ(stats.size(), 136u);
    const uint32_t rounds = static_cast<uint32_t>(stats[112]) | static_cast<uint32_t>(stats[113]) << 8 |
                            static_cast<uint32_t>(stats[114]) << 16 | static_cast<uint32_t>(stats[115]) << 24;
    EXPECT_GE(rounds, 1u);
}

#endif
