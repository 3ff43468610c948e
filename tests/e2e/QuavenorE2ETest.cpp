// Quavenor on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). The developer outcome keys count once the machine can bet the maximum (5 on 15
// lines, 75 credits). Outcome 2 (key 1, then B) stops every reel on 5: five Bonus symbols on line 1 open
// the bonus round; once its coin toss shows, the developer's insta-spin fights the round out at once and
// its last click pays it ("Bonus Paid:"). Outcome 3 (key 2) stops the InGameTrigger on reel 5 with three
// bad cocks in row 1 of reels 1 to 3: the in-game bonus starts, its fights are fought at once under the
// insta-spin and paid ("In Game Bonus Paid:"). The machine cashes out back to the lobby and stores its
// 136-byte record with the rounds paid in the log: the bonus rounds at 88, the in-game bonuses at 112.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace QuavenorE2ETest {

constexpr int GameId = 105;
constexpr const char* Ready = "Dev Mode: ready for a spin";
const MachineVisit::BonusLog BonusRound{"Dev Mode: Quavenor bonus round triggered",
                                        "Dev Mode: Quavenor bonus round paid "};
const MachineVisit::BonusLog InGameBonus{"Dev Mode: Quavenor in-game bonus triggered",
                                         "Dev Mode: Quavenor in-game bonus paid "};

// The rounds paid in the log, and their credits.
int64_t CountPaid(const std::string& log, const std::string& paid, int64_t& credits) {
    int64_t rounds = 0;
    credits = 0;
    for (size_t at = log.find(paid); at != std::string::npos; at = log.find(paid, at + 1)) {
        const int64_t amount = LogNumbers::NumberAfter(log, paid, at);
        EXPECT_GE(amount, 0) << log.substr(at, 80);
        credits += amount;
        ++rounds;
    }
    return rounds;
}

TEST_F(MachineTour, Quavenor) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Quavenor", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- the bonus round ------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", BonusRound.opened)) << Log();
    PauseGameTime(2000);
    Screenshot("quavenor-bonus-round.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(BonusRound.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({BonusRound, InGameBonus})) << Log();

    // --- the in-game bonus ----------------------------------------------------------------------------
    const size_t inGameBefore = visit_.Count(InGameBonus.paid);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", InGameBonus.opened)) << Log();
    PauseGameTime(1500);
    Screenshot("quavenor-in-game-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(InGameBonus.paid, 30000, inGameBefore + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({BonusRound, InGameBonus})) << Log();

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: every round paid in the log, in its block.
    const std::string log = Log();
    int64_t roundCredits = 0;
    int64_t inGameCredits = 0;
    const int64_t rounds = CountPaid(log, BonusRound.paid, roundCredits);
    const int64_t inGame = CountPaid(log, InGameBonus.paid, inGameCredits);
    ASSERT_GE(rounds, 1);
    ASSERT_GE(inGame, 1);
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), roundCredits) << "bonus-round winnings";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), inGame) << "in-game bonuses";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 128)), inGameCredits) << "in-game winnings";
}

} // namespace QuavenorE2ETest

#endif
