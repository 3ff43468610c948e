// Kinmoral on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. No developer outcome fixes either feature (the shared
// outcome table stops no bonus symbol on reels 2, 3 and 4 together, and the in-game bonus symbol on
// reel 5 only by chance), so both come from the insta-spins straight after it loads, drawn from the
// fixed seed at the maximum bet (5 on 25 lines): the tiger shoot (the bonus symbol on reels 2, 3 and
// 4) and the hunt (the in-game bonus symbol on reels 1 and 5), each played at once by the insta-spin
// and paid with its spin. The machine cashes out back to the lobby and stores its 136-byte record with
// the tiger shoots paid at 88 and the hunts at 112. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace KinmoralE2ETest {

constexpr int KinmoralId = 253;
constexpr uint32_t KinmoralSeed = 253;
const MachineVisit::BonusLog KinmoralShoot{"Dev Mode: Kinmoral tiger shoot triggered",
                                           "Dev Mode: Kinmoral tiger shoot paid "};
const MachineVisit::BonusLog KinmoralHunt{"Dev Mode: Kinmoral hunt triggered", "Dev Mode: Kinmoral hunt paid "};
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float KinmoralBetMaxX = 535.0f;
constexpr float KinmoralBetMaxY = 564.0f;

TEST_F(MachineTour, Kinmoral) {
    ASSERT_TRUE(FixMachineSeed(KinmoralSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Kinmoral", KinmoralId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(KinmoralSeed))) << Log();
    // $500 at one cent: 50,000 credits, 400 spins at the maximum bet.
    visit_.InsertMoney("500");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    Screenshot("kinmoral-reels.png");

    // The insta-spins come first, straight after the machine loads, so the fixed seed's sequence does
    // not depend on the speed of an animated spin.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(KinmoralBetMaxX, KinmoralBetMaxY);
    ASSERT_TRUE(WaitForLog(KinmoralShoot.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(KinmoralHunt.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({KinmoralShoot, KinmoralHunt})) << Log();
    PauseGameTime(300);
    Screenshot("kinmoral-after-features.png");
    EXPECT_EQ(visit_.Count(KinmoralShoot.paid), visit_.Count(KinmoralShoot.opened)) << "every shoot opened was paid";
    EXPECT_EQ(visit_.Count(KinmoralHunt.paid), visit_.Count(KinmoralHunt.opened)) << "every hunt opened was paid";
    // A tiger shoot pays at least one prize, 1 total bet or more.
    const std::string log = Log();
    const std::string shootPaid = KinmoralShoot.paid;
    for (size_t at = log.find(shootPaid); at != std::string::npos; at = log.find(shootPaid, at + 1))
        EXPECT_GE(LogNumbers::NumberAfter(log, shootPaid, at), 125) << log.substr(at, 60);
    const int64_t shoots = static_cast<int64_t>(visit_.Count(KinmoralShoot.paid));
    const int64_t hunts = static_cast<int64_t>(visit_.Count(KinmoralHunt.paid));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the tiger shoots paid at 88, the hunts at 112.
    const std::vector<uint8_t> stats = PlayedRecord(KinmoralId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), shoots) << "tiger shoots";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), hunts) << "hunts";
}

} // namespace KinmoralE2ETest

#endif
