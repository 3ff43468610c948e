// Vellisk on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 25 lines). Outcome 2 (key 1, then B) stops Bonus, Bonus and the auctioneer across a played line: the
// auctioneer bonus opens; once its screen shows, the developer's insta-spin plays it out and the spin
// pays what it won ("Bonus Paid:"). Outcome 3 (key 2) does the same with the seller, and outcome 4
// (key 3) stops scatters on reels 1 to 3: the click-a-scatter award opens and the insta-spin ends it
// at its prize. The machine cashes out back to the lobby and stores its 136-byte record with the
// auctioneer rounds at 88 and the seller rounds at 112. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VelliskE2ETest {

constexpr int GameId = 112;
const MachineVisit::BonusLog Auctioneer{"Dev Mode: Vellisk auctioneer bonus triggered: ",
                                        "Dev Mode: Vellisk auctioneer bonus paid "};
const MachineVisit::BonusLog Seller{"Dev Mode: Vellisk seller bonus triggered: ",
                                    "Dev Mode: Vellisk seller bonus paid "};
const MachineVisit::BonusLog Award{"Dev Mode: Vellisk scatter award triggered: ",
                                   "Dev Mode: Vellisk scatter award paid "};

TEST_F(MachineTour, Vellisk) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Vellisk", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the auctioneer bonus ------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Auctioneer.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Auctioneer.opened), 5) << visit_.LastLine(Auctioneer.opened);
    PauseGameTime(2000);
    Screenshot("vellisk-auctioneer-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Auctioneer.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Auctioneer, Seller, Award})) << Log();
    EXPECT_GT(visit_.LastNumber(Auctioneer.paid), 0) << visit_.LastLine(Auctioneer.paid);

    // --- the seller bonus --------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", Seller.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Seller.opened), 8) << visit_.LastLine(Seller.opened);
    PauseGameTime(2000);
    Screenshot("vellisk-seller-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Seller.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Auctioneer, Seller, Award})) << Log();
    EXPECT_GT(visit_.LastNumber(Seller.paid), 0) << visit_.LastLine(Seller.paid);

    // --- the click-a-scatter award -------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", Award.opened)) << Log();
    // Outcome 4 shows scatters on reels 1 to 3 and stops reel 5 at random, which may show one or two
    // more: the base is 1, 10 or 60 total bets for 3, 4 or 5 scatters, and the prize that base plus
    // an extra of 1 to 10, 0 to 20 or 0 to 30.
    const int64_t base = visit_.LastNumber(Award.opened);
    ASSERT_TRUE(base == 1 || base == 10 || base == 60) << visit_.LastLine(Award.opened) << "\n" << Log();
    const int64_t fewest = base == 1 ? 2 : base;
    const int64_t most = base == 1 ? 11 : base == 10 ? 30 : 90;
    // The award's own payment is the first after it opened (the insta-spin's spins may open more).
    const size_t openedAt = Log().rfind(Award.opened);
    PauseGameTime(2000);
    Screenshot("vellisk-scatter-award.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Award.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Auctioneer, Seller, Award})) << Log();
    // The prize times the total bet of 125.
    const int64_t paid = LogNumbers::NumberAfter(Log(), Award.paid, openedAt);
    EXPECT_GE(paid, fewest * 125) << "base " << base;
    EXPECT_LE(paid, most * 125) << "base " << base;

    const int64_t auctioneerRounds = static_cast<int64_t>(visit_.Count(Auctioneer.paid));
    const int64_t sellerRounds = static_cast<int64_t>(visit_.Count(Seller.paid));
    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the auctioneer rounds paid at 88, the seller rounds at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), auctioneerRounds) << "auctioneer rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), sellerRounds) << "seller rounds";
}

} // namespace VelliskE2ETest

#endif
