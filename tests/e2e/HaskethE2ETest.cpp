// Hasketh on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed). The visit inserts $10 and spins developer
// outcome 2 (key 1, then B) at the maximum bet: scatters on reels 1 and 2 start three respins with
// those reels held. Every spin of it shows at least those two scatters, 2 total bets each; the
// series is paid with the spin that started it, then the machine cashes out back to the lobby, and
// the balance of the world played and the machine's 112-byte record hold the spin and its series.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace HaskethE2ETest {

constexpr int GameId = 142;

TEST_F(MachineTour, Hasketh) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Hasketh", GameId)) << Log();

    // $10 at one cent: 1,000 credits; the maximum bet is 5 on 25 lines, 125 credits.
    visit_.InsertMoney("10");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: Hasketh respins triggered", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Hasketh respins paid", 60000)) << Log();
    const int64_t series = LogNumbers::NumberAfter(Log(), "Dev Mode: Hasketh respins paid ");
    // Three respins, each with at least the two held scatters (2 total bets).
    EXPECT_GE(series, 3 * 2 * 125);
    // Z collects the spin's win at once rather than counting it up.
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up", 60000)) << Log();
    Screenshot("hasketh-respins.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "one respin series";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), series) << "its total";
    // The spin that started it paid at least its own two scatters beside the series.
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), series + 2 * 125);
}

} // namespace HaskethE2ETest

#endif
