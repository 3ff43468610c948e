// The Orthelm machine in the real program, opened from the lobby's downloads pop-up (its data file
// lies in its own folder, not under Downloads). With the developer marker the test inserts money
// (a new player plays the Dream World), spins developer outcome 2 (key 1, then B: three bonus
// symbols on reels 2 to 4 and the wild trigger on reel 5) and switches the developer's insta-spin
// on once the bonus game is open, so the bonus game and then the wild-reel feature play at once and
// pay; then the machine cashes out back to the lobby and the balance is checked against the
// statistics record. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 29;

class OrthelmE2ETest : public MachineE2ETest {
protected:
    OrthelmE2ETest() : MachineE2ETest("Orth") {}
};

} // namespace

TEST_F(OrthelmE2ETest, OpensFromTheDownloadsPlaysTheBonusAndTheWildReelsPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Orthelm", GameId)) << Log();
    Screenshot("orthelm-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: Orthelm bonus game opened");
        visit_.Keys("1 b");
        opened = WaitForLog("Dev Mode: Orthelm bonus game opened", 20000, before + 1);
        if (!opened) MachineVisit::Pause(2500);
    }
    ASSERT_TRUE(opened) << Log();
    MachineVisit::Pause(800);
    Screenshot("orthelm-bonus.png");

    // The insta-spin plays the rest of the bonus game at once, then the wild-reel feature.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Orthelm bonus game paid ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Orthelm wild feature paid", 30000)) << Log();
    ASSERT_TRUE(
        visit_.StopInstaSpin({{"Dev Mode: Orthelm bonus game opened", "Dev Mode: Orthelm bonus game paid "},
                              {"Dev Mode: Orthelm wild feature opened", "Dev Mode: Orthelm wild feature paid"}}))
        << Log();
    Screenshot("orthelm-after-bonus.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("orthelm-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The 112-byte record holds the bonus round; the balance moved by what it says was won and bet.
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    ASSERT_EQ(stats.size(), 112u);
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u);
    const int64_t bet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    EXPECT_GT(won, 0);
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    EXPECT_EQ(dream, StartCents - bet + won);
    EXPECT_EQ(real, StartCents);
}

#endif
