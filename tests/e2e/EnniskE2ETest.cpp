// Ennisk on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer's seed file fixes the machine's generator, so the reels it
// lays out are known: in the real program the machine's first layout takes draws 1..5, two more
// draws follow and the reels are laid out again from draws 8..12, which for seed 70 puts them at 53,
// 54, 22, 47 and 54; the developer's step spin (the step-stops box of the developer panel; no draw)
// shows that window. Both worlds' strips show three bonus symbols there and no line pays: 3 x the
// total bet of 125, 375 credits, and the fishing bonus. (A seeded spin with drawn stops would not
// do: while the reels start one after the other the engine draws each frame, so the draws a stop
// gets depend on the frame rate.) With the fishing bonus open on its lures, the developer's
// insta-spin catches the fish at once and collects it, and the spin and the prize are counted up
// together; the insta-spins that follow are played out. The machine cashes out back to the lobby and
// stores its 112-byte record with the spin, its win and the bonus in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace EnniskE2ETest {

constexpr int GameId = 249;
constexpr uint32_t Seed = 70;
constexpr int64_t Bet = 125; // 5 credits on 25 lines
const MachineVisit::BonusLog Fishing{"Dev Mode: Ennisk fishing bonus opened, prize ",
                                     "Dev Mode: Ennisk fishing bonus paid "};
// The step-stops box of the developer panel.
constexpr float StepBoxX = 170.0f + 15.0f;
constexpr float StepBoxY = 704.5f + 12.5f;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Ennisk) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ennisk", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed 70")) << Log();

    // $50 at one cent: 5,000 credits; Bet Max spins the maximum bet, 5 credits on 25 lines.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.ShowDevPanel(true)) << Log();
    visit_.Click(StepBoxX, StepBoxY);
    ASSERT_TRUE(WaitForLog("Dev Mode: step stops on", 5000)) << Log();
    ASSERT_TRUE(visit_.ShowDevPanel(false)) << Log();
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 53 54 22 47 54", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(Fishing.opened, 30000)) << Log();
    const int64_t prize = visit_.LastNumber(Fishing.opened);
    // The prize is 2 to 60 times the total bet.
    ASSERT_GE(prize, 2 * Bet) << Log();
    ASSERT_LE(prize, 60 * Bet) << Log();
    // The lures show.
    PauseGameTime(1200);
    Screenshot("ennisk-select-a-lure.png");

    // The developer's insta-spin plays the fishing at once: the fish is caught and collected
    // without a lure picked, and the spin's three bonus symbols (375) and the prize are counted up
    // together. The insta-spins that follow are played out before the cash-out.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Fishing.paid + std::to_string(prize), 10000)) << Log();
    const int64_t won = 3 * Bet + prize;
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 10000)) << Log();
    const std::string counted = "Dev Mode: win counted up, paid " + std::to_string(won) + " credits, credit meter " +
                                std::to_string(5000 - Bet + won);
    EXPECT_EQ(visit_.FirstLine("Dev Mode: win counted up, paid "), counted);
    ASSERT_TRUE(visit_.StopInstaSpin({Fishing})) << Log();
    Screenshot("ennisk-win.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record holds the spin with its win and the fishing bonus with its prize, among what the
    // insta-spins added.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 0), 1u) << "spins";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get32(stats, 72)), won) << "credits won";
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "fishing bonuses";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 96)), prize) << "largest";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), prize) << "total";
}

} // namespace EnniskE2ETest

#endif
