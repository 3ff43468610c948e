// Tiberoth on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 3 (key 2, then B) stops reel 5 at 18: the snowball bonus
// in row 1 starts the on-reels special. Once the snowballs have landed, the visit clicks the fifteen
// cells of the reel window in turn, each click on a splattered cell a pick, until the special is
// paid. The machine cashes out back to the lobby; its 136-byte record holds the special at 112 once,
// with the award the log paid. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TiberothE2ETest {

constexpr int TiberothId = 120;
// The outcome fixes reel 5 alone; with the machine's seed fixed the other four reels land where the
// snowball fight does not start beside the special.
constexpr uint32_t Seed = 120;
const std::string SpecialOpened = "Dev Mode: Tiberoth special opened";
const std::string SpecialPicking = "Dev Mode: Tiberoth special picking";
const std::string SpecialPaid = "Dev Mode: Tiberoth special paid ";
// The centres of the reel window's cells (pixels of the 1024 x 768 screen).
constexpr float CellX[5] = {212.0f, 362.0f, 512.0f, 662.0f, 812.0f};
constexpr float CellY[3] = {125.0f, 255.0f, 385.0f};

TEST_F(MachineTour, Tiberoth) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Tiberoth", TiberothId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");

    // Developer outcome 3 (key 2, then B): the snowball bonus on reel 5.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", SpecialOpened, 4)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[4], 18);
    EXPECT_EQ(visit_.Count("Dev Mode: Tiberoth fight opened"), 0u) << Log();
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
    PauseGameTime(4000);
    Screenshot("tiberoth-after-special.png");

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
