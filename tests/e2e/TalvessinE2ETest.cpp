// Talvessin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 25 lines, 125 credits). Outcome 2 (key 1, then B) is a paid spin that stops a Bonus symbol on the top
// row of reels 3, 4 and 5: the potion bonus opens; a click takes its intro to the instructions, a
// second to the beakers, a third on the middle beaker picks it; the developer's insta-spin plays the
// rest and the spin pays what the round won ("Bonus Paid:"). The machine cashes out back to the lobby
// and stores its 112-byte record with the rounds paid at 88. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TalvessinE2ETest {

constexpr int GameId = 140;
const MachineVisit::BonusLog Potion{"Dev Mode: Talvessin potion bonus triggered: ",
                                    "Dev Mode: Talvessin potion bonus paid "};
// The middle beaker's centre on the bonus screen (pixels of the 1024 x 768 screen).
constexpr float BeakerX = 512.0f, BeakerY = 582.0f;
// Anywhere on the intro and instructions.
constexpr float AnywhereX = 512.0f, AnywhereY = 300.0f;

TEST_F(MachineTour, Talvessin) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Talvessin", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Potion.opened)) << Log();
    const int64_t picks = visit_.LastNumber(Potion.opened);
    EXPECT_GE(picks, 1) << visit_.LastLine(Potion.opened);
    EXPECT_LE(picks, 6) << visit_.LastLine(Potion.opened);
    PauseGameTime(1000);
    Screenshot("talvessin-potion-intro.png");
    ASSERT_TRUE(visit_.ClickSeen(AnywhereX, AnywhereY)) << Log();
    PauseGameTime(500);
    ASSERT_TRUE(visit_.ClickSeen(AnywhereX, AnywhereY)) << Log();
    PauseGameTime(500);
    ASSERT_TRUE(visit_.ClickSeen(BeakerX, BeakerY)) << Log();
    PauseGameTime(1000);
    Screenshot("talvessin-potion-pick.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Potion.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Potion})) << Log();
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(Potion.paid); at != std::string::npos; at = log.find(Potion.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, Potion.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_GE(rounds, 1);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "potion bonus rounds";
}

} // namespace TalvessinE2ETest

#endif
