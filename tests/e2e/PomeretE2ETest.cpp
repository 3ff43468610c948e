// Pomeret on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 25 lines, 125 credits). Outcome 2 (key 1, then B) stops three Bonus symbols on a line: a coin toss
// opens the door pick or the escape; once its screen shows, the developer's insta-spin makes the
// picks left at once and the spin pays what the bonus won ("Bonus Paid:"). Outcome 3 (key 2) stops
// the InGameTrigger on reel 5: reel 5 turns wild once its animation has played to the last frame,
// and the spin pays with it. The machine cashes out back to the lobby and stores its 136-byte record
// with each bonus game in its kind's block (88 the door pick, 112 the escape). Screenshots go to
// test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PomeretE2ETest {

constexpr int GameId = 104;
constexpr const char* Ready = "Dev Mode: ready for a spin";
const MachineVisit::BonusLog BonusGame{"Dev Mode: Pomeret bonus game: ", "Dev Mode: Pomeret bonus paid "};
constexpr const char* WildReel = "Dev Mode: Pomeret wild reel turned";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Pomeret) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Pomeret", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- the bonus game ----------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", BonusGame.opened)) << Log();
    PauseGameTime(2000);
    Screenshot("pomeret-bonus-game.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(BonusGame.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({BonusGame})) << Log();
    // Every bonus game paid, by kind (the insta-spin may have opened more after the first).
    const std::string log = Log();
    int64_t games[2] = {0, 0};
    for (size_t at = log.find(BonusGame.paid); at != std::string::npos; at = log.find(BonusGame.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, BonusGame.paid, at), 0) << log.substr(at, 80);
        const int64_t kind = LogNumbers::NumberAfter(log, " in a game of kind ", at);
        ASSERT_GE(kind, 0) << log.substr(at, 80);
        ASSERT_LE(kind, 1) << log.substr(at, 80);
        ++games[kind];
    }
    ASSERT_GE(games[0] + games[1], 1);

    // --- the wild reel ------------------------------------------------------------------------------
    // Played as a player sees it: the reel waits for the trigger's animation, then the spin pays.
    const size_t counted = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", WildReel)) << Log();
    Screenshot("pomeret-wild-reel.png");
    bool countedUp = false;
    for (int waited = 0; waited < 60000 && !countedUp; waited += 2000) {
        countedUp = WaitForLog(CountedUp, 2000, counted + 1);
        if (!countedUp) visit_.Keys("z");
    }
    ASSERT_TRUE(countedUp) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus games paid, each in its kind's block.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), games[0]) << "door picks";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), games[1]) << "escapes";
}

} // namespace PomeretE2ETest

#endif
