// Kestrevan on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed). The visit inserts $10, which opens the sign
// selection: a click on Scorpio (reel 5, row 1) picks the wild's face. Then it spins developer
// outcome 2 (key 1, then B) at the maximum bet: Zodiacs on reels 1 and 2 award the letter Z, and
// Constellations on reels 3, 4 and 5 send one total bet (100 credits) flying to the zodiac jackpot.
// The machine cashes out back to the lobby, and its 128-byte record holds the spin and the jackpot
// with its denomination.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace KestrevanE2ETest {

constexpr int GameId = 223;
// The centre of reel 5, row 1 (Scorpio in the selection), in pixels of the 1024 x 768 screen.
constexpr float ScorpioX = 812.0f;
constexpr float ScorpioY = 125.0f;

TEST_F(MachineTour, Kestrevan) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Kestrevan", GameId)) << Log();

    // $10 at one cent: 1,000 credits; the maximum bet is 5 on 20 lines, 100 credits.
    visit_.InsertMoney("10");
    ASSERT_TRUE(WaitForLog("Dev Mode: Kestrevan sign selection open", 10000)) << Log();
    ASSERT_TRUE(visit_.ClickUntilLogged(ScorpioX, ScorpioY, "Dev Mode: Kestrevan sign picked Scorpio")) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Kestrevan sign selection closed", 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: Kestrevan letter Z awarded")) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Kestrevan jackpot increment 100", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Kestrevan jackpot 100", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up", 60000)) << Log();
    Screenshot("kestrevan-letter-and-jackpot.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    const std::vector<uint8_t> stats = PlayedRecord(GameId, 128);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "one spin";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 120)), 100) << "the jackpot's one total bet";
    EXPECT_EQ(LittleEndian::Get32(stats, 112), LittleEndian::Get32(stats, 64)) << "in the denomination played";
}

} // namespace KestrevanE2ETest

#endif
