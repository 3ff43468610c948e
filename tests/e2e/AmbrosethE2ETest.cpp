// Ambroseth on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed). The visit inserts $10 and spins developer
// outcome 2 (key 1, then B): reels 1 and 5 stop inside their turkey blocks, so all six turkey cells
// show wild turkeys and the turkey bonus starts. The first turkey flies on screen; then the
// developer's insta-spin plays the rest of the bonus (six turkeys, 6 to 18 free spins) and its free
// spins at once. The round is paid with the spin that started it; the machine cashes out back to
// the lobby, and its 112-byte record holds the free-spin rounds at 88.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace AmbrosethE2ETest {

constexpr int GameId = 211;
const MachineVisit::BonusLog TurkeyRound{"Dev Mode: Ambroseth turkey bonus started",
                                         "Dev Mode: Ambroseth free spins paid "};
constexpr const char* Earned = "Dev Mode: Ambroseth free spins earned ";

TEST_F(MachineTour, Ambroseth) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ambroseth", GameId)) << Log();

    // $10 at one cent: 1,000 credits.
    visit_.InsertMoney("10");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog(TurkeyRound.opened, 30000)) << Log();
    PauseGameTime(700);
    Screenshot("ambroseth-turkey-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(TurkeyRound.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({TurkeyRound})) << Log();
    const std::string log = Log();
    // Six turkeys, 1 to 3 free spins each.
    const int64_t earned = LogNumbers::NumberAfter(log, Earned);
    EXPECT_GE(earned, 6) << visit_.FirstLine(Earned);
    EXPECT_LE(earned, 18) << visit_.FirstLine(Earned);
    const int64_t round = LogNumbers::NumberAfter(log, TurkeyRound.paid);
    EXPECT_GE(round, 0);
    EXPECT_EQ(visit_.Count(TurkeyRound.paid), visit_.Count(TurkeyRound.opened)) << "every round opened was paid";
    const int64_t rounds = static_cast<int64_t>(visit_.Count(TurkeyRound.paid));
    Screenshot("ambroseth-after-free-spins.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "the free-spin rounds";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), round) << "their total";
}

} // namespace AmbrosethE2ETest

#endif
