// Plovarin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum.
// Outcome 2 (key 1, then B) stops a BonusTrigger on each of reels 1, 3 and 5: the spot-the-difference
// bonus opens with its ten picks; once its screen shows, the developer's insta-spin settles it with
// what it holds and the spin pays it ("Bonus Paid:"). The machine cashes out back to the lobby and
// stores its 112-byte record with the bonus games at 88. A screenshot goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PlovarinE2ETest {

constexpr int GameId = 119;
const MachineVisit::BonusLog SpotTheDifference{"Dev Mode: Plovarin spot-the-difference bonus triggered: ",
                                               "Dev Mode: Plovarin bonus paid "};

TEST_F(MachineTour, Plovarin) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Plovarin", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", SpotTheDifference.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(SpotTheDifference.opened), 10) << visit_.LastLine(SpotTheDifference.opened);
    PauseGameTime(2000);
    Screenshot("plovarin-spot-the-difference.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(SpotTheDifference.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({SpotTheDifference})) << Log();
    const std::string log = Log();
    int64_t games = 0;
    for (size_t at = log.find(SpotTheDifference.paid); at != std::string::npos;
         at = log.find(SpotTheDifference.paid, at + 1)) {
        EXPECT_GE(LogNumbers::NumberAfter(log, SpotTheDifference.paid, at), 0) << log.substr(at, 60);
        ++games;
    }

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus games paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), games) << "bonus games";
}

} // namespace PlovarinE2ETest

#endif
