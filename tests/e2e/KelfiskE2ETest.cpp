// Kelfisk on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum.
// Outcome 2 (key 1, then B) stops a Logo on each of reels 3, 4 and 5: the outfit bonus opens with
// its spins; once its screen shows, the developer's insta-spin plays it out and the spin pays what
// it won ("Bonus Paid:"). The machine cashes out back to the lobby and stores its 112-byte record
// with the bonus rounds at 88. A screenshot goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace KelfiskE2ETest {

constexpr int GameId = 109;
const MachineVisit::BonusLog Outfits{"Dev Mode: Kelfisk outfit bonus triggered: ", "Dev Mode: Kelfisk bonus paid "};

TEST_F(MachineTour, Kelfisk) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Kelfisk", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Outfits.opened)) << Log();
    EXPECT_GT(visit_.LastNumber(Outfits.opened), 0) << visit_.LastLine(Outfits.opened);
    PauseGameTime(2000);
    Screenshot("kelfisk-outfit-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Outfits.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Outfits})) << Log();
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(Outfits.paid); at != std::string::npos; at = log.find(Outfits.paid, at + 1)) {
        EXPECT_GE(LogNumbers::NumberAfter(log, Outfits.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace KelfiskE2ETest

#endif
