// Skellivar on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 20 lines, 100 credits). Outcome 2 (key 1, then B) is a paid spin that stops a BonusFarmer on reels 1,
// 2 and 3 in row 1: the barn doors close and the bonus round opens; once its screen shows, the
// developer's insta-spin plays it out (the first two boosts, every boost applied) and the spin pays
// what it won ("Bonus Paid:"), the scatter picks the insta-spins meet making themselves (one that
// opens as the insta-spin goes off is played out by it too). The machine
// cashes out back to the lobby and stores its 112-byte record with the rounds paid at 88. A
// screenshot goes to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace SkellivarE2ETest {

constexpr int GameId = 233;
const MachineVisit::BonusLog Barn{"Dev Mode: Skellivar barn bonus triggered: ", "Dev Mode: Skellivar barn bonus paid "};
// The scatter pick an insta-spin can win: it ends on the multiplier picked.
const MachineVisit::BonusLog Pick{"Dev Mode: Skellivar scatter pick opened", "Dev Mode: Skellivar scatter multiplier "};

TEST_F(MachineTour, Skellivar) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Skellivar", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Barn.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Barn.opened), 3) << visit_.LastLine(Barn.opened);
    // The trigger shows, the doors close over the reels and open on the field.
    PauseGameTime(6000);
    Screenshot("skellivar-barn-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Barn.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Barn, Pick})) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(Barn.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Barn.opened)), rounds) << "every round opened was paid";
    EXPECT_GE(visit_.LastNumber(Barn.paid), 0) << visit_.LastLine(Barn.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "barn bonus rounds";
}

} // namespace SkellivarE2ETest

#endif
