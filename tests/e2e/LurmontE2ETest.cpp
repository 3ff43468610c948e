// Lurmont on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Its developer outcomes stop on line wins only, so the visit inserts $50 and
// lets the developer's insta-spin play at the maximum bet until a chariot race (bonus symbols on
// three adjacent reels) and a scroll pick (three scatters) have been played at once and paid; the
// race's prize is a place prize of the total bet times one of the multipliers it shows. The machine
// cashes out back to the lobby and stores its 112-byte record with the races at 88. A screenshot goes
// to test-artifacts.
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
const MachineVisit::BonusLog Race{"Dev Mode: Lurmont race multipliers ", "Dev Mode: Lurmont race paid "};
const MachineVisit::BonusLog Scrolls{"Dev Mode: Lurmont scrolls", "Dev Mode: Lurmont scroll pick paid "};

TEST_F(MachineTour, Lurmont) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Lurmont", GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(Race.paid, 180000)) << Log();
    ASSERT_TRUE(WaitForLog(Scrolls.paid, 180000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({Race, Scrolls})) << Log();
    Screenshot("lurmont-after-features.png");

    // Every race paid a place prize times one of its three multipliers: some credits.
    const std::string paid = visit_.FirstLine(Race.paid);
    EXPECT_GT(LogNumbers::NumberAfter(paid, Race.paid), 0) << paid;
    const int64_t races = static_cast<int64_t>(visit_.Count(Race.paid));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record's block at 88 counts the races (the scroll pick is paid, not recorded).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), races) << "race rounds";
}

} // namespace LurmontE2ETest

#endif
