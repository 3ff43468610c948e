// Gilvane on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 25 lines, 125 credits). Outcome 2 (key 1, then B) stops three Bonus symbols in view: eight free
// spins on the machine's own strips, which play by themselves, every heart in view adding one; the
// first two play as a player sees them, the developer's insta-spin the rest, and the triggering spin
// then pays what they won. The machine cashes out back to the lobby and stores its 112-byte record
// with the free-spin rounds at 88. A screenshot goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace GilvaneE2ETest {

constexpr int GameId = 107;
constexpr const char* Ready = "Dev Mode: ready for a spin";
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Gilvane free spins triggered: ",
                                       "Dev Mode: Gilvane free spins paid "};
constexpr const char* SpinsAdded = "Dev Mode: Gilvane free spins added: ";
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";

TEST_F(MachineTour, Gilvane) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Gilvane", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 8) << visit_.LastLine(FreeSpins.opened);
    // Two free spins play as a player sees them; the developer's insta-spin plays the rest at once.
    const size_t stopped = visit_.Count(ReelsStopped);
    ASSERT_TRUE(WaitForLog(ReelsStopped, 60000, stopped + 2)) << Log();
    Screenshot("gilvane-free-spin.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: free spins ended", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    ASSERT_GE(visit_.LastNumber(FreeSpins.paid), 0) << Log();
    // Eight free spins and one more for each heart stopped.
    const std::string log = Log();
    int64_t added = 0;
    for (size_t at = log.find(SpinsAdded); at != std::string::npos; at = log.find(SpinsAdded, at + 1))
        added += LogNumbers::NumberAfter(log, SpinsAdded, at);
    EXPECT_GE(visit_.Count(ReelsStopped), stopped + 8u + static_cast<size_t>(added)) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace GilvaneE2ETest

#endif
