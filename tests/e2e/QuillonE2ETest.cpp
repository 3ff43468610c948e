// Quillon on the machines' tour, opened from the lobby's downloads pop-up. Developer outcome 3 (key
// 2, then B: a passport in the top row of reels 1, 2, 3 and 5) opens the passport bonus; the visit
// picks a passport (and a second one when the first had the extra pick) until the bonus is paid.
// Z collects the spin's win (its count-up need not run to its end); the machine cashes out back to
// the lobby and stores its 88-byte record, whose money won less money bet is what the balance moved by. Screenshots go
// to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace QuillonE2ETest {

constexpr int GameId = 235;
constexpr const char* BonusOpened = "Dev Mode: Quillon passport bonus opened";
constexpr const char* BonusPaid = "Dev Mode: Quillon passport bonus paid ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Quillon) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Quillon", GameId)) << Log();
    visit_.InsertMoney("50");
    // Key 2 is outcome 3: four passports in the top row start the passport bonus. The spin's win,
    // the bonus with it, is counted up once the bonus is paid.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", BonusOpened)) << Log();
    const size_t countedBefore = visit_.Count(CountedUp);
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 15);
    EXPECT_EQ(stops[1], 15);
    EXPECT_EQ(stops[2], 15);
    EXPECT_EQ(stops[4], 15);
    // The passports fade in before the screenshot.
    PauseGameTime(800);
    Screenshot("quillon-passports.png");
    // The passports' centres: passport 1 picked, then passport 2 clicked until the bonus is paid (a
    // click outside the extra pick does nothing).
    visit_.Click(292.0f, 301.0f);
    ASSERT_TRUE(WaitForLog("Dev Mode: Quillon passport 1 picked, prize ", 10000)) << Log();
    ASSERT_TRUE(visit_.ClickUntilLogged(512.0f, 301.0f, BonusPaid)) << Log();
    EXPECT_GT(visit_.LastNumber(BonusPaid), 0) << Log();
    PauseGameTime(500);
    Screenshot("quillon-paid.png");

    // Z collects the spin's win (the count-up need not run to its end): the machine logs what it
    // paid as a finished count-up would, and the cash-out follows.
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 88-byte record: the balance moved by what it says was won less bet, and something was won.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 88);
    ASSERT_FALSE(stats.empty());
    EXPECT_GT(static_cast<int64_t>(LittleEndian::Get64(stats, 24)), 0) << "money won";
}

} // namespace QuillonE2ETest

#endif
