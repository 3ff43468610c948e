// The Quillon machine in the real program, opened from the lobby's downloads pop-up (its stand-in
// data file makes it installed). With the developer marker the test inserts money, spins developer
// outcome 3 (key 2, then B: a passport in the top row of reels 1, 2, 3 and 5), picks a passport
// (and a second one after the extra pick) until the passport bonus is paid, and cashes out back to
// the lobby; the balance the player keeps must be the start plus what the statistics record says
// was won, less what was bet. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 235;

class QuillonE2ETest : public MachineE2ETest {
protected:
    QuillonE2ETest() : MachineE2ETest("Quil") {}
};

int64_t Get64(const std::vector<uint8_t>& b, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | b[at + static_cast<size_t>(i)];
    return static_cast<int64_t>(v);
}

} // namespace

TEST_F(QuillonE2ETest, OpensFromTheDownloadsPlaysThePassportBonusPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Quillon", GameId)) << Log();
    Screenshot("quillon-insert-money.png");

    visit_.InsertMoney("50");
    // Key 2 is outcome 3: four passports in the top row start the passport bonus.
    visit_.Keys("2 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at ", 30000)) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 15);
    EXPECT_EQ(stops[1], 15);
    EXPECT_EQ(stops[2], 15);
    EXPECT_EQ(stops[4], 15);
    ASSERT_TRUE(WaitForLog("Dev Mode: Quillon passport bonus opened", 30000)) << Log();
    Pause(800);
    Screenshot("quillon-passports.png");
    // The passports' centres: one pick, and a second one when the first had the extra pick.
    visit_.Click(292.0f, 301.0f);
    ASSERT_TRUE(WaitForLog("Dev Mode: Quillon passport 1 picked, prize ", 10000)) << Log();
    if (!WaitForLog("Dev Mode: Quillon passport bonus paid ", 3500)) {
        visit_.Click(512.0f, 301.0f);
        ASSERT_TRUE(WaitForLog("Dev Mode: Quillon passport 2 picked, prize ", 10000)) << Log();
    }
    ASSERT_TRUE(WaitForLog("Dev Mode: Quillon passport bonus paid ", 20000)) << Log();
    const std::string paidLine = visit_.LastLine("Dev Mode: Quillon passport bonus paid ");
    long long paid = 0;
    ASSERT_EQ(std::sscanf(paidLine.c_str(), "Dev Mode: Quillon passport bonus paid %lld", &paid), 1) << paidLine;
    EXPECT_GT(paid, 0);
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    Screenshot("quillon-paid.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("quillon-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The 88-byte record of the world played: the balances moved by what it says was won less bet.
    int64_t balances[2] = {};
    ReadBalances(balances[1], balances[0]);
    int played = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) {
            EXPECT_EQ(balances[dream ? 1 : 0], StartCents);
            continue;
        }
        ++played;
        ASSERT_EQ(stats.size(), 88u);
        const int64_t bet = Get64(stats, 16);
        const int64_t won = Get64(stats, 24);
        EXPECT_GT(won, 0);
        EXPECT_EQ(balances[dream ? 1 : 0], StartCents - bet + won);
    }
    EXPECT_EQ(played, 1);
}

#endif
