// Dessimer on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. The developer outcomes fix no feature, so the
// features come from the insta-spins straight after it loads, drawn from the fixed seed: free spins
// (the blooming wilds settle at once under the insta-spin) and scatter spins on their generated
// strips, each paid with the spin that won it. Then developer outcome 2 (key 1, then B) is a paid spin
// at the maximum bet (5 on 20 lines) that stops reels 1 to 5 on 0, 0, 0, 4, 0: Lion, Tiger and Plum
// blossoms on three reels pay their lines. The machine cashes out back to the lobby and stores its
// 136-byte record: the free-spin rounds paid at 88, the scatter-spin rounds at 112. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace DessimerE2ETest {

constexpr int GameId = 33;
// The seed whose insta-spins at the maximum bet bring free spins and scatter spins within the credits.
constexpr uint32_t Seed = 33;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Dessimer free spins triggered: ",
                                       "Dev Mode: Dessimer free spins paid "};
const MachineVisit::BonusLog ScatterSpins{"Dev Mode: Dessimer scatter spins triggered: ",
                                          "Dev Mode: Dessimer scatter spins paid "};
const MachineVisit::BonusLog Blooms{"Dev Mode: Dessimer blooming wilds triggered: ",
                                    "Dev Mode: Dessimer blooming wilds paid: "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Dessimer) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Dessimer", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits, 100 spins at the maximum bet.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the features from the seeded insta-spins ------------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(ScatterSpins.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins, ScatterSpins, Blooms})) << Log();
    Screenshot("dessimer-after-features.png");

    // --- a paid spin ------------------------------------------------------------------------------------
    const size_t countedUps = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    ASSERT_TRUE(WaitForLog(CountedUp, 60000, countedUps + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);
    Screenshot("dessimer-paid-spin.png");

    const int64_t freeSpinRounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    const int64_t scatterSpinRounds = static_cast<int64_t>(visit_.Count(ScatterSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), freeSpinRounds);
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(ScatterSpins.opened)), scatterSpinRounds);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds at 88, the scatter-spin rounds at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), freeSpinRounds) << "free-spin rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), scatterSpinRounds) << "scatter-spin rounds";
}

} // namespace DessimerE2ETest

#endif
