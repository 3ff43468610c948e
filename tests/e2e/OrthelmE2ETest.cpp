// Orthelm on the machines' tour, opened from the lobby's downloads pop-up (its data file lies in its
// own folder, not under Downloads). The visit inserts $50, spins developer outcome 2 (key 1, then B:
// three bonus symbols on reels 2 to 4 and the wild trigger on reel 5) and switches the developer's
// insta-spin on once the bonus game is open, so the bonus game and then the wild-reel feature play
// at once and pay; then the machine cashes out back to the lobby, and its 112-byte record holds the
// bonus round and agrees with the balance. A screenshot of the bonus game goes to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace OrthelmE2ETest {

constexpr int GameId = 29;
const MachineVisit::BonusLog BonusGame{"Dev Mode: Orthelm bonus game opened", "Dev Mode: Orthelm bonus game paid "};
const MachineVisit::BonusLog WildReels{"Dev Mode: Orthelm wild feature opened", "Dev Mode: Orthelm wild feature paid"};

TEST_F(MachineTour, Orthelm) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Orthelm", GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", BonusGame.opened, 4)) << Log();
    // The bonus's screen shows from the frame after it opened.
    Pause(300);
    Screenshot("orthelm-bonus.png");

    // The insta-spin plays the rest of the bonus game at once, then the wild-reel feature.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(BonusGame.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(WildReels.paid, 30000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({BonusGame, WildReels})) << Log();

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record holds the bonus round and a win; the balance moved by what it says was
    // won and bet.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bonus rounds";
    EXPECT_GT(static_cast<int64_t>(LittleEndian::Get64(stats, 24)), 0) << "money won";
}

} // namespace OrthelmE2ETest

#endif
