// Velloran on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. Developer outcome 2 stops three rows of line wins but no
// Bonus (its stops 0, 0, 0, 4, 0 put the Bonus symbols just below the window), so the free spins come
// from the insta-spins straight after the machine loads: three or more Bonus symbols open the round;
// the insta-spin closes the directions at once, lays each free spin's carpet and collects its lamps at
// once, and the round is paid with the spin that started it. Then developer outcome 2 (key 1, then B)
// is a paid spin at the maximum bet. The machine cashes out back to the lobby and stores its 112-byte
// record with the free-spin rounds at 88. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VelloranE2ETest {

constexpr int GameId = 234;
constexpr uint32_t Seed = 234;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Velloran free spins triggered: ",
                                       "Dev Mode: Velloran free spins paid "};
constexpr const char* CarpetsLanded = "Dev Mode: Velloran carpets landed";

TEST_F(MachineTour, Velloran) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Velloran", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the free spins from the seeded insta-spins ----------------------------------------------------
    // The insta-spins come first, straight after the machine loads. Bet Max spins, and the insta-spin
    // goes on from there; the click waits until the developer panel is out of the way.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    PauseGameTime(300);
    Screenshot("velloran-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round opened was paid";
    const int64_t opened = visit_.LastNumber(FreeSpins.opened);
    EXPECT_TRUE(opened == 6 || opened == 9 || opened == 12) << visit_.LastLine(FreeSpins.opened);
    // Every free spin ended in its carpets: at least the spins the rounds opened with.
    EXPECT_GE(static_cast<int64_t>(visit_.Count(CarpetsLanded)), 6 * rounds) << Log();

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    PauseGameTime(1500);
    Screenshot("velloran-paid-spin.png");
    const std::string log = Log();
    for (size_t at = log.find(FreeSpins.paid); at != std::string::npos; at = log.find(FreeSpins.paid, at + 1))
        EXPECT_GE(LogNumbers::NumberAfter(log, FreeSpins.paid, at), 0) << log.substr(at, 60);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace VelloranE2ETest

#endif
