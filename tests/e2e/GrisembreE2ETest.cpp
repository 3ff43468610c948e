// Grisembre on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. The developer outcomes fix no feature (outcome 2 stops
// the reels on 0, 0, 0, 4, 0, whose windows hold no mirror and no Bonus run), so the symbol spin comes
// from the insta-spins straight after the machine loads, drawn from the fixed seed at the maximum bet
// (5 on 25 lines): a Bonus on reels 1, 3 and 5 spins the symbol on reel 5 for 2 to 4 seconds, then ten
// free spins read the lines by the type it stopped on and are paid with the spin that started them.
// Then developer outcome 2 (key 1, then B) is a paid spin. The machine cashes out back to the lobby
// and stores its 112-byte record with the free-spin rounds at 88. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace GrisembreE2ETest {

constexpr int GameId = 230;
// The seed whose insta-spins at the maximum bet bring the symbol spin within the credits.
constexpr uint32_t Seed = 232;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Grisembre free spins triggered: ",
                                       "Dev Mode: Grisembre free spins paid "};
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Grisembre) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Grisembre", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $300 at one cent: 30,000 credits, 240 spins at the maximum bet.
    visit_.InsertMoney("300");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the symbol spin and its free spins from the seeded insta-spins ----------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 240000)) << Log();
    Screenshot("grisembre-symbol-spin.png");
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("grisembre-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round opened was paid";
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 10) << visit_.LastLine(FreeSpins.opened);

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    PauseGameTime(1000);
    Screenshot("grisembre-paid-spin.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace GrisembreE2ETest

#endif
