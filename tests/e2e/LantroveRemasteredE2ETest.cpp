// Lantrove on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). The machine's seed is fixed, so the developer's insta-spin, played at the maximum bet
// straight after loading, comes to the scatter dice on the same spin every visit (bonus rounds it meets on
// the way play themselves out). Then developer outcome 2 (key 1, then B) stops the Bonus on reels 1 and 5:
// the bonus round's choice opens, Pick-A-Pair is clicked and the insta-spin plays it out. The machine
// cashes out back to the lobby and stores its 136-byte record with the Memory Matches at 88 and the
// Pick-A-Pairs at 112. A screenshot of the choice goes to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int LantroveGameId = 34;
constexpr uint32_t LantroveSeed = 1;
const MachineVisit::BonusLog LantroveDice{"Dev Mode: Lantrove dice triggered: ", "Dev Mode: Lantrove dice paid "};
const MachineVisit::BonusLog LantroveMemory{"Dev Mode: Lantrove memory match triggered",
                                            "Dev Mode: Lantrove memory match paid "};
const MachineVisit::BonusLog LantrovePairs{"Dev Mode: Lantrove pick-a-pair triggered: ",
                                           "Dev Mode: Lantrove pick-a-pair paid "};
constexpr const char* LantroveRoundOpened = "Dev Mode: Lantrove bonus round triggered";

} // namespace

TEST_F(MachineTour, LantroveRemastered) {
    ASSERT_TRUE(FixMachineSeed(LantroveSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Lantrove", LantroveGameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the dice, from the seed ----------------------------------------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(LantroveDice.paid, 120000)) << Log();
    EXPECT_GE(visit_.LastNumber(LantroveDice.opened), 3) << visit_.LastLine(LantroveDice.opened);
    EXPECT_GT(visit_.LastNumber(LantroveDice.paid), 0) << visit_.LastLine(LantroveDice.paid);
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({LantroveDice, LantroveMemory, LantrovePairs})) << Log();

    // --- the bonus round, by outcome 2 ----------------------------------------------------------------
    const size_t pairsPaid = visit_.Count(LantrovePairs.paid);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", LantroveRoundOpened)) << Log();
    PauseGameTime(300);
    Screenshot("lantrove-bonus-choice.png");
    // The Pick-A-Pair option (its hit box 537, 380, 152 x 99).
    ASSERT_TRUE(visit_.ClickUntilLogged(613.0f, 429.0f, LantrovePairs.opened)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(LantrovePairs.paid, 30000, pairsPaid + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(LantrovePairs.paid), 0) << visit_.LastLine(LantrovePairs.paid);
    ASSERT_TRUE(visit_.StopInstaSpin({LantroveDice, LantroveMemory, LantrovePairs})) << Log();
    const int64_t memoryRounds = static_cast<int64_t>(visit_.Count(LantroveMemory.paid));
    const int64_t pairRounds = static_cast<int64_t>(visit_.Count(LantrovePairs.paid));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Memory Matches paid at 88, the Pick-A-Pairs at 112.
    const std::vector<uint8_t> stats = PlayedRecord(LantroveGameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), memoryRounds) << "memory matches";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), pairRounds) << "pick-a-pairs";
}

#endif
