// The Ploderin machine in the real program, opened from the lobby's downloads pop-up. With the
// developer marker the test inserts money (a new player plays the Dream World), spins developer
// outcome 2 (key 1, then B: five bonus symbols across the middle row, whose lines pay 758 per credit
// bet on a line) and switches the developer's insta-spin on once the garage sale is open, so the
// sale plays itself and its win is paid with the spin's lines; then the machine cashes out back to
// the lobby, and the balances agree with the machine's statistics record. Screenshots go to
// test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 114;
constexpr int64_t OutcomeTwoPerCredit = 758;

class PloderinE2ETest : public MachineE2ETest {
protected:
    PloderinE2ETest() : MachineE2ETest("Plod") {}
};

// The number after the first `prefix` in `log` from `from` on; -1 when there is none.
int64_t NumberAfter(const std::string& log, const std::string& prefix, size_t from, size_t* at = nullptr) {
    const size_t found = log.find(prefix, from);
    if (found == std::string::npos) return -1;
    if (at) *at = found;
    return std::strtoll(log.c_str() + found + prefix.size(), nullptr, 10);
}

} // namespace

TEST_F(PloderinE2ETest, OpensFromTheDownloadsPlaysTheGarageSalePaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ploderin", GameId)) << Log();
    Screenshot("ploderin-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: Ploderin bonus opened", 30000)) << Log();
    MachineVisit::Pause(800);
    Screenshot("ploderin-garage-door.png");

    // The insta-spin plays the rest of the sale at once; its win is paid with the spin's lines.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Ploderin bonus paid ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Ploderin bonus opened", "Dev Mode: Ploderin bonus paid "}})) << Log();
    Screenshot("ploderin-after-bonus.png");

    // The spin that opened the sale paid its lines (758 x the bet per line) and the sale's win.
    const std::string log = Log();
    size_t at = 0;
    const int64_t bonus = NumberAfter(log, "Dev Mode: Ploderin bonus paid ", 0, &at);
    const int64_t paid = NumberAfter(log, "Dev Mode: win counted up, paid ", at);
    ASSERT_GT(bonus, 0) << log;
    ASSERT_GT(paid, bonus) << log;
    EXPECT_EQ((paid - bonus) % OutcomeTwoPerCredit, 0) << paid << " " << bonus;
    EXPECT_GE((paid - bonus) / OutcomeTwoPerCredit, 1);
    EXPECT_LE((paid - bonus) / OutcomeTwoPerCredit, 5);
    // Five bonus symbols: a budget of 650 x the bet per line. Every offer is at least a tenth of its
    // price less a credit of truncation (seven items at most), and at most ten times it.
    const int64_t perLine = (paid - bonus) / OutcomeTwoPerCredit;
    EXPECT_GE(10 * bonus + 70, 650 * perLine) << bonus;
    EXPECT_LE(bonus, 6500 * perLine) << bonus;

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("ploderin-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // Every cent bet and won is in the statistics of the world played, and the balances agree; each
    // sale that opened was paid and counted.
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(GameId, playedDream);
    ASSERT_EQ(stats.size(), 112u);
    const int64_t bet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    EXPECT_EQ(dream + real, 2 * StartCents - bet + won);
    const size_t opened = visit_.Count("Dev Mode: Ploderin bonus opened");
    EXPECT_EQ(visit_.Count("Dev Mode: Ploderin bonus paid "), opened);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), opened);
}

#endif
