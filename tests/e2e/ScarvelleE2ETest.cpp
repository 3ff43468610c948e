// The Scarvelle machine in the real program, opened from its place in the lobby's left view. With
// the developer marker the test inserts money and lets the developer's insta-spin play until a win
// is paid; then it spins developer outcome 2 (key 1, then B: a Bonus symbol in row 2 of every
// reel), waits for the lawn bonus screen of seven days and switches the insta-spin on, which plays
// the rest of the bonus at once and pays it. The machine cashes out back to the lobby and stores
// its 112-byte record with the bonus in it. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 267;

class ScarvelleE2ETest : public MachineE2ETest {
protected:
    ScarvelleE2ETest() : MachineE2ETest("Scar") {}
};

} // namespace

TEST_F(ScarvelleE2ETest, OpensFromTheLobbyPaysAWinPlaysTheLawnBonusAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    // The left view holds Scarvelle's place.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    MachineVisit::Pause(2500);
    Screenshot("scarvelle-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(354.0f + 86.0f / 2, 392.0f + 214.0f / 2, GameId)) << Log();
    Screenshot("scarvelle-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spins at the maximum bet.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Scarvelle lawn bonus opened", "Dev Mode: Scarvelle lawn bonus paid "}}))
        << Log();
    Screenshot("scarvelle-win.png");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the lawn bonus opens.
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Scarvelle lawn bonus opened");
        visit_.Keys("1 b");
        started = WaitForLog("Dev Mode: Scarvelle lawn bonus opened", 20000, before + 1);
        if (!started) Pause(2500);
    }
    ASSERT_TRUE(started) << Log();
    EXPECT_NE(visit_.LastLine("Dev Mode: Scarvelle lawn bonus opened").find("5 Bonus, 7 days"), std::string::npos)
        << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    const int expected[5] = {0, 0, 0, 4, 0};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(stops[r], expected[r]) << r;
    Pause(2500);
    Screenshot("scarvelle-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Scarvelle lawn bonus played at once: 7 days", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Scarvelle lawn bonus paid ", 30000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Scarvelle lawn bonus opened", "Dev Mode: Scarvelle lawn bonus paid "}}))
        << Log();
    Pause(2500);
    Screenshot("scarvelle-after-bonus.png");
    // The lawn, not the reels, showed before the insta-spin.
    const ScreenImage::Area lawn{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("scarvelle-win.png", lawn), Colour("scarvelle-bonus.png", lawn), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("scarvelle-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played, with the bonus in it.
    int rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 112u);
        if (stats.size() >= 92)
            rounds += static_cast<int>(stats[88] | stats[89] << 8 | stats[90] << 16 | stats[91] << 24);
    }
    EXPECT_GE(rounds, 1);
}

#endif
