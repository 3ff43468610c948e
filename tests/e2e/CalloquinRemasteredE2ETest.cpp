// Calloquin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), with the generator seeded from the developer's seed file. The developer's insta-spin
// plays from the first maximum bet until a spin stops a spy mark in view on reel 5 with a Wild in view:
// the spy run starts, the insta-spin plays its steps at once and pays them ("spy run paid"). Then the
// developer panel's reel sliders and "step stops" land a paid spin on outcome 4's stops (key 3, then
// B), its last reel on a stop with no wild. The machine cashes out back to the lobby and stores its
// 112-byte record with the runs paid at 88. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CalloquinRemasteredE2ETest {

constexpr int GameId = 36;
constexpr int StripLength = 64;
constexpr uint32_t Seed = 3636;
const MachineVisit::BonusLog SpyRun{"Dev Mode: Calloquin spy run triggered: ", "Dev Mode: Calloquin spy run paid "};
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, CalloquinRemastered) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Calloquin", GameId)) << Log();
    // $100 at one cent: 10,000 credits, a hundred maximum bets (5 on 20 lines) and more.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- the spy run, reached by the seeded insta-spins --------------------------------------------------
    // The insta-spins come first, straight after the machine loads, so that the seed's sequence does not
    // depend on the speed of an animated spin. The first maximum bet starts them; the run they reach is
    // played at once and paid.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(SpyRun.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({SpyRun})) << Log();
    Screenshot("calloquin-after-spy-run.png");
    const int64_t runs = static_cast<int64_t>(visit_.Count(SpyRun.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(SpyRun.opened)), runs) << "every run triggered was paid";
    EXPECT_GT(visit_.LastNumber(SpyRun.paid), 0) << visit_.LastLine(SpyRun.paid);

    // --- a paid spin ------------------------------------------------------------------------------------
    const size_t ready = visit_.Count(Ready);
    const size_t countedUp = visit_.Count(CountedUp);
    // Developer outcome 4's stops with reel 5, which the outcome leaves to chance, on a stop that shows
    // no wild: its wild could start a spy run beside the spin. The last insta-spin gave the reel
    // sliders their stops.
    ASSERT_TRUE(visit_.SpinOntoStops({3, 0, 3, 0, 0}, StripLength)) << Log();
    bool over = false;
    for (int i = 0; i < 120 && !over; ++i) {
        over = visit_.Count(CountedUp) > countedUp || visit_.Count(Ready) > ready;
        if (!over) PauseGameTime(500);
    }
    ASSERT_TRUE(over) << Log();
    Screenshot("calloquin-paid-spin.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the runs paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), runs) << "spy runs";
}

} // namespace CalloquinRemasteredE2ETest

#endif
