// Dravennik on the machines' tour, opened from the lobby's game page (the menu's tab, then Games,
// then its button). The developer's seed file fixes the machine's generator: loading, the host's
// greeting and the pause he takes after it use its first fourteen draws, and with seed 127 the
// insta-spin's first spin takes the next three for its stops (the log shows 50, 20 and 19), which
// bring the bonus symbol into view on the third reel. (The host's next draw comes about thirteen
// seconds after his greeting ends, long after that spin.) The feature that starts (the automatic
// spin, and when that pays the free spins and the pick bonus) plays itself out under the
// insta-spin. With the insta-spin off again, developer outcome 2 (key 1, then B) pays its fixed 300
// credits. The machine cashes out back to the lobby and stores its 112-byte record. Screenshots go
// to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 280;
constexpr uint32_t Seed = 127;
const MachineVisit::BonusLog Feature{"Dev Mode: Dravennik bonus symbol", "Dev Mode: Dravennik feature over"};

// The first line of the log that holds `text`, from `text` on; "" when none does.
std::string FirstLine(const std::string& log, const std::string& text) {
    const size_t at = log.find(text);
    if (at == std::string::npos) return std::string();
    const size_t end = log.find('\n', at);
    return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

} // namespace

TEST_F(MachineTour, Dravennik) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    // The menu's tab, its Games page and Dravennik's button there.
    visit_.Click(31, 14);
    Pause(1500);
    visit_.Click(99, 31);
    Pause(1000);
    visit_.Click(317.0f + 207.0f / 2, 355.0f + 24.0f / 2);
    ASSERT_TRUE(WaitForLog("Dev Mode: game id 280 loaded", 60000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed 127")) << Log();
    Pause(1500);
    // A player without achievements meets the achievements' introduction first.
    visit_.Click(482.0f + 62.0f / 2, 399.5f + 17.0f / 2);
    Pause(800);

    // $50 at one cent: 5,000 credits. The insta-spin plays from the first maximum bet; its first
    // spin lands the bonus symbol, and the feature plays out before it is switched off.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(Feature.opened, 30000)) << Log();
    EXPECT_EQ(FirstLine(Log(), "Dev Mode: reels stopped at "), "Dev Mode: reels stopped at 50 20 19");
    ASSERT_TRUE(WaitForLog(Feature.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Feature})) << Log();
    Screenshot("dravennik-after-feature.png");

    // Developer outcome 2 (key 1, then B) at the maximum bet pays 300 credits for 50.
    const size_t paidBefore = visit_.Count("Dev Mode: win counted up, paid 300 credits");
    bool landed = false;
    for (int attempt = 0; attempt < 6 && !landed; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: reels stopped at ");
        visit_.Keys("1 b");
        landed = WaitForLog("Dev Mode: reels stopped at ", 20000, before + 1);
        if (!landed) Pause(2500);
    }
    ASSERT_TRUE(landed) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid 300 credits", 30000, paidBefore + 1)) << Log();
    EXPECT_EQ(visit_.LastLine("Dev Mode: reels stopped at "), "Dev Mode: reels stopped at 1 1 1");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record counts the insta-spins and the developer outcome's spin.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 0), 2u) << "spins";
}

#endif
