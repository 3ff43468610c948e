// Hesterwick on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). A new card puts up the lucky-number picker over the frozen reels; its Play
// button takes the numbers offered. Developer outcome 5 (key 4, then B at the maximum bet) shows all
// five letters B, I, N, G and O: each landing letter calls the number on its ball, or, when that is
// the column's lucky number, plays the lucky match, which calls it at its end. Every spin calls one
// number of each column, so within fifteen spins the five lucky numbers are called and the bingo
// round opens: a ball is picked, the called numbers roll onto the card, and the round pays its prize
// ladder's entry for the lines completed times the doublers' multiplier (worked here from the table,
// not the machine's), which the count-up pays with the spin. The machine cashes out back to the lobby
// and stores its 120-byte record with the spins, the round (bonus block at 88) and a blackout (at 112)
// in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace HesterwickE2ETest {

constexpr int GameId = 134;
constexpr const char* Picked = "Dev Mode: Hesterwick lucky numbers";
constexpr const char* Called = "Dev Mode: Hesterwick number ";
// The picker has faded out and the machine takes spins (and the developer's outcome keys) again.
constexpr const char* CardInPlay = "Dev Mode: Hesterwick card in play";
constexpr const char* RoundOpened = "Dev Mode: bonus game started";
constexpr const char* BallChosen = "Dev Mode: Hesterwick ball 1 chosen";
constexpr const char* RoundOver = "Dev Mode: Hesterwick bingo round over, ";
constexpr const char* RoundPaid = "Dev Mode: Hesterwick bingo bonus paid ";
// The picker's Play button (layout pixels).
constexpr float PlayX = 584.0f + 156.0f / 2.0f;
constexpr float PlayY = 393.0f + 51.0f / 2.0f;
// The first of the five balls on the bonus screen (the middle of its rectangle).
constexpr float FirstBallX = (0.0478516f + 0.132812f / 2.0f) * 1024.0f;
constexpr float FirstBallY = (0.427083f + 0.177083f / 2.0f) * 768.0f;
// The prize ladder, in total bets, by lines completed (0..12).
constexpr int64_t Ladder[13] = {1, 1, 1, 2, 2, 3, 3, 4, 5, 8, 10, 12, 15};

// The numbers the log says were called, in order.
std::vector<int> CalledNumbers(const std::string& log) {
    std::vector<int> called;
    for (size_t at = log.find(Called); at != std::string::npos; at = log.find(Called, at + 1))
        called.push_back(std::atoi(log.c_str() + at + std::string(Called).size()));
    return called;
}

