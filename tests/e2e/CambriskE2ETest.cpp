// Cambrisk on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). The developer outcome keys count once the machine can bet the maximum (5 on 20
// lines, 100 credits). Outcome 3 (key 2, then B) is a paid spin that stops reels 1, 2, 3 and 5 at 4, 2,
// 4 and 4: no Bonus symbol shows on reels 1 and 5. Outcome 2 (key 1, then B) stops a Bonus symbol in
// the top row of reels 1, 3 and 5 at the maximum bet: the purse bonus opens on its intro; once its
// screen shows, the developer's insta-spin settles it (the first purse kept, every offer refused) and the
// spin pays what it won ("Bonus Paid:"). The machine cashes out back to the lobby and stores its 112-byte
// record with the rounds paid at 88. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CambriskE2ETest {

constexpr int GameId = 220;
const MachineVisit::BonusLog Purse{"Dev Mode: Cambrisk purse bonus triggered: ",
                                   "Dev Mode: Cambrisk purse bonus paid "};
constexpr const char* PaidSpin = "Dev Mode: reels stopped at 4 2 4 ";
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Cambrisk) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Cambrisk", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a paid spin ----------------------------------------------------------------------------------
    const size_t ready = visit_.Count(Ready);
    const size_t countedUp = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", PaidSpin)) << Log();
    PauseGameTime(300);
    Screenshot("cambrisk-paid-spin.png");
    // The spin over (a win counted up, or none and the machine ready), the machine takes the next
    // outcome's key.
    bool over = false;
    for (int i = 0; i < 120 && !over; ++i) {
        over = visit_.Count(CountedUp) > countedUp || visit_.Count(Ready) > ready;
        if (!over) PauseGameTime(500);
    }
    ASSERT_TRUE(over) << Log();
    PauseGameTime(500);

    // --- the purse bonus -------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Purse.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Purse.opened), 26) << visit_.LastLine(Purse.opened);
    PauseGameTime(1000);
    Screenshot("cambrisk-purse-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Purse.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Purse})) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(Purse.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Purse.opened)), rounds) << "every bonus opened was paid";
    EXPECT_GT(visit_.LastNumber(Purse.paid), 0) << visit_.LastLine(Purse.paid);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "purse bonus rounds";
}

} // namespace CambriskE2ETest

#endif
