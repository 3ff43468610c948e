// The Dravennik machine in the real program, opened from the lobby's game page (the menu's tab, then
// Games, then its button). With the developer marker the test inserts money and spins developer
// outcome 2 (key 1, then B) at maximum bet, which pays 300 credits for 50; then the developer's
// insta-spin plays on for a while. The machine cashes out back to the lobby and stores its 112-byte
// record. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 280;

class DravennikE2ETest : public MachineE2ETest {
protected:
    DravennikE2ETest() : MachineE2ETest("Drav") {}
};

} // namespace

TEST_F(DravennikE2ETest, OpensFromTheGamePagePaysTheFixedWinAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    visit_.Click(31, 14);
    MachineVisit::Pause(1500);
    visit_.Click(99, 31);
    MachineVisit::Pause(1000);
    visit_.Click(317.0f + 207.0f / 2, 355.0f + 24.0f / 2);
    ASSERT_TRUE(WaitForLog("Dev Mode: game id 280 loaded", 60000)) << Log();
    MachineVisit::Pause(1500);
    // A player without achievements meets the achievements' introduction first.
    visit_.Click(482.0f + 62.0f / 2, 399.5f + 17.0f / 2);
    MachineVisit::Pause(800);
    Screenshot("dravennik-insert-money.png");

    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid 300 credits", 30000)) << Log();
    MachineVisit::Pause(500);
    Screenshot("dravennik-win.png");

    // The insta-spin plays until the bonus symbol lands on the third reel; the feature (the
    // automatic spin, and when it pays the free spins and the pick bonus) then plays itself out.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog("Dev Mode: Dravennik bonus symbol", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{"Dev Mode: Dravennik bonus symbol", "Dev Mode: Dravennik feature over"}}))
        << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Dravennik feature over", 60000)) << Log();
    Screenshot("dravennik-after-feature.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("dravennik-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    int spins = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        EXPECT_EQ(stats.size(), 112u);
        if (stats.size() >= 4) spins += static_cast<int>(stats[0] | stats[1] << 8 | stats[2] << 16 | stats[3] << 24);
    }
    EXPECT_GE(spins, 2);
}

#endif
