// Kelvarro on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The midnight clock only goes forward: the insta-spins straight
// after the machine loads run every scatter's clock at once, wind it to 11:59:50, count the ten spins
// down to midnight and open the free spins; the insta-spin closes their pop-up, plays the ten spins,
// chooses Finish on the options pop-up and opens the stars the DroppinBalls earned (the seed's round
// earns some), and the round is paid with the spin that reached midnight. Then developer outcome 2
// (key 1, then B) is a paid spin at the maximum bet with every reel at stop 9. The machine cashes out
// back to the lobby and stores its 112-byte record with the free-spin rounds at 88. Screenshots go to
// test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace KelvarroE2ETest {

constexpr int GameId = 217;
constexpr uint32_t Seed = 217;
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Kelvarro free spins triggered: ",
                                       "Dev Mode: Kelvarro free spins paid "};
const MachineVisit::BonusLog StarPick{"Dev Mode: Kelvarro star pick triggered: ", "Dev Mode: Kelvarro star pick paid "};
constexpr const char* CountdownStarted = "Dev Mode: Kelvarro countdown started at 11:59:50";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Kelvarro) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Kelvarro", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits, a hundred spins at the maximum bet before the wins.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the clock, the countdown, the free spins and the stars from the seeded insta-spins -----------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(CountdownStarted, 120000)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins, StarPick})) << Log();
    PauseGameTime(300);
    Screenshot("kelvarro-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round opened was paid";
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 10) << visit_.LastLine(FreeSpins.opened);
    // The seed's round earns picks: its star pick opened and was paid, a prize a pick.
    EXPECT_GE(visit_.Count(StarPick.paid), 1u) << Log();
    EXPECT_EQ(visit_.Count(StarPick.paid), visit_.Count(StarPick.opened));
    EXPECT_EQ(visit_.Count("Dev Mode: Kelvarro star opened: "), visit_.Count("Dev Mode: Kelvarro pick awarded: "));
    const std::string log = Log();
    for (size_t at = log.find(StarPick.paid); at != std::string::npos; at = log.find(StarPick.paid, at + 1))
        EXPECT_GT(LogNumbers::NumberAfter(log, StarPick.paid, at), 0) << log.substr(at, 60);
    for (size_t at = log.find(FreeSpins.paid); at != std::string::npos; at = log.find(FreeSpins.paid, at + 1))
        EXPECT_GE(LogNumbers::NumberAfter(log, FreeSpins.paid, at), 0) << log.substr(at, 60);

    // --- a paid spin ------------------------------------------------------------------------------------
    const size_t countedUps = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 9 9 9 9 9")) << Log();
    PauseGameTime(1500);
    Screenshot("kelvarro-paid-spin.png");
    EXPECT_GE(visit_.Count(CountedUp), countedUps);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace KelvarroE2ETest

#endif
