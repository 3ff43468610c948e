// Verazorir on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 2 (key 1, then B) is a paid spin at the maximum bet that
// stops three Bonus symbols on line 3: the garage door slides down and the trucking bonus opens on its
// road map; once its screen shows, the developer's insta-spin plays it out (the first truck, the first
// roads, Stop at every hazard, Keep at the headquarters) and the spin pays what it won ("Bonus Paid:").
// The machine cashes out back to the lobby and stores its 112-byte record with the bonus rounds at 88.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VerazorirE2ETest {

constexpr int GameId = 126;
const MachineVisit::BonusLog Trucking{"Dev Mode: Verazorir trucking bonus triggered: ",
                                      "Dev Mode: Verazorir trucking bonus paid "};

TEST_F(MachineTour, Verazorir) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Verazorir", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a paid spin that opens the bonus ----------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Trucking.opened)) << Log();
    EXPECT_TRUE(WaitForLog("Dev Mode: reels stopped at 6 6 6 4 0", 1000)) << Log();
    PauseGameTime(1500);
    Screenshot("verazorir-road-map.png");

    // --- the bonus played out by the insta-spin, paid with its spin ----------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Trucking.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Trucking})) << Log();
    PauseGameTime(1000);
    Screenshot("verazorir-after-bonus.png");
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(Trucking.paid); at != std::string::npos; at = log.find(Trucking.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, Trucking.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Trucking.opened)), rounds) << "every bonus opened was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace VerazorirE2ETest

#endif
