// Strevan on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The visit inserts $50 and plays developer outcome 2 (key 1, then B: stops
// 0, 0, 0, 4, 0, the Bonus symbols of reels 1, 3 and 5 just below the window). From there the
// developer's reel-stop sliders move reels 1, 3 and 5 one stop on, and the spin with step stops on
// lands at 1, 0, 1, 4, 1: three Bonus symbols in the bottom row start the free spins. The insta-spin
// then plays them at once (the hats the wild reels send, and a pick when enough come) and the round
// is paid. The machine cashes out back to the lobby and stores its 112-byte record with the
// free-spin rounds at 88. A screenshot goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace StrevanE2ETest {

constexpr int GameId = 218;
constexpr int StripLength = 64;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Strevan free spins triggered", "Dev Mode: Strevan free spins paid "};

TEST_F(MachineTour, Strevan) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Strevan", GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    EXPECT_EQ(visit_.Count(FreeSpins.opened), 0u) << Log();

    ASSERT_TRUE(visit_.SpinOntoStops({1, 0, 1, 4, 1}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 10000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("strevan-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_GE(LogNumbers::NumberAfter(visit_.FirstLine(FreeSpins.paid), FreeSpins.paid), 0)
        << visit_.FirstLine(FreeSpins.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record's block at 88 counts the free-spin rounds paid.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace StrevanE2ETest

#endif
