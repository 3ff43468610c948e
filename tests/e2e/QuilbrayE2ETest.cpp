// Quilbray on the machines' tour, opened from its place in the lobby's centre view. With the
// developer's insta-spin on the insertion cap is off: $600 more puts the credit meter past the
// hand-pay limit. Developer outcome 3 (key 2, then B: the special on reel 5 at the maximum bet) then
// opens the stone feature; the insta-spin, switched on again, picks its stones (the first cell it
// may), and the re-spin around the stones is evaluated and paid. The spin that ends after the
// insta-spin went off ends in a hand pay, which the cash-out gets past on its way back to the lobby.
// The machine stores its 112-byte record. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 270;
const MachineVisit::BonusLog Stones{"Dev Mode: Quilbray stone feature opened", "Dev Mode: Quilbray re-spin evaluated"};
const MachineVisit::BonusLog KingBonus{"Dev Mode: Quilbray bonus opened", "Dev Mode: Quilbray bonus paid "};
constexpr const char* HandPay = "Dev Mode: hand pay of ";
// The credit meter from which a spin ends in a hand pay.
constexpr int64_t HandPayCredits = 50000;

} // namespace

TEST_F(MachineTour, Quilbray) {
    ASSERT_TRUE(visit_.OpenMachine(863.0f + 74.0f / 2, 196.0f + 195.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits. The insta-spin does not start a spin by itself; switched on,
    // it lifts the insertion cap for $600 more (the insert-money box opens again with I).
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("i");
    Pause(600);
    visit_.InsertMoney("600");
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();

    // Key 2 stops reel 5 on the special and B bets the maximum and spins it: the stone feature
    // opens and waits for a pick, which the insta-spin, switched on then, makes itself.
    visit_.Keys("2 b");
    ASSERT_TRUE(WaitForLog(Stones.opened, 30000)) << Log();
    Pause(800);
    Screenshot("quilbray-stones.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Quilbray stones laid on symbol ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Quilbray re-spin evaluated, won ", 30000)) << Log();

    // The insta-spin goes off with the machine waiting for the next spin, and the spin played then
    // ends in the hand pay. When the last insta-spin opened the stones or the bonus instead, the
    // insta-spin plays them out first.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    if (visit_.Count(Stones.paid) < visit_.Count(Stones.opened) ||
        visit_.Count(KingBonus.paid) < visit_.Count(KingBonus.opened)) {
        ASSERT_TRUE(visit_.StopInstaSpin({Stones, KingBonus})) << Log();
    }
    if (!WaitForLog(HandPay, 1000)) visit_.Keys("space");
    ASSERT_TRUE(WaitForLog(HandPay, 30000)) << Log();
    EXPECT_GE(visit_.LastNumber(HandPay), HandPayCredits) << Log();
    Pause(800);
    Screenshot("quilbray-hand-pay.png");
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record of the world played: what it says was won less bet is the balance change.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
}

#endif
