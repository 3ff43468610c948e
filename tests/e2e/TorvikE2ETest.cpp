// Torvik on the machines' tour, opened from the lobby's downloads pop-up. Developer outcome 2 (key 1,
// then B): reels 1 to 3 stop at 3, showing Bonus Bonus Bonus / Atom Book Book / Microscope Apple
// Apple. No line from reel 1 pays on those columns and reels 4 and 5 hold at most one scatter each in
// view, so the spin's own win is 0 whatever they show; the three bonus symbols on line 2 start the
// quiz. The insta-spin then plays the whole quiz (a random choice for every question) and its free
// spins at once; their total is the win paid with the spin. The machine cashes out back to the
// lobby and its 312-byte record holds the quiz and the questions asked. Screenshots go to
// test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TorvikE2ETest {

constexpr int GameId = 212;
const MachineVisit::BonusLog Quiz{"Dev Mode: Torvik quiz started", "Dev Mode: Torvik free spins paid "};
constexpr const char* Paid = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Torvik) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Torvik", GameId)) << Log();

    // $50 at one cent: 5,000 credits; B bets the maximum, 5 on 25 lines.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 3 3 ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(Quiz.opened, 30000)) << Log();
    PauseGameTime(600);
    Screenshot("torvik-quiz-welcome.png");

    // The insta-spin plays the quiz and the free spins; their total is paid with the spin.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Torvik quiz won ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(Quiz.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Quiz})) << Log();
    Screenshot("torvik-after-free-spins.png");

    // The first quiz won 2 to 18 free spins. The spin that started it paid nothing of its own: the
    // first count-up after its free spins pays exactly their total.
    const std::string log = Log();
    const size_t won = log.find("Dev Mode: Torvik quiz won ");
    ASSERT_NE(won, std::string::npos) << log;
    const int64_t spins = LogNumbers::NumberAfter(log, "Dev Mode: Torvik quiz won ", won);
    EXPECT_GE(spins, 2);
    EXPECT_LE(spins, 18);
    const size_t freePaid = log.find(Quiz.paid, won);
    ASSERT_NE(freePaid, std::string::npos) << log;
    const int64_t total = LogNumbers::NumberAfter(log, Quiz.paid, freePaid);
    const size_t counted = log.find(Paid, freePaid);
    if (total > 0) {
        ASSERT_NE(counted, std::string::npos) << log;
        EXPECT_EQ(LogNumbers::NumberAfter(log, Paid, counted), total) << log;
    }

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record holds what was bet and won; each quiz's free spins were paid and counted as a
    // round; the asked questions are marked in its table.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 312);
    ASSERT_FALSE(stats.empty());
    const size_t quizzes = visit_.Count(Quiz.opened);
    EXPECT_EQ(visit_.Count(Quiz.paid), quizzes);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), quizzes);
    int asked = 0;
    for (size_t q = 112; q < 312; ++q) {
        EXPECT_LE(stats[q], 1) << q;
        asked += stats[q];
    }
    EXPECT_GE(asked, static_cast<int>(quizzes));
}

} // namespace TorvikE2ETest

#endif
