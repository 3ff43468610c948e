// Beldrossa on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed). The visit inserts $10 and spins developer
// outcome 2 (key 1, then B) at the maximum bet: Bonus symbols on the top row of reels 1 to 3 start the
// turkey shoot. It clicks the directions away and shoots a turkey of the front row by its click, then
// lets the developer's insta-spin play the rest of the shoot at once. The shoot is paid with the spin
// that started it; the machine cashes out back to the lobby, and its 112-byte record holds the shoot.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace BeldrossaE2ETest {

constexpr int GameId = 215;
const MachineVisit::BonusLog Shoot{"Dev Mode: Beldrossa turkey shoot triggered",
                                   "Dev Mode: Beldrossa turkey shoot paid "};

TEST_F(MachineTour, Beldrossa) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Beldrossa", GameId)) << Log();

    // $10 at one cent: 1,000 credits; the maximum bet is 5 on 20 lines, 100 credits.
    visit_.InsertMoney("10");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog(Shoot.opened, 30000)) << Log();
    PauseGameTime(500);
    Screenshot("beldrossa-shoot.png");
    // The directions box takes a click anywhere; then the turkey in the middle of the front row.
    visit_.Click(509.0f, 287.0f);
    PauseGameTime(300);
    ASSERT_TRUE(visit_.ClickUntilLogged(531.0f, 586.0f, "Dev Mode: Beldrossa turkey shot")) << Log();
    const int64_t firstPrize = LogNumbers::NumberAfter(Log(), "Dev Mode: Beldrossa turkey shot ");
    // A turkey pays 15 line bets for itself and each chicken it hid.
    EXPECT_EQ(firstPrize % 75, 0);
    EXPECT_GE(firstPrize, 75);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Shoot.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Shoot})) << Log();
    const std::string log = Log();
    const int64_t shoot = LogNumbers::NumberAfter(log, Shoot.paid);
    EXPECT_GE(shoot, firstPrize);
    EXPECT_EQ(visit_.Count(Shoot.paid), visit_.Count(Shoot.opened)) << "every shoot opened was paid";
    const int64_t shoots = static_cast<int64_t>(visit_.Count(Shoot.paid));
    Screenshot("beldrossa-after-shoot.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), shoots) << "the shoots";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), shoot) << "their total";
}

} // namespace BeldrossaE2ETest

#endif
