// The Dunmorrow machine in the real program, opened from its place in the lobby's right view. With
// the developer marker the test inserts money and lets the developer's insta-spin play at the
// maximum bet until a win is paid and the free spins (the bonus symbol in view on all three reels)
// have been played and paid; then the machine cashes out back to the lobby and stores its 112-byte
// record with the round in it. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int DunmorrowId = 285;
const MachineVisit::BonusLog Round{"Dev Mode: Dunmorrow free spins started", "Dev Mode: Dunmorrow free spins paid "};

class DunmorrowE2ETest : public MachineE2ETest {
protected:
    DunmorrowE2ETest() : MachineE2ETest("Dunm") {}
};

} // namespace

TEST_F(DunmorrowE2ETest, OpensFromTheLobbyPaysAWinAndItsFreeSpinsAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2); // the right view
    Pause(2500);
    ASSERT_TRUE(visit_.OpenMachine(681.0f + 89.0f / 2, 389.0f + 208.0f / 2, DunmorrowId)) << Log();
    Screenshot("dunmorrow-insert-money.png");

    // $100 at one cent: 10,000 credits (the insertion cap). The insta-spin plays from the first
    // maximum bet (45 credits) until a win has been counted up and the free spins (about one spin
    // in 150) have been paid.
    visit_.InsertMoney("100");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog(Round.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Round})) << Log();
    Pause(1500);
    Screenshot("dunmorrow-after-round.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("dunmorrow-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The record of the world the player played in holds the rounds played.
    uint32_t rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> record = ReadStats(DunmorrowId, dream);
        if (record.empty()) continue;
        ASSERT_EQ(record.size(), 112u);
        const uint32_t worldRounds =
            record[88] | record[89] << 8 | record[90] << 16 | static_cast<uint32_t>(record[91]) << 24;
        rounds += worldRounds;
    }
    EXPECT_GE(rounds, 1u);
}

#endif
