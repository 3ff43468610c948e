// Gravenor on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The visit inserts $50 and spins developer outcome 2 (key 1, then B at the
// maximum bet): stops 0, 0, 0, 4, 0 pay 240 credits a line credit (worked out by hand from the
// strips, the pay table and the 25 lines: Box3 and cash register threes on nine lines), 1,200
// credits at 5 a line, collected at once (Z) rather than counted up. The machine cashes out back to
// the lobby; the balance of the world played and the 112-byte record hold the spin. A screenshot of
// the win goes to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace GravenorE2ETest {

constexpr int GameId = 206;

TEST_F(MachineTour, Gravenor) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Gravenor", GameId)) << Log();

    // $50 at one cent: 5,000 credits. The maximum bet is 5 credits on 25 lines.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 0 0 0 4 0", 30000)) << Log();
    // Z collects the win at once; a key that came before the win showed leaves it to count up.
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid 1200 credits, credit meter 6075", 30000)) << Log();
    Screenshot("gravenor-win.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // 6,075 credits of a cent came back for the $50 inserted: $10.75 more in the world played.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    int64_t dream = 0;
    int64_t real = 0;
    BalanceChange(dream, real);
    EXPECT_EQ(dream + real, 1075);
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "one spin";
    EXPECT_EQ(LittleEndian::Get64(stats, 72), 1200u) << "credits won";
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 0u) << "no bonus round";
}

} // namespace GravenorE2ETest

#endif
