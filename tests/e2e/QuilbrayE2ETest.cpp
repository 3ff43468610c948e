// Quilbray on the machines' tour, opened from its place in the lobby's centre view. With the
// developer's insta-spin on the insertion cap is off: $600 more puts the credit meter past the
// hand-pay limit. Developer outcome 3 (key 2, then B: the special on reel 5 at the maximum bet) then
// opens the stone feature; the visit picks a symbol on the reels, and the re-spin around the stones
// is evaluated and paid (a win collected with Z rather than counted up to its end). The spin ends in
// a hand pay (a re-spin that shows the special again opens the stones once more first), which the
// cash-out gets past on its way back to the lobby. The machine stores its 112-byte record.
// Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace QuilbrayE2ETest {

constexpr int GameId = 270;
const MachineVisit::BonusLog Stones{"Dev Mode: Quilbray stone feature opened", "Dev Mode: Quilbray re-spin evaluated"};
const MachineVisit::BonusLog KingBonus{"Dev Mode: Quilbray bonus opened", "Dev Mode: Quilbray bonus paid "};
constexpr const char* StonePick = "Dev Mode: Quilbray stone pick ";
constexpr const char* RespinWon = "Dev Mode: Quilbray re-spin evaluated, won ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
constexpr const char* HandPay = "Dev Mode: hand pay of ";
// The credit meter from which a spin ends in a hand pay.
constexpr int64_t HandPayCredits = 50000;
// The centres of the reels' cells (three rows of five reels).
constexpr float CellX[5] = {212.0f, 362.0f, 512.0f, 662.0f, 812.0f};
constexpr float CellY[3] = {125.0f, 255.0f, 385.0f};

TEST_F(MachineTour, Quilbray) {
    ASSERT_TRUE(visit_.OpenMachine(863.0f + 74.0f / 2, 196.0f + 195.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits. The insta-spin does not start a spin by itself; switched on,
    // it lifts the insertion cap for $600 more (the insert-money box opens again with I).
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("i");
    Pause(300);
    visit_.InsertMoney("600");
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();

    // Key 2 stops reel 5 on the special and B bets the maximum and spins it: the stone feature
    // opens and waits for the player to pick a symbol on the reels.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", Stones.opened)) << Log();
    // The choice's overlay pulses in before the screenshot.
    PauseGameTime(800);
    Screenshot("quilbray-stones.png");

    // A click on a cell picks its symbol (the first cell that may be picked: a stone or a blocking
    // symbol cannot be, and a click on it says nothing). The game logs a pick in the frame it reads
    // the click; a click after a pick while the stones are laid does nothing. Every stone feature
    // gets its pick; a bonus that opens meanwhile is played by the insta-spin, and the spin after it
    // ends in the hand pay, as does a spin played when the machine waits for one.
    auto pickStone = [&] {
        const size_t before = visit_.Count(StonePick);
        for (float y : CellY)
            for (float x : CellX) {
                visit_.Click(x, y);
                if (WaitForLog(StonePick, 700, before + 1)) return true;
            }
        return false;
    };
    // A re-spin that won: Z collects the win while it is counted up (the machine logs what it paid as
    // a finished count-up would). Once for each re-spin, and not once its count-up or the hand pay
    // came (a key on the hand pay would take it).
    size_t collected = 0; // where in the log the last re-spin looked at was evaluated, plus one
    auto collectRespinWin = [&] {
        const std::string log = Log();
        const size_t evaluated = log.rfind(RespinWon);
        if (evaluated == std::string::npos || evaluated + 1 == collected) return;
        collected = evaluated + 1;
        if (visit_.LastNumber(RespinWon) <= 0) return;
        if (log.find(CountedUp, evaluated) != std::string::npos || log.find(HandPay, evaluated) != std::string::npos)
            return;
        visit_.Keys("z");
    };
    for (int step = 0; step < 6 && visit_.Count(HandPay) == 0; ++step) {
        if (visit_.Count(StonePick) < visit_.Count(Stones.opened)) {
            ASSERT_TRUE(pickStone()) << Log();
        } else if (visit_.Count(KingBonus.paid) < visit_.Count(KingBonus.opened)) {
            ASSERT_TRUE(visit_.StopInstaSpin({Stones, KingBonus})) << Log();
            visit_.Keys("space");
        } else if (step > 0) {
            // Waiting for a spin after all: the next one ends in the hand pay.
            visit_.Keys("space");
        }
        // Until the hand pay, or another feature that waits for the player.
        const size_t stones = visit_.Count(Stones.opened);
        const size_t bonuses = visit_.Count(KingBonus.opened);
        for (int wait = 0; wait < 300 && visit_.Count(HandPay) == 0 && visit_.Count(Stones.opened) == stones &&
                           visit_.Count(KingBonus.opened) == bonuses;
             ++wait) {
            collectRespinWin();
            Pause(100);
        }
    }
    ASSERT_TRUE(WaitForLog("Dev Mode: Quilbray stones laid on symbol ", 1000)) << Log();
    ASSERT_TRUE(WaitForLog(RespinWon, 1000)) << Log();
    ASSERT_TRUE(WaitForLog(HandPay, 1000)) << Log();
    EXPECT_GE(visit_.LastNumber(HandPay), HandPayCredits) << Log();
    PauseGameTime(800);
    Screenshot("quilbray-hand-pay.png");
    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record of the world played: what it says was won less bet is the balance change.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
}

} // namespace QuilbrayE2ETest

#endif
