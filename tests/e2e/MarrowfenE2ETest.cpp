// The Marrowfen machine in the real program, opened from its place in the lobby's right view. With
// the developer marker the test inserts money and spins developer outcome 2 (key 1, then B: row-0
// stops 9, 9, 9, TB TB TB on the top line and SB SB SB on the bottom one, 40 a coin, 400 at the
// maximum bet), which is paid; then the insta-spin plays until the bonus symbol on all three reels
// has opened the basket pick'em, which the developer's fast play picks by itself, and the feature
// with its free spins is paid. The machine cashes out back to the lobby and stores its 128-byte
// record with the bonus round in it. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int MarrowfenId = 283;
const MachineVisit::BonusLog Feature{"Dev Mode: Marrowfen pick'em opened", "Dev Mode: Marrowfen feature paid "};

class MarrowfenE2ETest : public MachineE2ETest {
protected:
    MarrowfenE2ETest() : MachineE2ETest("Marr") {}
};

} // namespace

TEST_F(MarrowfenE2ETest, OpensFromTheLobbyPaysAWinPlaysThePickemAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    // The right view holds Marrowfen's place.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("marrowfen-lobby-right.png");
    ASSERT_TRUE(visit_.OpenMachine(505.0f + 94.0f / 2, 389.0f + 223.0f / 2, MarrowfenId)) << Log();
    Screenshot("marrowfen-insert-money.png");

    // $50 at one cent: 5,000 credits. Key 1 is outcome 2 (the log names the entry in row 1).
    visit_.InsertMoney("50");
    const size_t paidBefore = visit_.Count("Dev Mode: win counted up, paid ");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 10 10 10", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000, paidBefore + 1)) << Log();
    EXPECT_NE(visit_.LastLine("Dev Mode: win counted up, paid ").find("paid 400 credits"), std::string::npos) << Log();
    Screenshot("marrowfen-win.png");

    // The insta-spin plays on until the pick'em has opened and the whole feature is paid.
    const size_t features = visit_.Count(Feature.paid);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(Feature.paid, 60000, features + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Feature})) << Log();
    Pause(1500);
    Screenshot("marrowfen-after-feature.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("marrowfen-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The 128-byte record of the world played (the new player's setting) holds the rounds played.
    uint32_t rounds = 0;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> record = ReadStats(MarrowfenId, dream);
        if (record.empty()) continue;
        EXPECT_EQ(record.size(), 128u);
        if (record.size() >= 92)
            rounds += record[88] | record[89] << 8 | record[90] << 16 | static_cast<uint32_t>(record[91]) << 24;
    }
    EXPECT_GE(rounds, 1u);
}

#endif
