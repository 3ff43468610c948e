// Ferrowick on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. Neither developer outcome shows a bonus symbol (stop 0 shows
// Marshmallow, Backpack and PicnicBasket down every reel), so both rounds come from the insta-spins played
// at the maximum bet straight after the machine loads, drawn from the fixed seed: the insta-spin plays each
// round itself (the unopened cans picked in index order) and the spin pays it ("... Bonus Paid:"). Then
// developer outcome 2 (key 1, then B) is a paid spin with reels 1, 3 and 5 on stop 0. The machine cashes
// out back to the lobby and stores its 136-byte record with the Trash Can rounds at 88 and the Hot Dog
// rounds at 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace FerrowickE2ETest {

constexpr int FerrowickGameId = 131;
constexpr uint32_t FerrowickSeed = 1;
const MachineVisit::BonusLog TrashCan{"Dev Mode: Ferrowick trash can bonus triggered: ",
                                      "Dev Mode: Ferrowick trash can bonus paid "};
const MachineVisit::BonusLog HotDog{"Dev Mode: Ferrowick hot dog bonus triggered: ",
                                    "Dev Mode: Ferrowick hot dog bonus paid "};
constexpr const char* ReelsStoppedAt = "Dev Mode: reels stopped at ";

TEST_F(MachineTour, Ferrowick) {
    ASSERT_TRUE(FixMachineSeed(FerrowickSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ferrowick", FerrowickGameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(FerrowickSeed))) << Log();
    // $100 at one cent: 10,000 credits, enough for the maximum bets.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- both rounds from the seeded insta-spins -------------------------------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(TrashCan.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(HotDog.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({TrashCan, HotDog})) << Log();
    Screenshot("ferrowick-after-rounds.png");
    // A round pays at least the total bet (100).
    EXPECT_GE(visit_.LastNumber(TrashCan.paid), 100) << visit_.LastLine(TrashCan.paid);
    EXPECT_GE(visit_.LastNumber(HotDog.paid), 100) << visit_.LastLine(HotDog.paid);
    EXPECT_EQ(visit_.Count(TrashCan.opened), visit_.Count(TrashCan.paid)) << "every Trash Can round was paid";
    EXPECT_EQ(visit_.Count(HotDog.opened), visit_.Count(HotDog.paid)) << "every Hot Dog round was paid";

    // --- a paid spin by outcome 2 --------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", std::string(ReelsStoppedAt) + "0 ")) << Log();
    std::istringstream stops(visit_.LastLine(ReelsStoppedAt).substr(std::string(ReelsStoppedAt).size()));
    std::vector<int> stop(5, -1);
    for (int& s : stop)
        stops >> s;
    EXPECT_EQ(stop[0], 0);
    EXPECT_EQ(stop[2], 0);
    EXPECT_EQ(stop[4], 0);
    ASSERT_TRUE(visit_.StopInstaSpin({TrashCan, HotDog})) << Log();
    PauseGameTime(300);
    Screenshot("ferrowick-outcome-2.png");
    const int64_t trashRounds = static_cast<int64_t>(visit_.Count(TrashCan.paid));
    const int64_t hotDogRounds = static_cast<int64_t>(visit_.Count(HotDog.paid));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Trash Can rounds paid at 88, the Hot Dog rounds at 112.
    const std::vector<uint8_t> stats = PlayedRecord(FerrowickGameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), trashRounds) << "Trash Can rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), hotDogRounds) << "Hot Dog rounds";
}

} // namespace FerrowickE2ETest

#endif
