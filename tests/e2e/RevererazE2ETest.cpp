// Revereraz on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum.
// Outcome 2 (key 1, then B) stops a Bonus symbol on reels 1, 3 and 5: the haunted-house bonus opens;
// once its screen shows, the developer's insta-spin plays it out (the first window, every pick on the
// floor's first object) and the spin pays what it won ("Bonus Paid:"). Outcome 3 (key 2, then B) stops a
// gravestone on reels 1 and 5: seven free spins, each that opens nothing else with its ghosts turned
// wild at once under the insta-spin. The machine cashes out back to the lobby and stores its 112-byte record with the bonus
// rounds at 88. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace RevererazE2ETest {

constexpr int GameId = 252;
const MachineVisit::BonusLog House{"Dev Mode: Revereraz haunted-house bonus triggered",
                                   "Dev Mode: Revereraz haunted-house bonus paid "};

TEST_F(MachineTour, Revereraz) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Revereraz", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the haunted-house bonus ----------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", House.opened)) << Log();
    PauseGameTime(2000);
    Screenshot("revereraz-haunted-house.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(House.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({House})) << Log();

    // --- the free spins and their ghosts ----------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", "Dev Mode: Revereraz free spins triggered: 7 spins")) << Log();
    const size_t housesBefore = visit_.Count(House.opened);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Revereraz free spins ended", 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({House})) << Log();
    // A free spin that opens the haunted house shows no ghosts (the bonus is its feature).
    const size_t housesInFreeSpins = visit_.Count(House.opened) - housesBefore;
    EXPECT_GE(visit_.Count("Dev Mode: Revereraz ghosts paid: ") + housesInFreeSpins, 7u)
        << "the ghosts after every free spin that opens nothing else";
    Screenshot("revereraz-after-free-spins.png");

    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(House.paid); at != std::string::npos; at = log.find(House.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, House.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(House.opened)), rounds) << "every bonus opened was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace RevererazE2ETest

#endif
