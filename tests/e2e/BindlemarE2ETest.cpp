// Bindlemar on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets (its
// data file makes the lobby count it as installed). The visit inserts $10 and spins developer outcome 2
// (key 1, then B): reel 1 stops with its stop 24 on top, a Wild in the Dream World where the tour's
// player plays, and every stop of reel 5 is marked, so the wild walk's trigger shows. As the walk case
// fades in, the developer's insta-spin plays the walk at once and pays it (the 15 evaluations with the
// walker read as a Wild). The machine cashes out back to the lobby and stores its 112-byte record with
// the walks at 88. Its money won is the balance's change and the bets plus, for each walk, the win of
// the walk's last evaluation, which the record counts a second time as a winning spin of its own.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace BindlemarE2ETest {

constexpr int GameId = 251;
const MachineVisit::BonusLog WildWalk{"Dev Mode: Bindlemar wild walk triggered", "Dev Mode: Bindlemar wild walk paid "};
constexpr const char* CountedAgain = "Dev Mode: Bindlemar last walk step counted again ";

// The numbers after every line that holds `text`, added up.
int64_t SumAfter(const std::string& log, const std::string& text) {
    int64_t sum = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
        sum += LogNumbers::NumberAfter(log, text, at);
    return sum;
}

TEST_F(MachineTour, Bindlemar) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Bindlemar", GameId)) << Log();

    // $10 at one cent: 1,000 credits, ten maximum bets (5 on 20 lines).
    visit_.InsertMoney("10");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog(WildWalk.opened, 30000)) << Log();
    PauseGameTime(700);
    Screenshot("bindlemar-wild-walk-trigger.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(WildWalk.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({WildWalk})) << Log();
    const std::string log = Log();
    // The first walk: outcome 2's window at the maximum bet (5 x 50,484, worked by hand).
    EXPECT_EQ(LogNumbers::NumberAfter(log, WildWalk.paid), 252420) << visit_.FirstLine(WildWalk.paid);
    EXPECT_EQ(visit_.Count(WildWalk.paid), visit_.Count(WildWalk.opened)) << "every walk triggered was paid";
    const int64_t walks = static_cast<int64_t>(visit_.Count(WildWalk.paid));
    Screenshot("bindlemar-after-walk.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record of the world played; its money won counts each walk's last step twice.
    bool dream = false;
    int64_t change = 0;
    ASSERT_TRUE(PlayedWorld(GameId, dream, change));
    const std::vector<uint8_t> stats = ReadStats(GameId, dream);
    ASSERT_EQ(stats.size(), 112u);
    const int64_t moneyBet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t moneyWon = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    const int64_t countedAgain = SumAfter(Log(), CountedAgain);
    EXPECT_EQ(LogNumbers::NumberAfter(log, CountedAgain), 15015) << "the first walk's last step: 5 x 3,003";
    EXPECT_EQ(moneyWon - moneyBet, change + countedAgain) << "at one cent a credit";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), walks) << "the walks";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), 252420) << "their total";
}

} // namespace BindlemarE2ETest

#endif
