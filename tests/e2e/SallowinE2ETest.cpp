// Sallowin on the machines' tour, opened from the lobby's downloads pop-up. Developer outcome 2
// (key 1, then B at the maximum bet of 5 on 20 lines): three bonus symbols on line 1 open the city
// tour, and the window pays Cop x3 on line 2 (20) and Fireman x3 on line 3 (15), 35 a credit, 175
// credits. Once the tour is open the insta-spin plays it at once; the spin's count-up pays the 175
// credits and the tour together. The machine cashes out back to the lobby and stores its 136-byte
// record with the tour in it. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace SallowinE2ETest {

constexpr int GameId = 110;
const MachineVisit::BonusLog CityTour{"Dev Mode: Sallowin city tour opened", "Dev Mode: Sallowin city tour paid "};
const MachineVisit::BonusLog Publicity{"Dev Mode: Sallowin publicity award opened",
                                       "Dev Mode: Sallowin publicity award paid "};

TEST_F(MachineTour, Sallowin) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Sallowin", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the city tour opens.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", CityTour.opened, 4)) << Log();
    ASSERT_TRUE(WaitForLog(CityTour.opened + ", dates 3")) << Log();
    PauseGameTime(600);
    Screenshot("sallowin-city-tour.png");

    // The insta-spin plays the rest of the tour at once; the trigger spin then counts up its lines
    // and the tour together.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(CityTour.paid, 30000)) << Log();
    // The first tour paid is the one the developer outcome opened (the insta-spin plays on at once).
    const std::string log = Log();
    const int64_t tour = LogNumbers::NumberAfter(log, CityTour.paid);
    ASSERT_GT(tour, 0) << Log();
    const int64_t paid = 175 + tour;
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(paid) + " credits, credit meter " +
                               std::to_string(5000 - 100 + paid),
                           30000))
        << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({CityTour, Publicity})) << Log();

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 136-byte record holds the tour (counted at 88, its total at 104) and at least its win.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "city tours";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), tour) << "tours' total";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), paid) << "credits won";
}

} // namespace SallowinE2ETest

#endif
