// Dunvarrow on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 20 lines, 100 credits). Outcome 6 (key 5, then B) is a paid spin on drawn stops, played with the
// developer's features off (a feature chance starts would wait for the player). Outcome 4 (key 3,
// then B) stops the branch symbols on reels 1 and 3 and the Navy one on reel 5: ten Navy free spins
// start; the developer's insta-spin plays them out (a Special Battleship's cannon blasts its reel wild,
// the award screen is clicked away at once) and the spin that started them pays their total ("Free
// Spins Paid:"). The machine cashes out back to the lobby and stores its 184-byte record with the Navy
// rounds paid at 160. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace DunvarrowE2ETest {

constexpr int GameId = 221;
const MachineVisit::BonusLog Navy{"Dev Mode: Dunvarrow Navy free spins triggered: ",
                                  "Dev Mode: Dunvarrow Navy free spins paid "};
// The Air Force, Army and Marines bonus games an insta-spin can win wait for the player's clicks when
// the insta-spin is off: the engine's word that a bonus game was triggered, and the machine's payment.
const MachineVisit::BonusLog BonusGame{"Dev Mode: bonus game triggered", "Dev Mode: Dunvarrow bonus game paid "};
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* Stopped = "Dev Mode: reels stopped at";

TEST_F(MachineTour, Dunvarrow) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Dunvarrow", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a paid spin ------------------------------------------------------------------------------------
    // Key 5 names no developer outcome: the spin lands where chance puts it, so the features are off
    // for it (three branch symbols would open a bonus game that waits for the player's clicks).
    const size_t ready = visit_.Count(Ready);
    ASSERT_TRUE(visit_.SetFeaturesOff(true)) << Log();
    ASSERT_TRUE(visit_.PlayOutcomeUntil("5 b", Stopped)) << Log();
    PauseGameTime(500);
    Screenshot("dunvarrow-paid-spin.png");
    bool over = false;
    for (int i = 0; i < 120 && !over; ++i) {
        over = visit_.Count(Ready) > ready || visit_.Count("Dev Mode: win counted up, paid ") > 0;
        if (!over) PauseGameTime(500);
    }
    ASSERT_TRUE(over) << Log();
    ASSERT_TRUE(visit_.SetFeaturesOff(false)) << Log();
    PauseGameTime(500);

    // --- the Navy free spins ------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", Navy.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Navy.opened), 10) << visit_.LastLine(Navy.opened);
    PauseGameTime(1500);
    Screenshot("dunvarrow-navy-free-spins.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Navy.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Navy, BonusGame})) << Log();
    Screenshot("dunvarrow-after-free-spins.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(Navy.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Navy.opened)), rounds) << "every round opened was paid";
    EXPECT_GE(visit_.LastNumber(Navy.paid), 0) << visit_.LastLine(Navy.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Navy rounds paid, in the block at 160.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 184);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 160)), rounds) << "Navy rounds";
}

} // namespace DunvarrowE2ETest

#endif
