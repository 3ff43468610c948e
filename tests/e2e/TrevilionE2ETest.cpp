// Trevilion on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 2 (key 1, then B), played with the developer's features
// off, gives known stops; then the developer panel's reel sliders and "step stops" land a spin on the
// hoop over a basketball on reel 1 and nothing else: the B-Ball bonus opens after its trigger has
// shown, and a click on each reel's click-to-shoot button shoots its ball until the first miss or the
// fifth make. The bonus's win is
// paid with the spin; the machine cashes out back to the lobby and stores its 160-byte record with
// the round in the B-Ball block (88). Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TrevilionE2ETest {

constexpr int GameId = 141;
constexpr int StripLength = 64;
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* Opened = "Dev Mode: Trevilion B-Ball bonus opened";
constexpr const char* Paid = "Dev Mode: Trevilion B-Ball bonus paid ";
// The centres of the reels' middle cells, where the shoot buttons stand (pixels of 1024 x 768).
constexpr float CellX[5] = {212.0f, 362.0f, 512.0f, 662.0f, 812.0f};
constexpr float MiddleRowY = 255.0f;

TEST_F(MachineTour, Trevilion) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Trevilion", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // Developer outcome 2 fixes reel 1 alone: on the reels it leaves to chance three hockey goals would
    // open the Hockey bonus after the B-Ball one. Played with the developer's features off it opens
    // nothing and gives the reel sliders known stops; with the features on again the sliders and "step
    // stops" land the next spin on the hoop over a basketball on reel 1 (stop 59, where the outcome puts
    // it) and, on reels 2 to 5, on symbols that open no other bonus and pay no line.
    ASSERT_TRUE(visit_.SetFeaturesOff(true)) << Log();
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 59 ")) << Log();
    ASSERT_TRUE(visit_.SetFeaturesOff(false)) << Log();
    ASSERT_TRUE(visit_.SpinOntoStops({59, 1, 0, 0, 0}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(Opened, 10000)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    // The log names the strip stop in row 1: the machine's own stop 58 shows stop 59, the hoop, there.
    EXPECT_EQ(stops[0], 59);
    PauseGameTime(1000);
    Screenshot("trevilion-bball.png");
    // A click on each reel's button in turn until the bonus is paid (a miss ends it at once).
    for (int round = 0; round < 3 && visit_.Count(Paid) == 0; ++round)
        for (int reel = 0; reel < 5 && visit_.Count(Paid) == 0; ++reel) {
            visit_.Click(CellX[reel], MiddleRowY);
            PauseGameTime(1500);
        }
    ASSERT_TRUE(WaitForLog(Paid, 15000)) << Log();
    PauseGameTime(1500);
    Screenshot("trevilion-after-bball.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The round recorded once in the B-Ball block, with the win the log paid: 1, 2, 3, 5, 10 or 20
    // total bets.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(visit_.Count(Paid), 1u);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u);
    EXPECT_EQ(LittleEndian::Get32(stats, 112), 0u);
    const std::string log = Log();
    const int64_t paid = LogNumbers::NumberAfter(log, Paid, log.find(Paid));
    EXPECT_GT(paid, 0);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), paid) << "the win paid in the log";
}

} // namespace TrevilionE2ETest

#endif
