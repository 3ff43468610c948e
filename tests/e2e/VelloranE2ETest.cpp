// Velloran on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). Developer outcome 2 (key 1, then B) is a paid spin at the maximum bet: its stops
// 0, 0, 0, 4, 0 show three rows of line wins, the Bonus symbols of reels 1, 2, 3 and 5 just below the
// window. From there the developer's reel-stop sliders move reels 1 to 3 one stop on, and the spin with
// step stops on lands at 1, 1, 1, 4, 0: three Bonus symbols in the bottom row open six free spins (the
// machine's sparkles draw from its generator in every frame, so no seed would bring them). The insta-
// spin then lays each free spin's carpet and collects its lamps at once, and the round is paid. The
// machine cashes out back to the lobby and stores its 112-byte record with the free-spin rounds at 88.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VelloranE2ETest {

constexpr int GameId = 234;
constexpr int StripLength = 64;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Velloran free spins triggered: ",
                                       "Dev Mode: Velloran free spins paid "};
constexpr const char* CarpetsLanded = "Dev Mode: Velloran carpets landed";

TEST_F(MachineTour, Velloran) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Velloran", GameId)) << Log();
    // $100 at one cent: 10,000 credits.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    PauseGameTime(1500);
    Screenshot("velloran-paid-spin.png");
    EXPECT_EQ(visit_.Count(FreeSpins.opened), 0u) << Log();

    // --- the free spins from three Bonus symbols ---------------------------------------------------------
    ASSERT_TRUE(visit_.SpinOntoStops({1, 1, 1, 4, 0}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 10000)) << Log();
    EXPECT_EQ(visit_.FirstLine(FreeSpins.opened), std::string(FreeSpins.opened) + "6 spins");
    // The insta-spin plays the round (step stops served one spin only).
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    PauseGameTime(300);
    Screenshot("velloran-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round opened was paid";
    // Every free spin ended in its carpets: at least the six the round opened with.
    EXPECT_GE(static_cast<int64_t>(visit_.Count(CarpetsLanded)), 6) << Log();
    const std::string log = Log();
    for (size_t at = log.find(FreeSpins.paid); at != std::string::npos; at = log.find(FreeSpins.paid, at + 1))
        EXPECT_GE(LogNumbers::NumberAfter(log, FreeSpins.paid, at), 0) << log.substr(at, 60);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace VelloranE2ETest

#endif
