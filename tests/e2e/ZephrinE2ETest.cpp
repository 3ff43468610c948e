// Zephrin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum.
// Outcome 2 (key 1, then B) stops a Bonus symbol on each of reels 1, 2 and 3: the telescope bonus
// opens with three photos (more when the randomly stopped reels 4 and 5 hold one too); the first is taken with the camera button as a player takes it, then the
// developer's insta-spin plays the rest and the spin pays what the photos won ("Bonus Paid:"). The
// machine cashes out back to the lobby and stores its 112-byte record with the bonus rounds at 88.
// A screenshot goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace ZephrinE2ETest {

constexpr int GameId = 225;
const MachineVisit::BonusLog Telescope{"Dev Mode: Zephrin telescope bonus triggered: ",
                                       "Dev Mode: Zephrin telescope bonus paid "};
// The camera button's centre on the bonus screen (pixels of the 1024 x 768 screen).
constexpr float CameraX = 107.0f, CameraY = 619.5f;

TEST_F(MachineTour, Zephrin) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Zephrin", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Telescope.opened)) << Log();
    // Reels 4 and 5 stop at random: a Bonus symbol there makes the run longer.
    const int64_t photos = visit_.LastNumber(Telescope.opened);
    EXPECT_GE(photos, 3) << visit_.LastLine(Telescope.opened);
    EXPECT_LE(photos, 5) << visit_.LastLine(Telescope.opened);
    PauseGameTime(1500);
    // The first photo by a click on the camera button.
    ASSERT_TRUE(visit_.ClickSeen(CameraX, CameraY)) << Log();
    PauseGameTime(1500);
    Screenshot("zephrin-telescope-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Telescope.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Telescope})) << Log();
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(Telescope.paid); at != std::string::npos; at = log.find(Telescope.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, Telescope.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "bonus rounds";
}

} // namespace ZephrinE2ETest

#endif
