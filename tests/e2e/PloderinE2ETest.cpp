// Ploderin on the machines' tour, opened from the lobby's downloads pop-up. Developer outcome 2
// (key 1, then B: five bonus symbols across the middle row, whose lines pay 758 per credit bet on a
// line) opens the garage sale; the insta-spin then plays the sale at once and its win is paid with
// the spin's lines. The machine cashes out back to the lobby and stores its 112-byte record with
// every sale that opened in it. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PloderinE2ETest {

constexpr int GameId = 114;
constexpr int64_t OutcomeTwoPerCredit = 758;
const MachineVisit::BonusLog GarageSale{"Dev Mode: Ploderin bonus opened", "Dev Mode: Ploderin bonus paid "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Ploderin) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ploderin", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");
    const size_t paidBefore = visit_.Count(CountedUp);
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog(GarageSale.opened, 30000)) << Log();
    // The garage door shows before the screenshot.
    PauseGameTime(800);
    Screenshot("ploderin-garage-door.png");

    // The insta-spin plays the rest of the sale at once; its win is paid with the spin's lines, in
    // the first count-up after the sale (the insta-spin plays on at once, so later lines follow).
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(GarageSale.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, paidBefore + 1)) << Log();
    const std::string log = Log();
    const size_t bonusAt = log.find(GarageSale.paid);
    const size_t paidAt = log.find(CountedUp, bonusAt);
    ASSERT_NE(paidAt, std::string::npos) << log;
    const int64_t bonus = LogNumbers::NumberAfter(log, GarageSale.paid, bonusAt);
    const int64_t paid = LogNumbers::NumberAfter(log, CountedUp, paidAt);
    ASSERT_TRUE(visit_.StopInstaSpin({GarageSale})) << Log();

    // The spin that opened the sale paid its lines (758 x the bet per line) and the sale's win.
    ASSERT_GT(bonus, 0) << Log();
    ASSERT_GT(paid, bonus) << Log();
    EXPECT_EQ((paid - bonus) % OutcomeTwoPerCredit, 0) << paid << " " << bonus;
    const int64_t perLine = (paid - bonus) / OutcomeTwoPerCredit;
    EXPECT_GE(perLine, 1);
    EXPECT_LE(perLine, 5);
    // Five bonus symbols: a budget of 650 x the bet per line. Every offer is at least a tenth of its
    // price less a credit of truncation (seven items at most), and at most ten times it.
    EXPECT_GE(10 * bonus + 70, 650 * perLine) << bonus;
    EXPECT_LE(bonus, 6500 * perLine) << bonus;

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record counts every sale that opened, at 88, and each one was paid.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    const size_t opened = visit_.Count(GarageSale.opened);
    EXPECT_EQ(visit_.Count(GarageSale.paid), opened);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), opened) << "garage sales";
}

} // namespace PloderinE2ETest

#endif
