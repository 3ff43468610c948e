// Tiberoth on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 2 (key 1, then B), the fight's stops, is played with the
// developer's features off: a spin of known stops that starts nothing. With the features on again,
// the developer panel's reel sliders and "step stops" land the next spin on stops that show the
// snowball bonus in row 1 of reel 5 (stop 18, where developer outcome 3 stops it) and no Bonus symbol
// on reel 1: the on-reels special starts, and the snowball fight cannot start beside it. Once the
// snowballs have landed, the visit clicks the fifteen cells of the reel window in turn, each click on
// a splattered cell a pick, until the special is paid. The machine cashes out back to the lobby; its
// 136-byte record holds the special at 112 once, with the award the log paid. Screenshots go to
// test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TiberothE2ETest {

constexpr int TiberothId = 120;
constexpr int StripLength = 64;
// The special's spin, in both worlds' strips: reel 1 shows 3, 3, 2 (no Bonus symbol, so no fight),
// reel 5 the snowball bonus in row 1, and nothing pays on a line or as Scatters.
const std::vector<int> SpecialStops{0, 5, 10, 10, 18};
const std::string SpecialOpened = "Dev Mode: Tiberoth special opened";
const std::string SpecialPicking = "Dev Mode: Tiberoth special picking";
const std::string SpecialPaid = "Dev Mode: Tiberoth special paid ";
const std::string FightOpened = "Dev Mode: Tiberoth fight opened";
// The centres of the reel window's cells (pixels of the 1024 x 768 screen).
constexpr float CellX[5] = {212.0f, 362.0f, 512.0f, 662.0f, 812.0f};
constexpr float CellY[3] = {125.0f, 255.0f, 385.0f};

TEST_F(MachineTour, Tiberoth) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Tiberoth", TiberothId)) << Log();
    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // Developer outcome 2 with the features off: three Bonus symbols in row 3 of reels 1 to 3, and
    // no fight.
    ASSERT_TRUE(visit_.SetFeaturesOff(true)) << Log();
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 1 1 1 4 0")) << Log();
    ASSERT_TRUE(visit_.SetFeaturesOff(false)) << Log();

    // The snowball bonus on reel 5, the other reels where no fight can start.
    ASSERT_TRUE(visit_.SpinOntoStops(SpecialStops, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(SpecialOpened, 10000)) << Log();
    ASSERT_TRUE(WaitForLog(SpecialPicking, 15000)) << Log();
    Screenshot("tiberoth-special.png");

    // A click on every cell in turn until the picks are used up and the award is paid.
    for (int round = 0; round < 3 && visit_.Count(SpecialPaid) == 0; ++round)
        for (int reel = 0; reel < 5 && visit_.Count(SpecialPaid) == 0; ++reel)
            for (int row = 0; row < 3 && visit_.Count(SpecialPaid) == 0; ++row) {
                visit_.Click(CellX[reel], CellY[row]);
                PauseGameTime(300);
            }
    ASSERT_TRUE(WaitForLog(SpecialPaid, 10000)) << Log();
    EXPECT_EQ(visit_.Count(FightOpened), 0u) << "the fight never started" << Log();
    PauseGameTime(4000);
    Screenshot("tiberoth-after-special.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The special recorded once, with the award the log paid (one or five total bets a pick).
    const std::vector<uint8_t> stats = PlayedRecord(TiberothId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(visit_.Count(SpecialPaid), 1u);
    EXPECT_EQ(LittleEndian::Get32(stats, 112), 1u);
    const std::string log = Log();
    const int64_t paid = LogNumbers::NumberAfter(log, SpecialPaid, log.find(SpecialPaid));
    EXPECT_GT(paid, 0);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 128)), paid) << "the award paid in the log";
}

} // namespace TiberothE2ETest

#endif
