// Lantrove on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The developer outcomes open neither feature in the Real World
// (outcome 2's stops show no Bonus; outcome 3's only two Scatters), so both come from the insta-spins
// played at the maximum bet straight after the machine loads, drawn from the fixed seed: two bonus rounds,
// which the insta-spin plays itself (its game drawn at random: Pick-A-Pair, then Memory Match, which it
// ends as a time-up: trunc(1000 x 0.0014285714 x 100) = 142 at the total bet of 100), and then the
// scatter dice (three Scatters, total 8: 1 x 100 x 8 = 800). Then developer
// outcome 2 (key 1, then B) is a paid spin with reels 1 and 5 on stop 3, which opens no bonus round. The
// machine cashes out back to the lobby and stores its 136-byte record with the Memory Matches at 88 and
// the Pick-A-Pairs at 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace LantroveRemasteredE2ETest {

constexpr int LantroveGameId = 34;
constexpr uint32_t LantroveSeed = 1;
const MachineVisit::BonusLog LantroveDice{"Dev Mode: Lantrove dice triggered: ", "Dev Mode: Lantrove dice paid "};
const MachineVisit::BonusLog LantroveMemory{"Dev Mode: Lantrove memory match triggered",
                                            "Dev Mode: Lantrove memory match paid "};
const MachineVisit::BonusLog LantrovePairs{"Dev Mode: Lantrove pick-a-pair triggered: ",
                                           "Dev Mode: Lantrove pick-a-pair paid "};
constexpr const char* LantroveRoundOpened = "Dev Mode: Lantrove bonus round triggered";
// A round opens before its game is chosen (the choice waits for a click once the insta-spin is off):
// the round's own lines tell a round still open from one paid.
const MachineVisit::BonusLog LantroveRound{LantroveRoundOpened, "Dev Mode: Lantrove bonus round paid "};
constexpr const char* ReelsStoppedAt = "Dev Mode: reels stopped at ";

TEST_F(MachineTour, LantroveRemastered) {
    ASSERT_TRUE(FixMachineSeed(LantroveSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Lantrove", LantroveGameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(LantroveSeed))) << Log();
    // $100 at one cent: 10,000 credits, enough for the maximum bets.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the features from the seeded insta-spins --------------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(LantroveMemory.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(LantroveDice.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({LantroveDice, LantroveMemory, LantrovePairs, LantroveRound})) << Log();
    Screenshot("lantrove-after-features.png");
    EXPECT_GE(visit_.LastNumber(LantroveDice.opened), 3) << visit_.LastLine(LantroveDice.opened);
    EXPECT_GT(visit_.LastNumber(LantroveDice.paid), 0) << visit_.LastLine(LantroveDice.paid);
    EXPECT_EQ(visit_.LastNumber(LantroveMemory.paid), 142) << visit_.LastLine(LantroveMemory.paid);
    const size_t rounds = visit_.Count(LantroveRoundOpened);
    EXPECT_EQ(visit_.Count(LantroveMemory.paid) + visit_.Count(LantrovePairs.paid), rounds)
        << "every bonus round opened was played and paid";
    EXPECT_EQ(visit_.Count(LantroveDice.opened), visit_.Count(LantroveDice.paid)) << "every roll was paid";

    // --- a paid spin by outcome 2 --------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", std::string(ReelsStoppedAt) + "3 ")) << Log();
    const std::string stopped = visit_.LastLine(ReelsStoppedAt);
    EXPECT_EQ(stopped.substr(stopped.size() - 2), " 3") << stopped;
    ASSERT_TRUE(visit_.StopInstaSpin({LantroveDice, LantroveMemory, LantrovePairs, LantroveRound})) << Log();
    PauseGameTime(300);
    Screenshot("lantrove-outcome-2.png");
    EXPECT_EQ(visit_.Count(LantroveRoundOpened), rounds) << "outcome 2 shows no Bonus";
    const int64_t memoryRounds = static_cast<int64_t>(visit_.Count(LantroveMemory.paid));
    const int64_t pairRounds = static_cast<int64_t>(visit_.Count(LantrovePairs.paid));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Memory Matches paid at 88, the Pick-A-Pairs at 112.
    const std::vector<uint8_t> stats = PlayedRecord(LantroveGameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), memoryRounds) << "memory matches";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), pairRounds) << "pick-a-pairs";
}

} // namespace LantroveRemasteredE2ETest

#endif
