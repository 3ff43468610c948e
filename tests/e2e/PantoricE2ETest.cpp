// Pantoric on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The developer outcomes fix none of this machine's features
// (outcome 2's stops show the special wild on neither outer reel), so the features come from the
// insta-spins straight after it loads, drawn from the fixed seed: the special wild on reels 1 and 5
// grows into the full-reel wild and the spin pays with it; three bonus symbols give free spins, whose
// marked stops throw gems (the insta-spin awards them at once) and whose total is paid with the spin
// that started them ("Free Spins Paid:"). Then developer outcome 2 (key 1, then B) is a paid spin at the
// maximum bet on stops 0, 0, 0, 4, 0. The machine cashes out back to the lobby and stores its 112-byte
// record with the free-spin rounds at 88. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PantoricE2ETest {

constexpr int GameId = 113;
constexpr uint32_t Seed = 113;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
const MachineVisit::BonusLog Wild{"Dev Mode: Pantoric full-reel wild triggered: ",
                                  "Dev Mode: Pantoric full-reel wild paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Pantoric free spins triggered: ",
                                       "Dev Mode: Pantoric free spins paid "};
const MachineVisit::BonusLog Gems{"Dev Mode: Pantoric gem throw triggered: ", "Dev Mode: Pantoric gem throw paid "};

TEST_F(MachineTour, Pantoric) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Pantoric", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the features from the seeded insta-spins ------------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    // Bet Max spins, and the insta-spin goes on from there; the click waits until the developer panel
    // is out of the way (on it, it could switch the insta-spin off again).
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Wild.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Wild, FreeSpins, Gems})) << Log();
    Screenshot("pantoric-after-features.png");
    EXPECT_GT(visit_.Count(Gems.paid), 0u) << "the free spins threw gems";

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    PauseGameTime(1500);
    Screenshot("pantoric-paid-spin.png");
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(FreeSpins.paid); at != std::string::npos; at = log.find(FreeSpins.paid, at + 1)) {
        EXPECT_GE(LogNumbers::NumberAfter(log, FreeSpins.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round opened was paid";
    EXPECT_EQ(visit_.Count(Wild.opened), visit_.Count(Wild.paid)) << "every full-reel wild was paid";
    EXPECT_EQ(visit_.Count(Gems.opened), visit_.Count(Gems.paid)) << "every gem throw was paid";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace PantoricE2ETest

#endif
