// The Vantrelle honeycomb machine in the real program, on the stand-in assets of the shared staged
// game root: opened from the lobby (its place in the centre view), it takes money, spins the
// developer outcome of key 3 (the Ra head over a WildQueen on the middle column, so the wild spread
// always runs) and pays; then the developer's insta-spin runs until it reaches a feature (a wild
// spread or the rotation bonus); the machine cashes out and returns to the lobby. The log tells
// where the machine is (developer mode is on for its log lines); afterwards the player's balances
// agree with the money the machine's 112-byte statistics file says was bet and won. Screenshots go
// to test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 289;
constexpr int64_t MaxBet = 5 * 36; // credits of a cent
// The machine's place in the lobby's centre view (layout pixels).
constexpr float MachineX = 514.0f + 82.0f / 2.0f;
constexpr float MachineY = 425.0f + 206.0f / 2.0f;

class VantrelleE2ETest : public MachineE2ETest {
protected:
    VantrelleE2ETest() : MachineE2ETest("Tess") {}
};

} // namespace

TEST_F(VantrelleE2ETest, OpensFromTheLobbyPaysTheWildSpreadReachesAFeatureInInstaSpinAndReturns) {
    ASSERT_NE(playerId_, -1);
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(WaitForLog("Lobby: ready: player " + std::to_string(playerId_))) << Log();
    Screenshot("vantrelle-lobby.png");
    ASSERT_TRUE(visit_.OpenMachine(MachineX, MachineY, GameId)) << Log();
    EXPECT_EQ(Log().find("No screen could be made"), std::string::npos) << Log();
    Screenshot("vantrelle-insert-money.png");

    // $10 typed into the amount box and Enter: 1,000 credits of a cent. Key 3 picks the outcome
    // with the Ra head at the top of the middle column and a WildQueen at its bottom; B bets the
    // maximum (5 credits on 36 lines) and spins it. The log gives the stops shown in row 1.
    visit_.InsertMoney("10");
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 4 1 4 1")) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vantrelle wild spread, ", 10000)) << Log();
    Pause(1500);
    Screenshot("vantrelle-wild-spread.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    Screenshot("vantrelle-counted.png");
    {
        const std::string line = visit_.LastLine("win counted up, paid ");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, std::regex("win counted up, paid (\\d+) credits, credit meter (\\d+)")))
            << line;
        const int64_t win = std::stoll(m[1].str());
        EXPECT_GT(win, 0);
        EXPECT_EQ(std::stoll(m[2].str()), 1000 - MaxBet + win);
    }
    Pause(2600); // past the engine's look for a feature

    // The insta-spin on (it lifts the insertion cap), then more money, and the insta-spin runs
    // until it reaches a feature: a second wild spread or the rotation bonus.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    Screenshot("vantrelle-insta-on.png");
    visit_.Keys("i");
    Pause(600);
    visit_.InsertMoney("350");
    visit_.Keys("m");
    bool feature = false;
    for (int i = 0; i < 240 && !feature; ++i) {
        Pause(500);
        feature = visit_.Count("Dev Mode: Vantrelle wild spread, ") >= 2 ||
                  visit_.Count("Dev Mode: Vantrelle rotation bonus started") > 0;
    }
    ASSERT_TRUE(feature) << Log();
    Screenshot("vantrelle-insta-feature.png");
    // The insta-spin goes off even while a rotation bonus has the machine's input.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    Pause(3000);
    Screenshot("vantrelle-after-insta.png");

    // C cashes out and goes back to the lobby. A win still counting or a rotation bonus still
    // running takes other keys (they collect, or hurry the bonus on) until it is over.
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(500);
    Screenshot("vantrelle-lobby-again.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // Every cent bet and won is in the statistics of the world played, and the balances agree.
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(GameId, playedDream);
    ASSERT_EQ(stats.size(), 112u);
    const int64_t bet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    EXPECT_GE(LittleEndian::Get32(stats, 0), 2u); // spins
    EXPECT_EQ(bet % MaxBet, 0);
    EXPECT_EQ(dream + real, 2 * StartCents - bet + won);
    // Each rotation bonus that started was played to its end (or paid on leaving) and counted.
    const size_t rotations = visit_.Count("Dev Mode: Vantrelle rotation bonus started");
    EXPECT_EQ(stats[80], rotations);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), rotations);
}

#endif
