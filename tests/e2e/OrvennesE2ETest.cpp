// The Orvennes machine in the real program, opened from its place in the lobby's right view: the
// player's prize-vault record has opened the machine's place (its third lock). With the developer
// marker the test inserts money and lets the developer's insta-spin play at the maximum bet until a
// win is paid and a free-spin round has started and paid its medal win; then the machine cashes out
// back to the lobby and stores its 112-byte record with the round in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int OrvennesId = 281;
const MachineVisit::BonusLog Round{"Dev Mode: Orvennes free spins started", "Dev Mode: Orvennes medal win paid "};

class OrvennesE2ETest : public MachineE2ETest {
protected:
    OrvennesE2ETest() : MachineE2ETest("Orve") {}

    void SetUp() override {
        MachineE2ETest::SetUp();
        if (HasFatalFailure()) return;
        // The prize vault has opened the third of its four machines, Orvennes.
        PrizeVaultSaveRecord vault;
        vault.fresh = false;
        vault.unlockFlags[2] = true;
        ASSERT_TRUE(WriteStats(GameIdPrizeVault, false, vault.ToBytes()));
    }
};

} // namespace

TEST_F(OrvennesE2ETest, OpensFromTheLobbyPaysAWinAndAFreeSpinRoundAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2); // the right view
    Pause(2500);
    ASSERT_TRUE(visit_.OpenMachine(840.0f + 82.0f / 2, 178.0f + 206.0f / 2, OrvennesId)) << Log();
    Screenshot("orvennes-insert-money.png");

    // $100 at one cent: 10,000 credits (the insertion cap). The insta-spin plays from the first
    // maximum bet (90 credits) until a win has been counted up and a round (the bonus symbol on the
    // third reel's middle row, one spin in 64) has been paid.
    visit_.InsertMoney("100");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog(Round.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Round})) << Log();
    Pause(1500);
    Screenshot("orvennes-after-round.png");
    // A round that ended after the insta-spin went off leaves its award screen waiting for a click
    // (keys do not close it); one click anywhere closes it and does nothing else.
    visit_.Click(512.0f, 384.0f);
    Pause(500);
    EXPECT_EQ(visit_.Count(Round.paid), visit_.Count("Dev Mode: Orvennes award screen, ")) << "one medal win a round";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("orvennes-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The record of the world the player played in holds the rounds played.
    uint32_t rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> record = ReadStats(OrvennesId, dream);
        if (record.empty()) continue;
        ASSERT_EQ(record.size(), 112u);
        const uint32_t worldRounds =
            record[88] | record[89] << 8 | record[90] << 16 | static_cast<uint32_t>(record[91]) << 24;
        EXPECT_EQ(record[80], worldRounds) << "the round counter";
        rounds += worldRounds;
    }
    EXPECT_GE(rounds, 1u);
}

#endif
