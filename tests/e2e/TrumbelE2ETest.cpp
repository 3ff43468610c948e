// The Trumbel machine in the real program, opened from the lobby's left view with a click on its
// place. The player's statistics records already hold an army in both money worlds. With the
// developer marker the test inserts money (a new player plays the Dream World) and spins a fixed
// paying outcome (developer key 4, then B), waits for the win to be paid, then spins the outcome
// with three Bonus symbols (key 1, then B) in the developer's insta-spin, which plays the whole
// battle, and the machine cashes out back to the lobby. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 260;

// A 144-byte record of game 260 with 500 Mummies and 300 Skeletons in the army.
std::vector<uint8_t> ArmyRecord() {
    std::vector<uint8_t> record(144, 0);
    auto put64 = [&](size_t at, uint64_t v) {
        for (int i = 0; i < 8; ++i)
            record[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    put64(120, 500);
    put64(136, 300);
    return record;
}

class TrumbelE2ETest : public MachineE2ETest {
protected:
    TrumbelE2ETest() : MachineE2ETest("Trum") {}

    void SetUp() override {
        MachineE2ETest::SetUp();
        if (HasFatalFailure()) return;
        for (bool dream : {false, true})
            ASSERT_TRUE(WriteStats(GameId, dream, ArmyRecord()));
    }
};

} // namespace

TEST_F(TrumbelE2ETest, OpensFromTheLobbyPaysAWinFightsADreamWorldBattleAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();

    // The left view holds Trumbel's place.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("trumbel-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(403.0f + 65.0f / 2, 194.0f + 197.0f / 2, GameId)) << Log();

    // A new player plays the Dream World.
    Screenshot("trumbel-insert-money.png");

    // $10 at one cent: 1,000 credits. Key 4 is outcome 5: reels 1 to 4 on stop 13, four Isis on
    // the bottom line (125 a credit) whatever reel 5 shows, no Bonus on reels 1 and 3.
    visit_.InsertMoney("10");
    visit_.Keys("4 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 13 13 13 13 ", 30000)) << Log();
    Pause(600);
    Screenshot("trumbel-win.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    const std::string paid = visit_.LastLine("Dev Mode: win counted up, paid ");
    long long won = 0;
    ASSERT_EQ(std::sscanf(paid.c_str(), "Dev Mode: win counted up, paid %lld", &won), 1) << paid;
    EXPECT_GE(won, 125 * 5) << "four Isis at 5 credits a line";
    Pause(3000); // the recruited Mummies fly into their counter

    // Key 1 is outcome 2: stops 3, r, 3, r, 0 — a Bonus symbol on top of reels 1, 3 and 5 in the
    // Dream World — and the army from the record (with the recruits just won) starts the battle.
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle against ", 10000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle screen waits for the player", 30000)) << Log();
    Pause(800);
    Screenshot("trumbel-battle-screen.png");
    // A click starts the free spins; then the developer's insta-spin plays every round without
    // waiting (switched while the free spins run: the battle screen's input takes any key).
    visit_.Click(512, 600);
    Pause(500);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle round 1: ", 30000)) << Log();
    Screenshot("trumbel-battle.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle result ", 120000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel free spins paid ", 120000)) << Log();
    // The insta-spin off (a battle it started meanwhile plays to its end first).
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Trumbel battle against ", "Dev Mode: Trumbel free spins paid "}}))
        << Log();
    Pause(3000);
    Screenshot("trumbel-after-battle.png");
    // The machine's screen, not the lobby's, is what shows.
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("trumbel-lobby-left.png", reels), Colour("trumbel-win.png", reels), 8));

    // Cash out: back to the lobby.
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("trumbel-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 144-byte record, the army still in it.
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    EXPECT_EQ(stats.size(), 144u);
}

#endif
