// The Trevasque machine in the real program, opened from its place in the lobby's right view: the
// player's prize-vault record has opened the machine's place. With the developer marker the test
// inserts money and spins at the maximum bet until a win is paid; then it spins
// developer outcome 2 (key 1, then B: five Bonus symbols on the middle line), waits for the board
// bonus and switches the insta-spin on, which plays the bonus by itself and pays it. The machine
// cashes out back to the lobby and stores its 112-byte record with the bonus in it. Screenshots go
// to test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int TrevasqueId = 266;
const MachineVisit::BonusLog Board{"Dev Mode: Trevasque board bonus started", "Dev Mode: Trevasque board bonus paid "};

class TrevasqueE2ETest : public MachineE2ETest {
protected:
    TrevasqueE2ETest() : MachineE2ETest("Trev") {}

    void SetUp() override {
        MachineE2ETest::SetUp();
        if (HasFatalFailure()) return;
        // The prize vault has opened the second of its four machines, Trevasque.
        PrizeVaultSaveRecord vault;
        vault.fresh = false;
        vault.unlockFlags[1] = true;
        ASSERT_TRUE(WriteStats(GameIdPrizeVault, false, vault.ToBytes()));
    }
};

} // namespace

TEST_F(TrevasqueE2ETest, OpensFromTheLobbyPaysAWinPlaysTheBoardBonusAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    // The right view holds Trevasque's place.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("trevasque-lobby-right.png");
    ASSERT_TRUE(visit_.OpenMachine(840.0f + 82.0f / 2, 413.0f + 216.0f / 2, TrevasqueId)) << Log();
    Screenshot("trevasque-insert-money.png");

    // $50 at one cent: 5,000 credits. Maximum-bet spins until one wins and its win is counted up.
    // (The insta-spin at the maximum bet would soon win the hand-pay amount with the board bonus
    // coming every few dozen spins.) A spin that opens the board bonus has it played by the
    // insta-spin and paid.
    visit_.InsertMoney("50");
    bool won = false;
    for (int spin = 0; spin < 20 && !won; ++spin) {
        const size_t paidBefore = visit_.Count("Dev Mode: win counted up, paid ");
        const size_t openedBefore = visit_.Count(Board.opened);
        visit_.Keys("m");
        won = WaitForLog("Dev Mode: win counted up, paid ", 9000, paidBefore + 1);
        if (visit_.Count(Board.opened) > openedBefore) {
            const size_t paidBoards = visit_.Count(Board.paid);
            ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
            ASSERT_TRUE(WaitForLog(Board.paid, 60000, paidBoards + 1)) << Log();
            ASSERT_TRUE(visit_.StopInstaSpin({Board})) << Log();
            won = true;
        }
    }
    ASSERT_TRUE(won) << Log();
    Pause(2600); // past the engine's look for a feature
    Screenshot("trevasque-win.png");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the board bonus opens.
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        const size_t before = visit_.Count(Board.opened);
        visit_.Keys("1 b");
        started = WaitForLog(Board.opened, 20000, before + 1);
        if (!started) Pause(2500);
    }
    ASSERT_TRUE(started) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[1], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[3], 4);
    EXPECT_EQ(stops[4], 0);
    Pause(2000);
    Screenshot("trevasque-board.png");
    const size_t paidBoards = visit_.Count(Board.paid);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Board.paid, 60000, paidBoards + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Board})) << Log();
    Pause(1500);
    Screenshot("trevasque-after-bonus.png");
    // The board, not the reels, showed in the bonus.
    const ScreenImage::Area board{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("trevasque-win.png", board), Colour("trevasque-board.png", board), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("trevasque-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played, with the bonus in it.
    int bonuses = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(TrevasqueId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 112u);
        if (stats.size() >= 92)
            bonuses += static_cast<int>(stats[88] | stats[89] << 8 | stats[90] << 16 | stats[91] << 24);
    }
    EXPECT_GE(bonuses, 1);
}

#endif
