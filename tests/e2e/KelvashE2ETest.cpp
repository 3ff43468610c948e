// The Kelvash machine in the real program, opened from the lobby's downloads pop-up on the stand-in
// assets of the shared staged game root (its data file makes the lobby count it as installed). With
// the developer marker the test inserts money (a new player plays the Dream World) and spins
// developer outcome 5 (key 4, then B) at the maximum bet, which pays a win worked out by hand; then
// the machine cashes out back to the lobby, and the player's balance and the machine's 112-byte
// record hold the spin. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 132;

uint64_t Little(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<size_t>(i)];
    return value;
}

class KelvashE2ETest : public MachineE2ETest {
protected:
    KelvashE2ETest() : MachineE2ETest("Kelv") {}
};

} // namespace

TEST_F(KelvashE2ETest, OpensFromTheDownloadsPaysADeveloperOutcomeAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Kelvash", GameId)) << Log();
    Screenshot("kelvash-insert-money.png");

    // $10 at one cent: 1,000 credits. Key 4 is outcome 5, B spins it at the maximum bet (5 on 20
    // lines, 100 credits). Stops 3 3 3 4 4 show rows 5 5 5 7 7 / 7 7 7 0 0 / 0 0 0 6 7:
    // three rhinos on line 1 (10), three lions on line 2 (25), three binoculars on line 3 (10) and
    // two lions on lines 6 and 10 (5 each): 55 a credit, 275 credits.
    visit_.InsertMoney("10");
    visit_.Keys("4 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 3 3 4 4", 30000)) << Log();
    MachineVisit::Pause(300);
    Screenshot("kelvash-outcome-5.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid 275 credits, credit meter 1175", 30000)) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("kelvash-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    int64_t dream = 0;
    int64_t real = 0;
    ReadBalances(dream, real);
    EXPECT_EQ(dream, StartCents - 100 + 275);
    EXPECT_EQ(real, StartCents);
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    ASSERT_EQ(stats.size(), 112u);
    EXPECT_EQ(Little(stats, 0, 4), 1u) << "one spin";
    EXPECT_EQ(Little(stats, 72, 8), 275u) << "credits won";
    EXPECT_EQ(Little(stats, 88, 4), 0u) << "no free-spin round";
}

#endif
