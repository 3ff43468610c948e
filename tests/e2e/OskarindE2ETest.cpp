// The Oskarind machine in the real program, opened from the lobby: the player's prize-vault record
// has opened the machine's place, the lobby pans to its view and a click opens it. With the
// developer marker the test inserts money, spins a fixed outcome (developer key 3, then B) and
// waits for its win to be paid, then lets the developer's insta-spin run until it reaches a feature
// (a card pick or free spins), stops it and cashes out back to the lobby. Screenshots go to
// test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"

#include <gtest/gtest.h>

#include <string>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

class OskarindE2ETest : public MachineE2ETest {
protected:
    OskarindE2ETest() : MachineE2ETest("Oska") {}

    void SetUp() override {
        MachineE2ETest::SetUp();
        if (HasFatalFailure()) return;
        // The prize vault has opened the first of its four machines, Oskarind.
        PrizeVaultSaveRecord vault;
        vault.fresh = false;
        vault.unlockFlags[0] = true;
        ASSERT_TRUE(WriteStats(GameIdPrizeVault, false, vault.ToBytes()));
    }
};

} // namespace

TEST_F(OskarindE2ETest, OpensFromTheLobbyPaysAWinReachesAFeatureInInstaSpinAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();

    // The left view holds Oskarind's place; the vault record has opened it.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("oskarind-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(102.0f + 82.0f / 2, 178.0f + 206.0f / 2, 261)) << Log();
    Screenshot("oskarind-insert-money.png");

    // $10 at one cent: 1,000 credits. Developer key 3 is outcome 4 (stops 3, 0, 3, 0 and a random
    // one): five WeddingRings or four on line 3 whatever reel 5 shows, at the maximum bet.
    visit_.InsertMoney("10");
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 0 3 0 ", 30000)) << Log();
    Pause(500);
    Screenshot("oskarind-win.png");
    // Reels 1 and 3 show a Bonus symbol: one on reel 5 as well starts seven free spins first,
    // and the spin's win is paid after them.
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 240000)) << Log();
    Pause(2600); // past the engine's look for a feature

    // More money with the insta-spin on (it lifts the insertion cap), then the insta-spin runs
    // until it reaches a feature.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("i");
    Pause(600);
    visit_.InsertMoney("200");
    visit_.Keys("m");
    bool feature = false;
    for (int i = 0; i < 120 && !feature; ++i) {
        Pause(500);
        const std::string log = Log();
        feature = log.find("Dev Mode: Oskarind card pick: ") != std::string::npos ||
                  log.find("Dev Mode: Oskarind free spins: ") != std::string::npos;
    }
    ASSERT_TRUE(feature) << Log();
    Screenshot("oskarind-insta-feature.png");
    // The feature's award counts up (at once in the insta-spin).
    const size_t paid = visit_.Count("Dev Mode: win counted up, paid ");
    for (int i = 0; i < 60 && visit_.Count("Dev Mode: win counted up, paid ") == paid; ++i)
        Pause(500);
    Screenshot("oskarind-after-insta.png");
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("oskarind-lobby-left.png", reels), Colour("oskarind-win.png", reels), 8));

    // The insta-spin off (a free-spin round or card pick under way plays to its end), then cash
    // out back to the lobby.
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Oskarind card pick opened", "Dev Mode: Oskarind card pick: "},
                                      {"Dev Mode: Oskarind free spins: ", "Dev Mode: Oskarind free spins paid "}}))
        << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("oskarind-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its statistics record of 112 bytes (a new player plays the Dream World).
    EXPECT_EQ(ReadStats(261, true).size(), 112u);
}

#endif
