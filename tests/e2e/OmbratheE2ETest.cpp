// Ombrathe on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed). The visit inserts $10 and spins developer
// outcome 4 (key 3, then B) at the maximum bet: its lines pay a win worked out by hand and its four
// scatters open the scatter pick; a click on the scatter of reel 1 pays that reel's tier (1, 10 or
// 50 total bets), collected at once with the lines (Z). The machine cashes out back to the lobby, and
// the balance of the world played and the machine's 112-byte record hold the spin. Screenshots of
// the pick and of the outcome go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

TEST_F(MachineTour, Ombrathe) {
    constexpr int OmbratheGameId = 229;
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ombrathe", OmbratheGameId)) << Log();

    // $10 at one cent: 1,000 credits. Key 3 is outcome 4, B spins it at the maximum bet (5 on 20
    // lines, 100 credits). Stops 60 on every reel show rows Sc Sc Sc Sc S / Engine x5 /
    // Coach Coach W Coach Coach: Engine x5 on lines 1 and 19 (1,000 each), Coach x5 on line 3 (250)
    // and two Engines on line 18 (5): 2,255 a credit, 11,275 credits.
    visit_.InsertMoney("10");
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 60 60 60 60 60", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Ombrathe scatter pick triggered: 4 scatters", 30000)) << Log();
    PauseGameTime(800);
    Screenshot("ombrathe-scatter-pick.png");
    // The scatter of reel 1, row 1.
    const std::string paid = "Dev Mode: Ombrathe scatter pick paid ";
    ASSERT_TRUE(visit_.ClickUntilLogged(212, 125, paid)) << Log();
    const int64_t pick = visit_.LastNumber(paid);
    EXPECT_TRUE(pick == 100 || pick == 1000 || pick == 5000) << visit_.LastLine(paid);
    const int64_t won = 11275 + pick;
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(won) + " credits, credit meter " +
                               std::to_string(900 + won),
                           30000))
        << Log();
    Screenshot("ombrathe-outcome-4.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // One spin of 100 credits at one cent that won its lines and the pick.
    const std::vector<uint8_t> stats = PlayedRecord(OmbratheGameId, 112);
    ASSERT_FALSE(stats.empty());
    int64_t dream = 0;
    int64_t real = 0;
    BalanceChange(dream, real);
    EXPECT_EQ(dream + real, won - 100);
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "one spin";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), won) << "credits won";
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 0u) << "no free-spin round";
}

#endif