TEST_F(MachineTour, Hesterwick) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Hesterwick", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for fifteen spins at the maximum bet.
    visit_.InsertMoney("50");
    PauseGameTime(600);
    Screenshot("hesterwick-picker.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(PlayX, PlayY, Picked)) << Log();
    // The five lucky numbers, one from each column's fifteen (B 1..15 up to O 61..75).
    std::istringstream numbers(visit_.LastLine(Picked).substr(std::string(Picked).size()));
    std::vector<int> lucky;
    for (int column = 0; column < 5; ++column) {
        int n = 0;
        ASSERT_TRUE(numbers >> n) << visit_.LastLine(Picked);
        EXPECT_GE(n, 15 * column + 1);
        EXPECT_LE(n, 15 * column + 15);
        lucky.push_back(n);
    }
    ASSERT_TRUE(WaitForLog(CardInPlay, 10000)) << Log();

    // Spins of outcome 5 until the round opens: each calls five numbers, one of each column. A spin
    // is over once, after its reels' stop, the log says its win is counted up or the machine is ready.
    auto spinSettled = [this] {
        for (int waited = 0; waited < 30000; waited += 100) {
            const std::string log = Log();
            const size_t stopped = log.rfind("Dev Mode: reels stopped at");
            if (stopped != std::string::npos &&
                (log.find("Dev Mode: win counted up", stopped) != std::string::npos ||
                 log.find("Dev Mode: ready for a spin", stopped) != std::string::npos))
                return true;
            MachineVisit::Pause(100);
        }
        return false;
    };
    int spins = 0;
    while (Log().find(RoundOpened) == std::string::npos) {
        ASSERT_LT(spins, 15) << "fifteen spins call every number\n" << Log();
        ASSERT_TRUE(visit_.PlayOutcomeUntil("4 b", "Dev Mode: reels stopped at 4 2 4 2 4")) << Log();
        ++spins;
        ASSERT_TRUE(WaitForLog(Called, 30000, static_cast<size_t>(5 * spins))) << Log();
        // The win of the letters' line is collected at once (Z) rather than counted up.
        visit_.Keys("z");
        if (spins == 1) {
            PauseGameTime(300);
            Screenshot("hesterwick-called.png");
        }
        const std::vector<int> called = CalledNumbers(Log());
        int luckyCalled = 0;
        for (int n : lucky) luckyCalled += std::count(called.begin(), called.end(), n) == 1 ? 1 : 0;
        if (luckyCalled == 5) {
            ASSERT_TRUE(WaitForLog(RoundOpened, 30000)) << Log();
        } else {
            ASSERT_TRUE(spinSettled()) << Log();
        }
    }
    const std::vector<int> called = CalledNumbers(Log());
    ASSERT_EQ(called.size(), static_cast<size_t>(5 * spins));
    for (int column = 0; column < 5; ++column) {
        // Every spin called one number of each column, never one twice.
        int inColumn = 0;
        for (size_t i = 0; i < called.size(); ++i) {
            if ((called[i] - 1) / 15 == column) ++inColumn;
            EXPECT_EQ(std::count(called.begin(), called.end(), called[i]), 1) << called[i];
        }
        EXPECT_EQ(inColumn, spins) << "column " << column;
    }

    // The round: the first ball is picked, the balls roll, the prize shows.
    PauseGameTime(500);
    Screenshot("hesterwick-balls.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(FirstBallX, FirstBallY, BallChosen)) << Log();
    ASSERT_TRUE(WaitForLog(RoundOver, 120000)) << Log();
    Screenshot("hesterwick-card.png");
    int64_t lines = -1, multiplier = -1, bet = -1, win = -1;
    {
        const std::string over = visit_.LastLine(RoundOver);
        ASSERT_EQ(std::sscanf(over.c_str() + std::string(RoundOver).size(),
                              "%" SCNd64 " lines, multiplier %" SCNd64 ", total bet %" SCNd64 ", win %" SCNd64,
                              &lines, &multiplier, &bet, &win),
                  4)
            << over;
    }
    ASSERT_GE(lines, 0);
    ASSERT_LE(lines, 12);
    EXPECT_GT(bet, 0);
    // The multiplier: 1, or 2 and up by 2 for each doubler in a completed line.
    EXPECT_TRUE(multiplier == 1 || (multiplier >= 2 && multiplier % 2 == 0)) << multiplier;
    // A round with no ball on the card pays nothing; with every number called it cannot happen.
    if (called.size() < 75 && win == 0) {
        EXPECT_EQ(lines, 0);
    } else {
        EXPECT_EQ(win, Ladder[lines] * bet * multiplier) << visit_.LastLine(RoundOver);
    }
    if (called.size() == 75) {
        EXPECT_EQ(lines, 12) << "every number called is a blackout";
    }

    // The congratulations take a click anywhere; the prize is paid with the spin.
    PauseGameTime(3500);
    ASSERT_TRUE(visit_.ClickUntilLogged(512.0f, 700.0f, RoundPaid)) << Log();
    EXPECT_EQ(visit_.LastNumber(RoundPaid), win);
    // The round's card is over: once the spin is paid a new one puts the picker up, and the machine
    // takes nothing else (not even the cash-out) until its numbers are played.
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up", 30000, static_cast<size_t>(spins))) << Log();
    PauseGameTime(600);
    Screenshot("hesterwick-new-card.png");
    for (int tries = 0; tries < 12 && visit_.Count(Picked) < 2; ++tries) {
        visit_.Click(PlayX, PlayY);
        WaitForLog(Picked, 1500, 2);
    }
    ASSERT_EQ(visit_.Count(Picked), 2u) << Log();
    ASSERT_TRUE(WaitForLog(CardInPlay, 10000, 2)) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 120-byte record holds the spins, the round with its win, and the blackout when there was one.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 120);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 0), static_cast<uint32_t>(spins)) << "spins";
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "bonus rounds";
    EXPECT_EQ(LittleEndian::Get32(stats, 112), lines == 12 ? 1u : 0u) << "blackouts";
}

} // namespace HesterwickE2ETest

#endif
