// Cravennel on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The visit inserts $100 and plays developer outcome 2 (key 1, then B: stops
// 0, 0, 0, 4, 0, three Octopus on the top line). No developer outcome starts its features, and its
// reel bubbles draw from the machine's generator on a timer, so no seed would bring them either: the
// developer's reel-stop sliders move the reels and a spin with step stops on lands where they put
// them. At 0, 25, 25, 25, 0 Bonus2 shows on reels 2, 3 and 4 and the Puffer Bonus opens; at 3, 3, 3,
// 0, 0 three Bonus1 on the top line (line 2) open the Bubble Spins. The insta-spin, on once each has
// opened, picks for the player and plays it out, and each is paid with the spin that started it. The
// machine cashes out back to the lobby and stores its 136-byte record with the Puffer Bonus rounds at
// 88 and the Bubble Spins rounds at 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CravennelE2ETest {

constexpr int CravennelId = 208;
constexpr int StripLength = 64;
// Credits a spin at the maximum bet costs: 5 on each of the 20 lines.
constexpr int64_t TotalBetAtMax = 100;
const MachineVisit::BonusLog CravennelPuffer{"Dev Mode: Cravennel puffer bonus opened",
                                             "Dev Mode: Cravennel puffer bonus paid "};
const MachineVisit::BonusLog CravennelBubbles{"Dev Mode: Cravennel bubble spins opened",
                                              "Dev Mode: Cravennel bubble spins paid "};

TEST_F(MachineTour, Cravennel) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Cravennel", CravennelId)) << Log();
    // $100 at one cent: 10,000 credits, 100 spins at the maximum bet (5 on 20 lines).
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    // Key 1 is outcome 2; the sliders start from its stops.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    EXPECT_EQ(visit_.Count(CravennelPuffer.opened), 0u) << Log();
    EXPECT_EQ(visit_.Count(CravennelBubbles.opened), 0u) << Log();

    // The Puffer Bonus: Bonus2 in the top row of reels 2, 3 and 4.
    ASSERT_TRUE(visit_.SpinOntoStops({0, 25, 25, 25, 0}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(CravennelPuffer.opened, 10000)) << Log();
    EXPECT_EQ(visit_.Count(CravennelBubbles.opened), 0u) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(CravennelPuffer.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({CravennelPuffer, CravennelBubbles})) << Log();

    // The Bubble Spins: Bonus1 on reels 1, 2 and 3 of the top line.
    const size_t puffersBefore = visit_.Count(CravennelPuffer.opened);
    const size_t bubblesBefore = visit_.Count(CravennelBubbles.opened);
    ASSERT_TRUE(visit_.SpinOntoStops({3, 3, 3, 0, 0}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(CravennelBubbles.opened, 10000, bubblesBefore + 1)) << Log();
    EXPECT_EQ(visit_.Count(CravennelPuffer.opened), puffersBefore) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(CravennelBubbles.paid, 30000, bubblesBefore + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({CravennelPuffer, CravennelBubbles})) << Log();
    PauseGameTime(300);
    Screenshot("cravennel-after-features.png");

    const size_t puffers = visit_.Count(CravennelPuffer.paid);
    const size_t bubbles = visit_.Count(CravennelBubbles.paid);
    EXPECT_EQ(visit_.Count(CravennelPuffer.opened), puffers) << "every Puffer Bonus opened was paid";
    EXPECT_EQ(visit_.Count(CravennelBubbles.opened), bubbles) << "every Bubble Spins round opened was paid";
    // A puffer bursts at twice its size, at least 3, and every second step of it adds a total bet.
    EXPECT_GE(visit_.LastNumber(CravennelPuffer.paid), 3 * TotalBetAtMax) << visit_.LastLine(CravennelPuffer.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Puffer Bonus rounds at 88, the Bubble Spins rounds at 112.
    const std::vector<uint8_t> stats = PlayedRecord(CravennelId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 88)), puffers) << "Puffer Bonus rounds";
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 112)), bubbles) << "Bubble Spins rounds";
}

} // namespace CravennelE2ETest

#endif
