// Vantrelle, the honeycomb machine, on the machines' tour, opened from its place in the lobby's
// centre view. Developer outcome 3 (key 3, then B: the Ra head at the top of the middle column and a
// WildQueen at its bottom) always runs the wild spread, and the spin pays: Z collects the win once it
// counts up, which pays it all at once. The machine cashes out back to the lobby and stores its
// 112-byte record: the maximum bet, the win, and no rotation bonus. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VantrelleE2ETest {

constexpr int GameId = 289;
constexpr int64_t MaxBet = 5 * 36; // credits of a cent
// The machine's place in the lobby's centre view (layout pixels).
constexpr float MachineX = 514.0f + 82.0f / 2.0f;
constexpr float MachineY = 425.0f + 206.0f / 2.0f;
constexpr const char* Paid = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Vantrelle) {
    ASSERT_TRUE(visit_.OpenMachine(MachineX, MachineY, GameId)) << Log();
    EXPECT_EQ(Log().find("No screen could be made"), std::string::npos) << Log();

    // $10 typed into the amount box and Enter: 1,000 credits of a cent. Key 3 picks the outcome
    // with the Ra head at the top of the middle column and a WildQueen at its bottom; B bets the
    // maximum (5 credits on 36 lines) and spins it. The log gives the stops shown in row 1.
    visit_.InsertMoney("10");
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 4 1 4 1")) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vantrelle wild spread, ", 10000)) << Log();
    PauseGameTime(1500);
    Screenshot("vantrelle-wild-spread.png");
    // Once the wilds have spread the win counts up: Z collects it (a Z before that means nothing to
    // the machine).
    bool counted = false;
    for (int i = 0; i < 60 && !counted; ++i) {
        visit_.Keys("z");
        counted = WaitForLog(Paid, 500);
    }
    ASSERT_TRUE(counted) << Log();
    const int64_t win = visit_.LastNumber(Paid);
    EXPECT_GT(win, 0);
    EXPECT_EQ(visit_.LastNumber("credits, credit meter "), 1000 - MaxBet + win) << visit_.LastLine("win counted up");
    Screenshot("vantrelle-counted.png");

    // C cashes out and goes back to the lobby.
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record holds the one spin at the maximum bet and its win; no rotation bonus started.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "spins";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 16)), MaxBet) << "cents bet";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), win) << "credits won";
    const size_t rotations = visit_.Count("Dev Mode: Vantrelle rotation bonus started");
    EXPECT_EQ(rotations, 0u);
    EXPECT_EQ(stats[80], rotations);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), rotations);
}

} // namespace VantrelleE2ETest

#endif
