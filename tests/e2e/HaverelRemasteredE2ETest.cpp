// Haverel (VideoSlotHaverelRemastered) on the machines' tour, opened from the lobby's downloads
// pop-up (its stand-in data file lists it as installed). The developer outcome keys count once the
// machine can bet the maximum. Outcome 2 (key 1, then B) stops a bonus symbol on each of reels 2, 3
// and 4: the fruit pick opens; the Grapes are clicked and the bonus spins start on the bonus strips;
// then the developer's insta-spin plays the spins left at once and the spin pays what the bonus won
// ("In Game Bonus Paid:"). The machine cashes out back to the lobby and stores its 112-byte record with
// the bonus rounds at 88. Screenshots of the pick and of the spins go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace HaverelRemasteredE2ETest {

constexpr int GameId = 111;
const MachineVisit::BonusLog FruitPick{"Dev Mode: HaverelRemastered fruit pick triggered: ",
                                       "Dev Mode: HaverelRemastered fruit pick paid "};

TEST_F(MachineTour, HaverelRemastered) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Haverel", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FruitPick.opened)) << Log();
    // The total bet of the spin that opened it.
    EXPECT_GT(visit_.LastNumber(FruitPick.opened), 0) << visit_.LastLine(FruitPick.opened);
    PauseGameTime(1500);
    Screenshot("haverel-fruit-pick.png");
    // The Grapes, clicked on the pick panel; the bonus spins follow on the bonus strips.
    ASSERT_TRUE(visit_.ClickUntilLogged(507, 295, "Dev Mode: HaverelRemastered fruit picked: 2")) << Log();
    PauseGameTime(9000);
    Screenshot("haverel-bonus-spins.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FruitPick.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FruitPick})) << Log();
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(FruitPick.paid); at != std::string::npos; at = log.find(FruitPick.paid, at + 1)) {
        EXPECT_GE(LogNumbers::NumberAfter(log, FruitPick.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_GE(rounds, 1);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace HaverelRemasteredE2ETest

#endif
