// Hesterwick on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). A new card puts up the lucky-number picker over the frozen reels; its Play
// button takes the numbers offered. Developer outcome 3 (key 2, then B at the maximum bet) shows the
// letters B, I, N and O: each landing letter calls the number on its ball, or, when that is the
// column's lucky number, plays the lucky match, which calls it at its end. The machine cashes out
// back to the lobby and stores its 120-byte record with the spins in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 134;
constexpr const char* Picked = "Dev Mode: Hesterwick lucky numbers";
constexpr const char* Called = "Dev Mode: Hesterwick number ";
// The picker's Play button (layout pixels).
constexpr float PlayX = 584.0f + 156.0f / 2.0f;
constexpr float PlayY = 393.0f + 51.0f / 2.0f;

} // namespace

TEST_F(MachineTour, Hesterwick) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Hesterwick", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");
    PauseGameTime(600);
    Screenshot("hesterwick-picker.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(PlayX, PlayY, Picked)) << Log();
    // The five lucky numbers, one from each column's fifteen (B 1..15 up to O 61..75).
    std::istringstream numbers(visit_.LastLine(Picked).substr(std::string(Picked).size()));
    for (int column = 0; column < 5; ++column) {
        int n = 0;
        ASSERT_TRUE(numbers >> n) << visit_.LastLine(Picked);
        EXPECT_GE(n, 15 * column + 1);
        EXPECT_LE(n, 15 * column + 15);
    }

    // B, I, N and O land: four numbers are called (a lucky one at the end of its match).
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", Called)) << Log();
    ASSERT_TRUE(WaitForLog(Called, 30000, 4)) << Log();
    PauseGameTime(500);
    Screenshot("hesterwick-called.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 120-byte record holds the spin.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 120);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 0), 1u) << "spins";
}

#endif
