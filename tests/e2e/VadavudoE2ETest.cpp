// Vadavudo on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The developer outcomes fix no feature of this machine, so
// the bonus comes from the insta-spins straight after it loads, drawn from the fixed seed: the Bonus
// symbol on reels 1, 2 and 3 of a played line opens the wall-breaking bonus, which the insta-spin ends
// at once with its starting prize, paid with its spin ("Bonus Paid:"). Then developer outcome 2 (key 1,
// then B) is a paid spin at the maximum bet on stops 0, 0, 0, 4, 0 (five Badges on line 2, the Wild
// standing in). The machine cashes out back to the lobby and stores its 112-byte record with the bonus
// rounds at 88. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VadavudoE2ETest {

constexpr int GameId = 231;
constexpr uint32_t Seed = 231;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
const MachineVisit::BonusLog Wall{"Dev Mode: Vadavudo wall bonus triggered: ", "Dev Mode: Vadavudo wall bonus paid "};

TEST_F(MachineTour, Vadavudo) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Vadavudo", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the bonus from the seeded insta-spins ---------------------------------------------------------
    // The insta-spins come first, straight after the machine loads (after an animated spin the seed's
    // sequence would depend on the speed). Bet Max spins, and the insta-spin goes on from there.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Wall.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Wall})) << Log();
    Screenshot("vadavudo-after-bonus.png");

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    PauseGameTime(1500);
    Screenshot("vadavudo-paid-spin.png");
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(Wall.paid); at != std::string::npos; at = log.find(Wall.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, Wall.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Wall.opened)), rounds) << "every bonus opened was paid";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace VadavudoE2ETest

#endif
