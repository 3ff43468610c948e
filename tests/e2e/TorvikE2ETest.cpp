// The Torvik machine in the real program, opened from the lobby's downloads pop-up. With the
// developer marker the test inserts money (a new player plays the Dream World) and spins developer
// outcome 2 (key 1, then B): reels 1 to 3 stop at 3, showing Bonus Bonus Bonus / Atom Book Book /
// Microscope Apple Apple. No line from reel 1 pays on those columns and reels 4 and 5 hold at most
// one scatter each in view, so the spin's own win is 0 whatever they show; the three bonus symbols
// on line 2 start the quiz. The test clicks the welcome and answers the first question (A), then
// switches the developer's insta-spin on, which plays the rest of the quiz and its free spins; their
// total is the win paid with the spin. Then the machine cashes out back to the lobby and the
// balances agree with the machine's statistics record. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 212;

class TorvikE2ETest : public MachineE2ETest {
protected:
    TorvikE2ETest() : MachineE2ETest("Torv") {}
};

// The number after the first `prefix` in `log` from `from` on; -1 when there is none.
int64_t NumberAfter(const std::string& log, const std::string& prefix, size_t from, size_t* at = nullptr) {
    const size_t found = log.find(prefix, from);
    if (found == std::string::npos) return -1;
    if (at) *at = found;
    return std::strtoll(log.c_str() + found + prefix.size(), nullptr, 10);
}

} // namespace

TEST_F(TorvikE2ETest, OpensFromTheDownloadsPlaysTheQuizPaysTheFreeSpinsAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Torvik", GameId)) << Log();
    Screenshot("torvik-insert-money.png");

    // $50 at one cent: 5,000 credits; B bets the maximum, 5 on 25 lines.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 3 3 ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Torvik quiz started", 30000)) << Log();
    MachineVisit::Pause(600);
    Screenshot("torvik-quiz-welcome.png");

    // The welcome, then choice A of the first question.
    visit_.Click(512, 300);
    MachineVisit::Pause(600);
    Screenshot("torvik-quiz-question.png");
    visit_.Click(392, 690);
    MachineVisit::Pause(400);
    Screenshot("torvik-quiz-answer.png");

    // The insta-spin plays the rest of the quiz and the free spins; their total is paid with the spin.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Torvik quiz won ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Torvik free spins paid ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Torvik quiz started", "Dev Mode: Torvik free spins paid "}}))
        << Log();
    Screenshot("torvik-after-free-spins.png");

    // The spin that started the quiz paid nothing of its own: the first count-up after the free
    // spins pays exactly their total.
    const std::string log = Log();
    size_t at = 0;
    const int64_t spins = NumberAfter(log, "Dev Mode: Torvik quiz won ", 0, &at);
    EXPECT_GE(spins, 2);
    EXPECT_LE(spins, 18);
    const int64_t freeSpins = NumberAfter(log, "Dev Mode: Torvik free spins paid ", at, &at);
    const int64_t paid = NumberAfter(log, "Dev Mode: win counted up, paid ", at);
    ASSERT_GE(freeSpins, 0) << log;
    if (freeSpins > 0) {
        EXPECT_EQ(paid, freeSpins) << log;
    }

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("torvik-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // Every cent bet and won is in the statistics of the world played and the balances agree; each
    // quiz's free spins were paid and counted as a round; the asked questions are in the table.
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(GameId, playedDream);
    ASSERT_EQ(stats.size(), 312u);
    const int64_t bet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    EXPECT_EQ(dream + real, 2 * StartCents - bet + won);
    const size_t quizzes = visit_.Count("Dev Mode: Torvik quiz started");
    EXPECT_EQ(visit_.Count("Dev Mode: Torvik free spins paid "), quizzes);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), quizzes);
    int asked = 0;
    for (size_t q = 112; q < 312; ++q) {
        EXPECT_LE(stats[q], 1) << q;
        asked += stats[q];
    }
    EXPECT_GE(asked, static_cast<int>(quizzes));
}

#endif
