// Ostrebel on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The insta-spins straight after it loads, drawn from the
// fixed seed, bring three Scatters: the weapon hunt plays at once under the insta-spin and pays with
// its spin. Then developer outcome 2 (key 1, then B) stops a Bonus symbol on reels 1 to 3: the house
// search opens on its board; once its screen shows, the insta-spin plays it out and the spin pays what
// it won ("Bonus Paid:"). The machine cashes out back to the lobby and stores its 30,816-byte record
// with the house searches at 88 and the case in progress from 112. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace OstrebelE2ETest {

constexpr int GameId = 213;
constexpr uint32_t Seed = 213;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
const MachineVisit::BonusLog Hunt{"Dev Mode: Ostrebel weapon hunt triggered: ", "Dev Mode: Ostrebel weapon hunt paid "};
const MachineVisit::BonusLog Search{"Dev Mode: Ostrebel house search triggered: ",
                                    "Dev Mode: Ostrebel house search paid "};

TEST_F(MachineTour, Ostrebel) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ostrebel", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits, 80 spins at the maximum bet.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the weapon hunt from the seeded insta-spins -----------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Hunt.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Hunt, Search})) << Log();
    EXPECT_GT(visit_.LastNumber(Hunt.paid), 0) << visit_.LastLine(Hunt.paid);
    Screenshot("ostrebel-after-hunt.png");

    // --- the house search by developer outcome ------------------------------------------------------------
    const size_t searches = visit_.Count(Search.opened);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Search.opened)) << Log();
    EXPECT_GE(visit_.LastNumber(Search.opened), 3) << visit_.LastLine(Search.opened);
    PauseGameTime(300);
    Screenshot("ostrebel-house-search.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Search.paid, 30000, searches + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Hunt, Search})) << Log();

    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(Search.paid); at != std::string::npos; at = log.find(Search.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, Search.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Search.opened)), rounds) << "every search opened was paid";
    EXPECT_EQ(visit_.Count(Hunt.opened), visit_.Count(Hunt.paid)) << "every hunt opened was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the house searches paid, in the block at 88; a case under way from 112 unless the
    // last search solved it.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 30816);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "house searches";
    EXPECT_LE(stats[112], 1);
}

} // namespace OstrebelE2ETest

#endif
