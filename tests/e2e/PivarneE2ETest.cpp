// Pivarne on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The insta-spins straight after it loads, drawn from the
// fixed seed, bring three Scatters: the scatter pick picks at random under the insta-spin and pays its
// prize with the spin. Then developer outcome 2 (key 1, then B) is a paid spin at the maximum bet (5 on
// 25 lines) that stops the Bonus symbol on reels 1, 3 and 5: the note memory game opens; once its
// screen shows, the insta-spin plays it out and its free spins, paid with the spin that started them.
// The machine cashes out back to the lobby and stores its 136-byte record: the free-spin rounds paid at
// 88, the picks at 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PivarneE2ETest {

constexpr int GameId = 122;
// The seed whose insta-spins at the maximum bet bring a scatter pick within the credits.
constexpr uint32_t Seed = 122;
const MachineVisit::BonusLog Pick{"Dev Mode: Pivarne scatter pick triggered", "Dev Mode: Pivarne scatter pick paid "};
const MachineVisit::BonusLog Memory{"Dev Mode: Pivarne memory game triggered", "Dev Mode: Pivarne free spins paid "};
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Pivarne) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Pivarne", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits, 80 spins at the maximum bet.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the scatter pick from the seeded insta-spins ------------------------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Pick.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Pick, Memory})) << Log();
    EXPECT_GT(visit_.LastNumber(Pick.paid), 0) << visit_.LastLine(Pick.paid);
    PauseGameTime(300);
    Screenshot("pivarne-scatter-pick-paid.png");

    // --- the memory game by developer outcome 2 ------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Memory.opened)) << Log();
    PauseGameTime(3000);
    Screenshot("pivarne-memory-game.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Memory.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Pick, Memory})) << Log();
    EXPECT_GE(visit_.LastNumber(Memory.paid), 0) << visit_.LastLine(Memory.paid);

    const int64_t rounds = static_cast<int64_t>(visit_.Count(Memory.paid));
    const int64_t picks = static_cast<int64_t>(visit_.Count(Pick.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Pick.opened)), picks);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds at 88, the picks at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), picks) << "picks";
}

} // namespace PivarneE2ETest

#endif
