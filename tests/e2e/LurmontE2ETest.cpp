// Lurmont on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The visit inserts $50 and plays developer outcome 4 (key 3, then B: stops
// 11, 4, 4, 0, 4, three Chariots on the middle row). Its outcomes bring no feature into view, so
// the developer's reel-stop sliders move the reels and a spin with step stops on lands where they
// put them: at 11, 4, 3, 1, 3 the bonus symbol shows on reels 3, 4 and 5 and the chariot race
// starts; at 11, 4, 36, 36, 36 three scatters show and the scroll pick opens. The insta-spin, on
// once each has opened, plays it at once and pays it; the race's prize is a place prize of the
// total bet times one of the multipliers it shows. The machine cashes out back to the lobby and
// stores its 112-byte record with the races at 88. A screenshot goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace LurmontE2ETest {

constexpr int GameId = 139;
constexpr int StripLength = 64;
const MachineVisit::BonusLog Race{"Dev Mode: Lurmont race multipliers ", "Dev Mode: Lurmont race paid "};
const MachineVisit::BonusLog Scrolls{"Dev Mode: Lurmont scrolls", "Dev Mode: Lurmont scroll pick paid "};

TEST_F(MachineTour, Lurmont) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Lurmont", GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", "Dev Mode: reels stopped at 11 4 4 0 4")) << Log();

    // The chariot race: the bonus symbol on reels 3, 4 and 5.
    ASSERT_TRUE(visit_.SpinOntoStops({11, 4, 3, 1, 3}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(Race.opened, 10000)) << Log();
    EXPECT_EQ(visit_.Count(Scrolls.opened), 0u) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Race.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Race, Scrolls})) << Log();

    // The scroll pick: a scatter on reels 3, 4 and 5.
    const size_t races = visit_.Count(Race.opened);
    const size_t picks = visit_.Count(Scrolls.opened);
    ASSERT_TRUE(visit_.SpinOntoStops({11, 4, 36, 36, 36}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(Scrolls.opened, 10000, picks + 1)) << Log();
    EXPECT_EQ(visit_.Count(Race.opened), races) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Scrolls.paid, 30000, picks + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Race, Scrolls})) << Log();
    Screenshot("lurmont-after-features.png");

    // Every race paid a place prize times one of its three multipliers: some credits.
    const std::string paid = visit_.FirstLine(Race.paid);
    EXPECT_GT(LogNumbers::NumberAfter(paid, Race.paid), 0) << paid;
    const int64_t raceRounds = static_cast<int64_t>(visit_.Count(Race.paid));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record's block at 88 counts the races (the scroll pick is paid, not recorded).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), raceRounds) << "race rounds";
}

} // namespace LurmontE2ETest

#endif
