// Caldrex on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. The developer outcomes fix no feature, so the free
// spins come from the insta-spins straight after it loads, drawn from the fixed seed at the maximum
// bet (5 on 20 lines): a run of BonusLogos starts them, every BonusLogo of a free spin raises the
// multiplier, and the round is paid with the spin that started it. Then developer outcome 2 (key 1,
// then B) is a paid spin that stops reels 1 to 5 on 0, 0, 0, 4, 0: a run of three Warriors on line 2
// (the first a WildChief in the Dream World, where the tour's player plays). The machine cashes out
// back to the lobby and stores its 112-byte record with the free-spin rounds at 88.
// Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CaldrexE2ETest {

constexpr int GameId = 209;
// The seed whose insta-spins at the maximum bet bring free spins within the credits.
constexpr uint32_t Seed = 209;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Caldrex free spins triggered: ",
                                       "Dev Mode: Caldrex free spins paid "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Caldrex) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Caldrex", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $200 at one cent: 20,000 credits, 200 spins at the maximum bet.
    visit_.InsertMoney("200");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the free spins from the seeded insta-spins ------------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("caldrex-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round opened was paid";
    const int64_t spins = visit_.LastNumber(FreeSpins.opened);
    EXPECT_TRUE(spins == 9 || spins == 14 || spins == 19) << visit_.LastLine(FreeSpins.opened);

    // --- a paid spin ------------------------------------------------------------------------------------
    const size_t countedUps = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    ASSERT_TRUE(WaitForLog(CountedUp, 60000, countedUps + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);
    Screenshot("caldrex-paid-spin.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace CaldrexE2ETest

#endif
