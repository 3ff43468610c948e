// Caldrex 2 on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum on 40
// lines. Outcome 3 (key 2, then B) stops a run of SymbolE on line 25: a paid spin counted up. Outcome
// 2 (key 1, then B) stops three Bonus on line 4: 10 free spins at a multiplier of 2. The first free
// spins play as a player sees them, each Bonus in view sending its award to a meter; the developer's
// insta-spin plays the rest at once (the tour's fixed seed draws their stops and awards), and the
// triggering spin then pays what they won. Every award run that opened is paid with its spin. The
// machine cashes out back to the lobby and stores its 112-byte record with the free-spin rounds at 88.
// Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace Caldrex2E2ETest {

constexpr int GameId = 121;
constexpr uint32_t Seed = 12;
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Caldrex2 free spins triggered: ",
                                       "Dev Mode: Caldrex2 free spins paid "};
const MachineVisit::BonusLog AwardRun{"Dev Mode: Caldrex2 award run triggered", "Dev Mode: Caldrex2 award run paid "};
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";

TEST_F(MachineTour, Caldrex2) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Caldrex 2", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // A paid spin: outcome 3's SymbolE run pays and counts up.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", CountedUp)) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);

    // Free spins: outcome 2's three Bonus on line 4.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 10) << visit_.LastLine(FreeSpins.opened);
    // Two free spins play as a player sees them; the developer's insta-spin plays the rest at once.
    const size_t stopped = visit_.Count(ReelsStopped);
    ASSERT_TRUE(WaitForLog(ReelsStopped, 60000, stopped + 2)) << Log();
    Screenshot("caldrex2-free-spin.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins, AwardRun})) << Log();
    Screenshot("caldrex2-after-free-spins.png");
    ASSERT_GE(visit_.LastNumber(FreeSpins.paid), 0) << Log();
    // Every award run that opened was paid with its spin; the round had at least its ten spins.
    EXPECT_EQ(visit_.Count(AwardRun.opened), visit_.Count(AwardRun.paid)) << Log();
    EXPECT_GE(visit_.Count(ReelsStopped), stopped + 10u) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace Caldrex2E2ETest

#endif
