// Vorrandel on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). Developer outcome 3 (key 2, then B) is a paid spin that stops every reel at 8: the
// Hyper trigger on reels 1 and 5 (and Gummyworms and Candycorn across rows 2 and 3). The trigger shows,
// the Hyper screen opens and its intro plays; then the developer's insta-spin plays the bonus out at once
// and the spin pays it ("Hyper Bonus Paid:", at least 1 x the total bet of 100). The machine cashes out
// back to the lobby and stores its 136-byte record with the Hyper rounds paid at 112. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VorrandelE2ETest {

constexpr int VorrandelGameId = 37;
const MachineVisit::BonusLog Hyper{"Dev Mode: Vorrandel Hyper bonus triggered", "Dev Mode: Vorrandel Hyper bonus paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Vorrandel free spins triggered",
                                       "Dev Mode: Vorrandel free spins paid "};
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* ReelsStoppedAt = "Dev Mode: reels stopped at ";

TEST_F(MachineTour, Vorrandel) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Vorrandel", VorrandelGameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a paid spin that wins the Hyper bonus --------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", Hyper.opened)) << Log();
    const std::string stopped = visit_.LastLine(ReelsStoppedAt);
    EXPECT_NE(stopped.find("8 8 8 8 8"), std::string::npos) << stopped;
    PauseGameTime(1500);
    Screenshot("vorrandel-hyper-trigger.png");
    PauseGameTime(3000);
    Screenshot("vorrandel-hyper-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Hyper.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Hyper, FreeSpins})) << Log();
    EXPECT_GE(visit_.LastNumber(Hyper.paid), 100) << visit_.LastLine(Hyper.paid);
    const int64_t hyperRounds = static_cast<int64_t>(visit_.Count(Hyper.paid));
    const int64_t freeSpinRounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    PauseGameTime(300);
    Screenshot("vorrandel-after-hyper.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Hyper rounds paid at 112, the free-spin rounds at 88.
    const std::vector<uint8_t> stats = PlayedRecord(VorrandelGameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), hyperRounds) << "Hyper rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), freeSpinRounds) << "free-spin rounds";
}

} // namespace VorrandelE2ETest

#endif
