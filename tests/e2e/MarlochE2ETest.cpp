// Marloch on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The developer outcomes fix no feature of this machine, so
// the features come from the insta-spins straight after it loads, drawn from the fixed seed: a lobster
// turns its reel wild and the spin pays with it; the Bonus symbol on reels 1, 3 and 4 opens the
// net-casting bonus, which the insta-spin fishes out at once and pays with its spin ("Bonus Paid:").
// Then developer outcome 2 (key 1, then B) is a paid spin at the maximum bet on stops 0, 0, 0, 4, 0.
// The machine cashes out back to the lobby and stores its 112-byte record with the bonus rounds at 88.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace MarlochE2ETest {

constexpr int GameId = 258;
constexpr uint32_t Seed = 258;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
const MachineVisit::BonusLog Wild{"Dev Mode: Marloch full-reel wild triggered: ", "Dev Mode: Marloch full-reel wild paid "};
const MachineVisit::BonusLog Nets{"Dev Mode: Marloch net-casting bonus triggered: ",
                                  "Dev Mode: Marloch net-casting bonus paid "};

TEST_F(MachineTour, Marloch) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Marloch", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the features from the seeded insta-spins ------------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    // Bet Max spins, and the insta-spin goes on from there; the click waits until the developer panel
    // is out of the way (on it, it could switch the insta-spin off again).
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Wild.paid, 120000)) << Log();
    ASSERT_TRUE(WaitForLog(Nets.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Wild, Nets})) << Log();
    Screenshot("marloch-after-features.png");

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    PauseGameTime(1500);
    Screenshot("marloch-paid-spin.png");
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(Nets.paid); at != std::string::npos; at = log.find(Nets.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, Nets.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Nets.opened)), rounds) << "every bonus opened was paid";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace MarlochE2ETest

#endif
