// Norrevale on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). Developer outcome 2 (key 1, then B) is a paid spin at the maximum bet that stops three
// Bonus symbols in row 1 of reels 1 to 3 (line 2): the love-meter bonus game opens on the host's
// welcome; once its screen shows, the developer's insta-spin plays it out (the first girl, the first
// offered line each time, the reactions drawn) and the spin pays what it won ("Bonus Paid:"). The machine
// cashes out back to the lobby and stores its 112-byte record with the games paid at 88. Screenshots go
// to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace NorrevaleE2ETest {

constexpr int NorrevaleGameId = 138;
const MachineVisit::BonusLog LoveMeter{"Dev Mode: Norrevale love-meter bonus triggered: ",
                                       "Dev Mode: Norrevale love-meter bonus paid "};

TEST_F(MachineTour, Norrevale) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Norrevale", NorrevaleGameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a paid spin that opens the bonus game -------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", LoveMeter.opened)) << Log();
    EXPECT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 3 3 ", 1000)) << Log();
    PauseGameTime(800);
    Screenshot("norrevale-love-meter.png");

    // --- the game played out by the insta-spin, paid with its spin -------------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(LoveMeter.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({LoveMeter})) << Log();
    PauseGameTime(300);
    Screenshot("norrevale-after-bonus.png");
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(LoveMeter.paid); at != std::string::npos; at = log.find(LoveMeter.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, LoveMeter.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(LoveMeter.opened)), rounds) << "every game opened was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the games paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(NorrevaleGameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus games";
}

} // namespace NorrevaleE2ETest

#endif
