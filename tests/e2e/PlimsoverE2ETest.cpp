// The Plimsover machine in the real program, opened from its place in the lobby's left view: the
// player's prize-vault record has opened the machine's place (lock 3). With the developer marker
// the test inserts money and spins developer outcome 2 (key 1, then B: row-0 stops 0, 0, 0, TB TB TB
// across the middle in the Real World, 15 a coin, 150 at the maximum bet), which is paid; then the insta-spin plays
// until the bonus symbol in the centre of reel 3 has started the free spins and they are paid. The
// machine cashes out back to the lobby and stores its 112-byte record with the round in it.
// Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int PlimsoverId = 282;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Plimsover free spins opened", "Dev Mode: Plimsover free spins paid "};

class PlimsoverE2ETest : public MachineE2ETest {
protected:
    PlimsoverE2ETest() : MachineE2ETest("Plim") {}

    void SetUp() override {
        MachineE2ETest::SetUp();
        if (HasFatalFailure()) return;
        // The prize vault has opened the fourth of its machines, Plimsover.
        PrizeVaultSaveRecord vault;
        vault.fresh = false;
        vault.unlockFlags[3] = true;
        ASSERT_TRUE(WriteStats(GameIdPrizeVault, false, vault.ToBytes()));
    }
};

} // namespace

TEST_F(PlimsoverE2ETest, OpensFromTheLobbyPaysAWinPlaysFreeSpinsAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    // The left view holds Plimsover's place; the vault record has opened it.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("plimsover-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(102.0f + 82.0f / 2, 413.0f + 216.0f / 2, PlimsoverId)) << Log();
    Screenshot("plimsover-insert-money.png");

    // $50 at one cent: 5,000 credits. Key 1 is outcome 2: every reel at row-0 stop 0 (the log
    // names the entry in row 1, one further on).
    visit_.InsertMoney("50");
    const size_t paidBefore = visit_.Count("Dev Mode: win counted up, paid ");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 1 1 1", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000, paidBefore + 1)) << Log();
    // Real World: 150 credits; Dream World, whose stop 2 is a wild on every reel: W W W on the top
    // line 80, TB TB TB on lines 1, 6 and 9, 15 each: 1,250 credits.
    const std::string paid = visit_.LastLine("Dev Mode: win counted up, paid ");
    EXPECT_TRUE(paid.find("paid 150 credits") != std::string::npos ||
                paid.find("paid 1250 credits") != std::string::npos)
        << paid;
    Screenshot("plimsover-win.png");

    // The insta-spin plays on until the free spins have come and been paid.
    const size_t roundsPaid = visit_.Count(FreeSpins.paid);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 60000, roundsPaid + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Pause(1500);
    Screenshot("plimsover-after-free-spins.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("plimsover-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The 112-byte record of the world played (the new player's setting) holds the rounds played.
    uint32_t rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> record = ReadStats(PlimsoverId, dream);
        if (record.empty()) continue;
        EXPECT_EQ(record.size(), 112u);
        if (record.size() >= 92)
            rounds += record[88] | record[89] << 8 | record[90] << 16 | static_cast<uint32_t>(record[91]) << 24;
    }
    EXPECT_GE(rounds, 1u);
}

#endif
