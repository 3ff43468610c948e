// Brimmock on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. Developer outcome 2 (key 1, then B) is a paid spin at
// the maximum bet (5 on 25 lines) that stops the Bonus on reels 1, 3 and 5: the free game opens with 10
// spins, its shield slides across and the free spins start. The developer's insta-spin then plays the
// free game out, every shield pick making its picks itself, and the spin that started it is paid with
// the game's total. The machine cashes out back to the lobby and stores its 112-byte record with the
// free games at 88. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace BrimmockE2ETest {

constexpr int GameId = 128;
constexpr uint32_t Seed = 128;
constexpr const char* Ready = "Dev Mode: ready for a spin";
const MachineVisit::BonusLog FreeGame{"Dev Mode: Brimmock free spins triggered: ",
                                      "Dev Mode: Brimmock free spins paid "};
const MachineVisit::BonusLog ShieldPick{"Dev Mode: Brimmock shield pick triggered: ",
                                        "Dev Mode: Brimmock shield pick paid "};
constexpr const char* Opened = "Dev Mode: Brimmock free game opened";

TEST_F(MachineTour, Brimmock) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Brimmock", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // A paid spin with outcome 2: three Bonus, 10 free spins.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeGame.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeGame.opened), 10) << visit_.LastLine(FreeGame.opened);
    // The shield slides across and the free spins start on their strips.
    ASSERT_TRUE(WaitForLog(Opened, 60000)) << Log();
    PauseGameTime(300);
    Screenshot("brimmock-free-game.png");

    // The insta-spin plays the free game out, each shield pick making its own picks.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeGame.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeGame, ShieldPick})) << Log();
    Screenshot("brimmock-after-free-game.png");
    const int64_t games = static_cast<int64_t>(visit_.Count(FreeGame.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeGame.opened)), games) << "every free game opened was paid";
    EXPECT_GE(visit_.LastNumber(FreeGame.paid), 0) << Log();
    EXPECT_EQ(visit_.Count(ShieldPick.opened), visit_.Count(ShieldPick.paid)) << "every pick made and paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free games paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), games) << "free games";
}

} // namespace BrimmockE2ETest

#endif
