// Cravennel on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. No developer outcome starts its features, so they come
// from the insta-spins straight after it loads, drawn from the fixed seed at the maximum bet (5 on 20
// lines): the insta-spin picks for the player in the Puffer Bonus and the Bubble Spins, and each is paid
// with the spin that started it. The machine cashes out back to the lobby and stores its 136-byte record
// with the Puffer Bonus rounds at 88 and the Bubble Spins rounds at 112. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CravennelE2ETest {

constexpr int CravennelId = 208;
// The seed whose insta-spins at the maximum bet bring a Puffer Bonus and Bubble Spins early.
constexpr uint32_t CravennelSeed = 12;
const MachineVisit::BonusLog CravennelPuffer{"Dev Mode: Cravennel puffer bonus opened",
                                             "Dev Mode: Cravennel puffer bonus paid "};
const MachineVisit::BonusLog CravennelBubbles{"Dev Mode: Cravennel bubble spins opened",
                                              "Dev Mode: Cravennel bubble spins paid "};
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float CravennelBetMaxX = 535.0f;
constexpr float CravennelBetMaxY = 564.0f;

TEST_F(MachineTour, Cravennel) {
    ASSERT_TRUE(FixMachineSeed(CravennelSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Cravennel", CravennelId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(CravennelSeed))) << Log();
    // $100 at one cent: 10,000 credits, 100 spins at the maximum bet.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(CravennelBetMaxX, CravennelBetMaxY);
    ASSERT_TRUE(WaitForLog(CravennelPuffer.paid, 120000)) << Log();
    ASSERT_TRUE(WaitForLog(CravennelBubbles.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({CravennelPuffer, CravennelBubbles})) << Log();
    PauseGameTime(300);
    Screenshot("cravennel-after-features.png");
    const size_t puffers = visit_.Count(CravennelPuffer.paid);
    const size_t bubbles = visit_.Count(CravennelBubbles.paid);
    EXPECT_EQ(visit_.Count(CravennelPuffer.opened), puffers) << "every Puffer Bonus opened was paid";
    EXPECT_EQ(visit_.Count(CravennelBubbles.opened), bubbles) << "every Bubble Spins round opened was paid";
    EXPECT_GE(visit_.LastNumber(CravennelPuffer.paid), 2) << visit_.LastLine(CravennelPuffer.paid);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Puffer Bonus rounds at 88, the Bubble Spins rounds at 112.
    const std::vector<uint8_t> stats = PlayedRecord(CravennelId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 88)), puffers) << "Puffer Bonus rounds";
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 112)), bubbles) << "Bubble Spins rounds";
}

} // namespace CravennelE2ETest

#endif
