// Strevan on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Its developer outcomes start the free spins only when reel 5 happens to
// land on a bonus symbol, so the visit fixes the machine's seed, inserts $50 and lets the
// developer's insta-spin play at the maximum bet until a round of free spins is paid (the hats its
// wild reels send, and a pick when enough come, are played at once with it). The machine cashes out
// back to the lobby and stores its 112-byte record with the free-spin rounds at 88. A screenshot
// goes to test-artifacts.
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
constexpr uint32_t Seed = 1;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Strevan free spins triggered", "Dev Mode: Strevan free spins paid "};

TEST_F(MachineTour, Strevan) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Strevan", GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 180000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("strevan-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record's block at 88 counts the free-spin rounds paid.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace StrevanE2ETest

#endif
