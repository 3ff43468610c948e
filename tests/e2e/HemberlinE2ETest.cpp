// Hemberlin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 25 lines, 125 credits). Outcome 3 (key 2, then B) is a paid spin that stops the red carpet symbol in
// row 1 of reel 5: the carpet rolls out there for three spins. Outcome 2 (key 1, then B) stops a Bonus
// symbol on each of reels 1, 3 and 5: the photo bonus opens; once its screen shows, the developer's
// insta-spin plays it out (the tip declined, the first five places shot) and the spin pays what it won
// ("Bonus Paid:"). The machine cashes out back to the lobby and stores its 112-byte record with the
// rounds paid at 88. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace HemberlinE2ETest {

constexpr int GameId = 224;
const MachineVisit::BonusLog Photo{"Dev Mode: Hemberlin photo bonus triggered: ",
                                   "Dev Mode: Hemberlin photo bonus paid "};
constexpr const char* CarpetRolledOut = "Dev Mode: Hemberlin red carpet triggered: row ";
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Hemberlin) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Hemberlin", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a paid spin that rolls out the red carpet ------------------------------------------------------
    const size_t ready = visit_.Count(Ready);
    const size_t countedUp = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", CarpetRolledOut)) << Log();
    EXPECT_EQ(visit_.LastNumber(CarpetRolledOut), 1) << visit_.LastLine(CarpetRolledOut);
    PauseGameTime(300);
    Screenshot("hemberlin-red-carpet.png");
    // The spin over (a win counted up, or none and the machine ready), the machine takes the next
    // outcome's key.
    bool over = false;
    for (int i = 0; i < 120 && !over; ++i) {
        over = visit_.Count(CountedUp) > countedUp || visit_.Count(Ready) > ready;
        if (!over) PauseGameTime(500);
    }
    ASSERT_TRUE(over) << Log();
    PauseGameTime(500);

    // --- the photo bonus -----------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Photo.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Photo.opened), 5) << visit_.LastLine(Photo.opened);
    PauseGameTime(1000);
    Screenshot("hemberlin-photo-bonus.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Photo.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Photo})) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(Photo.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Photo.opened)), rounds) << "every round opened was paid";
    EXPECT_GT(visit_.LastNumber(Photo.paid), 0) << visit_.LastLine(Photo.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "photo bonus rounds";
}

} // namespace HemberlinE2ETest

#endif
