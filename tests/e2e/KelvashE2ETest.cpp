// Kelvash on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed). The visit inserts $10 and spins developer
// outcome 5 (key 4, then B) at the maximum bet, which pays a win worked out by hand, collected at
// once (Z) rather than counted up; the machine cashes out back to the lobby, and the balance of the
// world played and the machine's 112-byte record hold the spin. A screenshot of the outcome goes to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace KelvashE2ETest {

constexpr int GameId = 132;

TEST_F(MachineTour, Kelvash) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Kelvash", GameId)) << Log();

    // $10 at one cent: 1,000 credits. Key 4 is outcome 5, B spins it at the maximum bet (5 on 20
    // lines, 100 credits). Stops 3 3 3 4 4 show rows 5 5 5 7 7 / 7 7 7 0 0 / 0 0 0 6 7:
    // three rhinos on line 1 (10), three lions on line 2 (25), three binoculars on line 3 (10) and
    // two lions on lines 6 and 10 (5 each): 55 a credit, 275 credits.
    visit_.InsertMoney("10");
    visit_.Keys("4 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 3 3 4 4", 30000)) << Log();
    // Z collects the win at once; a key that came before the win showed leaves it to count up.
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid 275 credits, credit meter 1175", 30000)) << Log();
    Screenshot("kelvash-outcome-5.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // One spin of 100 credits at one cent that won 275.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    int64_t dream = 0;
    int64_t real = 0;
    BalanceChange(dream, real);
    EXPECT_EQ(dream + real, 275 - 100);
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "one spin";
    EXPECT_EQ(LittleEndian::Get64(stats, 72), 275u) << "credits won";
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 0u) << "no free-spin round";
}

} // namespace KelvashE2ETest

#endif
