// Solvaine on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). The developer outcome keys count once the machine can bet the maximum (5 on 20 lines,
// 100 credits). Outcome 2 (key 1, then B: stops 0, 0, 0, 4, 0) stops line wins: a paid spin counted up.
// From there the developer's reel-stop sliders land the next spin at 3, 0, 3, 0, 3 (outcome 4's stops
// with reel 5 fixed as well): the free-spin symbol in row 1 of reels 1, 3 and 5 completes the landing, 10
// free spins. After the first free spin the re-spin pick waits: a click on reel 2 spins that reel again
// and the spin is paid when it stops; the developer's insta-spin then keeps the result of every later
// pick and plays the round out, and the triggering spin pays what it won. The machine cashes out back to
// the lobby and stores its 112-byte record with the free-spin rounds at 88. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace SolvaineE2ETest {

constexpr int GameId = 207;
constexpr int StripLength = 64;
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Solvaine free spins triggered: ",
                                       "Dev Mode: Solvaine free spins paid "};
constexpr const char* PickOpened = "Dev Mode: Solvaine re-spin pick opened";
constexpr const char* ReelTwoRespun = "Dev Mode: Solvaine reel 2 re-spun";
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";

TEST_F(MachineTour, Solvaine) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Solvaine", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // A paid spin: outcome 2's line wins (50 a credit bet on the line) count up.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", CountedUp)) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);

    // Free spins: the free-spin symbol in row 1 of reels 1, 3 and 5 (strip index 3 of each in both
    // money worlds), nothing on reels 2 and 4 to pay with it.
    ASSERT_TRUE(visit_.SpinOntoStops({3, 0, 3, 0, 3}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 10000)) << Log();
    ASSERT_EQ(visit_.Count(FreeSpins.opened), 1u) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 10) << visit_.LastLine(FreeSpins.opened);

    // The first free spin's pick: reel 2 is spun again, the spin paid as it stops.
    ASSERT_TRUE(WaitForLog(PickOpened, 60000)) << Log();
    PauseGameTime(500);
    Screenshot("solvaine-respin-pick.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(362, 254, ReelTwoRespun, 6)) << Log();
    ASSERT_TRUE(WaitForLog(PickOpened, 60000, 2)) << Log();
    EXPECT_EQ(visit_.Count("Dev Mode: Solvaine result kept"), 0u);

    // The insta-spin keeps every later result and plays the round out.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("solvaine-after-free-spins.png");
    ASSERT_GE(visit_.LastNumber(FreeSpins.paid), 0) << Log();
    // Every free spin ended in a pick: ten a round (the insta-spin may open another before it stops)
    // and ten more for each landing awarded.
    const size_t picks = visit_.Count(PickOpened);
    EXPECT_EQ(picks, 10u * visit_.Count(FreeSpins.opened) + 10u * visit_.Count("Dev Mode: Solvaine extra spins awarded: 10"))
        << Log();
    EXPECT_EQ(visit_.Count("Dev Mode: Solvaine result kept"), picks - 1);
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_GE(visit_.Count(ReelsStopped), picks + 2);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace SolvaineE2ETest

#endif
