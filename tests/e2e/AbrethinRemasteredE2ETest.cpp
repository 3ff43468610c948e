// Abrethin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), with the generator seeded from the developer's seed file. The developer's insta-spin
// plays from the first maximum bet until a spin's winning line runs through a wild: the reels with used
// wilds show their multipliers one after the other and the spin is paid, multiplied ("wild multipliers
// paid"). Then outcome 4 (key 3, then B) is a paid spin. The machine cashes out back to the lobby and
// stores its 88-byte record: every spin whose reels stopped counted, and money won. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace AbrethinRemasteredE2ETest {

constexpr int GameId = 38;
constexpr uint32_t Seed = 3838;
const MachineVisit::BonusLog Multipliers{"Dev Mode: Abrethin wild multipliers shown: ",
                                         "Dev Mode: Abrethin wild multipliers paid "};
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, AbrethinRemastered) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Abrethin", GameId)) << Log();
    // $100 at one cent: 10,000 credits, eighty maximum bets (5 on 25 lines) and more.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a wild line paid with its multiplier, reached by the seeded insta-spins ---------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(Multipliers.opened, 60000)) << Log();
    PauseGameTime(300);
    Screenshot("abrethin-multipliers.png");
    ASSERT_TRUE(WaitForLog(Multipliers.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Multipliers})) << Log();
    EXPECT_EQ(visit_.Count(Multipliers.opened), visit_.Count(Multipliers.paid)) << "every presentation paid";
    EXPECT_GT(visit_.LastNumber(Multipliers.paid), 0) << visit_.LastLine(Multipliers.paid);

    // --- a paid spin ------------------------------------------------------------------------------------
    const size_t ready = visit_.Count(Ready);
    const size_t countedUp = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", ReelsStopped)) << Log();
    bool over = false;
    for (int i = 0; i < 120 && !over; ++i) {
        over = visit_.Count(CountedUp) > countedUp || visit_.Count(Ready) > ready;
        if (!over) PauseGameTime(500);
    }
    ASSERT_TRUE(over) << Log();
    Screenshot("abrethin-paid-spin.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    const size_t spins = visit_.Count(ReelsStopped);

    // The record: every spin that stopped was counted once, and the wild lines won money.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 88);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 0)), spins) << "spins";
    EXPECT_GT(static_cast<int64_t>(LittleEndian::Get64(stats, 24)), 0) << "money won";
}

} // namespace AbrethinRemasteredE2ETest

#endif
