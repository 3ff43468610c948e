// Ashmeric on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. No developer outcome fixes the free spins, so the
// features come from the insta-spins straight after it loads, drawn from the fixed seed at the maximum
// bet (5 on 20 lines): the free spins, an acorn equation bonus inside them (the insta-spin plays it:
// it opens on the choice with the five numbers drawn and takes the credits), and the walking creature
// after the run's last spin. Then developer outcome 4 opens the acorn bonus on its own screen (its
// picture taken on the first box's acorns) and the insta-spin plays it out. The machine cashes out back
// to the lobby and stores its 136-byte record with the bonus rounds at 88 and the free-spin rounds at
// 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace AshmericE2ETest {

constexpr int AshmericId = 232;
// The seed whose insta-spins at the maximum bet bring free spins at the second spin, an acorn bonus in
// them and the walk after their last spin.
constexpr uint32_t AshmericSeed = 636;
const MachineVisit::BonusLog AshmericFreeSpins{"Dev Mode: Ashmeric free spins triggered",
                                               "Dev Mode: Ashmeric free spins paid "};
const MachineVisit::BonusLog AshmericBonus{"Dev Mode: Ashmeric acorn bonus triggered",
                                           "Dev Mode: Ashmeric acorn bonus paid "};
const MachineVisit::BonusLog AshmericWalk{"Dev Mode: Ashmeric walking wilds triggered",
                                          "Dev Mode: Ashmeric walking wilds paid "};
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float AshmericBetMaxX = 535.0f;
constexpr float AshmericBetMaxY = 564.0f;
// The middle acorn of the bonus (its rectangle 453, 326, 122 x 125).
constexpr float AshmericAcornX = 514.0f;
constexpr float AshmericAcornY = 388.5f;

TEST_F(MachineTour, Ashmeric) {
    ASSERT_TRUE(FixMachineSeed(AshmericSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ashmeric", AshmericId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(AshmericSeed))) << Log();
    // $200 at one cent: 20,000 credits, 200 spins at the maximum bet.
    visit_.InsertMoney("200");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the free spins from the seeded insta-spins ------------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(AshmericBetMaxX, AshmericBetMaxY);
    ASSERT_TRUE(WaitForLog(AshmericFreeSpins.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({AshmericFreeSpins, AshmericBonus, AshmericWalk})) << Log();
    PauseGameTime(300);
    Screenshot("ashmeric-after-free-spins.png");
    const size_t rounds = visit_.Count(AshmericFreeSpins.paid);
    EXPECT_EQ(visit_.Count(AshmericFreeSpins.opened), rounds) << "every round opened was paid";
    EXPECT_EQ(visit_.Count(AshmericWalk.opened), visit_.Count(AshmericWalk.paid)) << "every walk was paid";
    EXPECT_LE(visit_.Count(AshmericWalk.opened), rounds) << "a walk at most once a round";

    EXPECT_GE(visit_.Count(AshmericBonus.paid), 1u) << "the seed's acorn bonus";
    EXPECT_GT(visit_.LastNumber(AshmericBonus.paid), 0) << visit_.LastLine(AshmericBonus.paid);
    EXPECT_GE(visit_.Count(AshmericWalk.paid), 1u) << "the seed's walk";

    // --- the acorn bonus on its screen: developer outcome 4 (key 3) shows two equation symbols --------------
    // Opened with the insta-spin off it waits on the first box's acorns, one of them under the pointer;
    // then the insta-spin picks for the player and takes the credits.
    const size_t bonusesBefore = visit_.Count(AshmericBonus.paid);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", AshmericBonus.opened)) << Log();
    visit_.Hover(AshmericAcornX, AshmericAcornY);
    PauseGameTime(800);
    Screenshot("ashmeric-acorn-bonus.png");
    ASSERT_TRUE(visit_.StopInstaSpin({AshmericFreeSpins, AshmericBonus, AshmericWalk})) << Log();
    // The insta-spins that played it out may have brought more: every bonus opened was paid, once.
    EXPECT_GT(visit_.Count(AshmericBonus.paid), bonusesBefore) << "the outcome's bonus paid";
    EXPECT_EQ(visit_.Count(AshmericBonus.paid), visit_.Count(AshmericBonus.opened));
    EXPECT_EQ(visit_.Count(AshmericFreeSpins.paid), visit_.Count(AshmericFreeSpins.opened));
    const int64_t bonuses = static_cast<int64_t>(visit_.Count(AshmericBonus.paid));
    const size_t allRounds = visit_.Count(AshmericFreeSpins.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid at 88, the free-spin rounds paid at 112.
    const std::vector<uint8_t> stats = PlayedRecord(AshmericId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), bonuses) << "bonus rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), static_cast<int64_t>(allRounds))
        << "free-spin rounds";
}

} // namespace AshmericE2ETest

#endif
