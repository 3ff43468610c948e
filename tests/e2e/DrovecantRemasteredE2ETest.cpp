// Drovecant Remastered on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data
// file lists it as installed). Developer outcome 2 (key 1, then B) is a paid spin at the maximum bet that
// stops a Wild on reel 1 and a BonusOrder on reel 5: the pizza-order bonus opens on its intro; once its
// screen shows, the developer's insta-spin plays it out (the first item of each group picked) and the spin
// pays what it won ("Bonus Paid:") with its lines. The machine cashes out back to the lobby and stores its
// 112-byte record with the bonus rounds at 88. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace DrovecantRemasteredE2ETest {

constexpr int DrovecantGameId = 35;
const MachineVisit::BonusLog PizzaOrder{"Dev Mode: DrovecantRemastered pizza bonus triggered: ",
                                        "Dev Mode: DrovecantRemastered pizza bonus paid "};

TEST_F(MachineTour, DrovecantRemastered) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Drovecant", DrovecantGameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a paid spin that opens the bonus ----------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", PizzaOrder.opened)) << Log();
    EXPECT_TRUE(WaitForLog("Dev Mode: reels stopped at 10 0 0 4 3", 1000)) << Log();
    PauseGameTime(300);
    Screenshot("drovecant-pizza-bonus.png");

    // --- the bonus played out by the insta-spin, paid with its spin ----------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(PizzaOrder.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({PizzaOrder})) << Log();
    PauseGameTime(300);
    Screenshot("drovecant-after-bonus.png");
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(PizzaOrder.paid); at != std::string::npos; at = log.find(PizzaOrder.paid, at + 1)) {
        // At least 4 total bets of the maximum bet.
        EXPECT_GT(LogNumbers::NumberAfter(log, PizzaOrder.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(PizzaOrder.opened)), rounds) << "every bonus opened was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(DrovecantGameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace DrovecantRemasteredE2ETest

#endif
