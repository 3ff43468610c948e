// Wrenmoor on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Outcome 2 (key 1, then B) is a paid spin at the maximum bet (5 on 20 lines)
// that stops four scatters: 10 free spins start after their transition; once they run, the developer's
// insta-spin plays them out (a sign bonus their picks win is played at once) and the spin that started
// them pays "Free Spins Paid:". The machine cashes out back to the lobby and stores its 136-byte record
// with the rounds paid at 88 and the sign bonuses at 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace WrenmoorE2ETest {

constexpr int GameId = 106;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Wrenmoor free spins triggered: ",
                                       "Dev Mode: Wrenmoor free spins paid "};
const MachineVisit::BonusLog SignBonus{"Dev Mode: Wrenmoor sign bonus started with ",
                                       "Dev Mode: Wrenmoor sign bonus paid "};
constexpr const char* Ready = "Dev Mode: ready for a spin";

TEST_F(MachineTour, Wrenmoor) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Wrenmoor", GameId)) << Log();
    // $20 at one cent: 2,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("20");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a paid spin that starts the free spins ------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 10) << visit_.LastLine(FreeSpins.opened);
    PauseGameTime(1500);
    Screenshot("wrenmoor-free-spins.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins, SignBonus})) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), rounds) << "every round started was paid";
    const int64_t bonuses = static_cast<int64_t>(visit_.Count(SignBonus.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(SignBonus.opened)), bonuses) << "every sign bonus started was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds at 88, the sign bonuses at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), bonuses) << "sign bonuses";
}

} // namespace WrenmoorE2ETest

#endif
