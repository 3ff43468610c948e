// Poltravey on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 40 lines, 200 credits). Outcome 2 (key 1, then B) is a paid spin whose trains stop five Bonus
// symbols: 15 free spins start; once they run, the developer's insta-spin plays them out (their trains
// and drops at once) and the spin that started them pays "Free Spins Paid:". The machine cashes out
// back to the lobby and stores its 112-byte record with the rounds paid at 88. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PoltraveyE2ETest {

constexpr int GameId = 130;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Poltravey free spins triggered: ",
                                       "Dev Mode: Poltravey free spins paid "};
constexpr const char* Ready = "Dev Mode: ready for a spin";

TEST_F(MachineTour, Poltravey) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Poltravey", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a paid spin that starts the free spins ------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 15) << visit_.LastLine(FreeSpins.opened);
    PauseGameTime(1500);
    Screenshot("poltravey-free-spins.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round started was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace PoltraveyE2ETest

#endif
