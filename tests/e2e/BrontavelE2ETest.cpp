// The Brontavel machine in the real program, opened from the lobby's downloads pop-up (its data
// file in the staged root makes it an installed download). With the developer marker the test
// inserts $10 (a new player plays the Dream World), spins developer outcome 2 at the maximum bet
// (B alone: stops 0, 0, 0, 4, 0, which pay 482 credits a line credit, 2,410 at 5 on 25 lines),
// waits for the win to be paid and cashes out back to the lobby; the balances and the 168-byte
// statistics record then tell the same story. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 144;
constexpr int64_t Bet = 125;  // 5 a line on 25 lines, one-cent credits
constexpr int64_t Win = 2410; // outcome 2 at 5 a line, worked by hand in the unit tests

class BrontavelE2ETest : public MachineE2ETest {
protected:
    BrontavelE2ETest() : MachineE2ETest("Bron") {}
};

} // namespace

TEST_F(BrontavelE2ETest, OpensFromTheDownloadsPaysOutcomeTwoAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Brontavel", GameId)) << Log();
    Screenshot("brontavel-insert-money.png");

    visit_.InsertMoney("10");
    visit_.Keys("b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at ", 30000)) << Log();
    MachineVisit::Pause(500);
    Screenshot("brontavel-outcome-2.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(Win) + " credits, credit meter " +
                               std::to_string(1000 - Bet + Win),
                           40000))
        << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("brontavel-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    EXPECT_EQ(dream + real, 2 * StartCents - Bet + Win);
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(GameId, playedDream);
    ASSERT_EQ(stats.size(), 168u);
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u);                          // spins
    EXPECT_EQ(LittleEndian::Get64(stats, 16), static_cast<uint64_t>(Bet)); // cents bet
    EXPECT_EQ(LittleEndian::Get64(stats, 24), static_cast<uint64_t>(Win)); // cents won
    EXPECT_EQ(stats[112], 0) << "no map was started";
}

#endif
