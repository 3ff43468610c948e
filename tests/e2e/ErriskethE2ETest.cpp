// Errisketh on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists it
// as installed). Outcome 2 (key 1, then B) is a paid spin that shows Bus, Bell and Books across reels 1 to 3
// and pays its lines. Outcome 4 (key 3, then B) stops Errisketh in row 1 of reel 1 and nerd 2 in row 1 of
// reel 3: the rampage runs on the reels (its movies stand-ins) and leaves three wild cells, with which the
// spin pays. From there the developer's reel-stop sliders land a spin at 0, 3, 3, 14, 0: nerds 1, 2 and 3 in
// row 1 of reels 2 to 4 and no Errisketh on reel 1 open the locker bonus with three picks. The developer's
// insta-spin plays it out and pays it with its spin ("Bonus Paid:"). The machine cashes out back to the lobby
// and stores its 112-byte record with the locker rounds paid at 88. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace ErriskethE2ETest {

constexpr int GameId = 228;
constexpr const char* RampageOpened = "Dev Mode: Errisketh rampage triggered: ";
constexpr const char* RampageOver = "Dev Mode: Errisketh rampage over: ";
constexpr int StripLength = 64;
const MachineVisit::BonusLog Lockers{"Dev Mode: Errisketh locker bonus triggered: ",
                                     "Dev Mode: Errisketh locker bonus paid "};
const MachineVisit::BonusLog Rampage{"Dev Mode: Errisketh rampage triggered: ", "Dev Mode: Errisketh rampage over: "};
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Errisketh) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Errisketh", GameId)) << Log();
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- a paid spin with three of a kind on the first three reels -------------------------------------
    const size_t countedUp = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", CountedUp)) << Log();
    EXPECT_GT(visit_.Count(CountedUp), countedUp);
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);
    PauseGameTime(500);

    // --- the rampage ----------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", RampageOpened)) << Log();
    EXPECT_GE(visit_.LastNumber(RampageOpened), 1) << visit_.LastLine(RampageOpened);
    PauseGameTime(600);
    Screenshot("errisketh-rampage.png");
    ASSERT_TRUE(WaitForLog(RampageOver, 30000)) << Log();
    EXPECT_EQ(visit_.LastNumber(RampageOver), 1 + 2 * visit_.LastNumber(RampageOpened))
        << visit_.LastLine(RampageOver);
    PauseGameTime(300);
    Screenshot("errisketh-rampage-wilds.png");
    // The rampage's spin is over once its win is counted up (or the machine is ready, had it paid
    // nothing): the sliders start from its stops.
    auto rampageSpinOver = [&] {
        const std::string log = Log();
        const size_t over = log.rfind(RampageOver);
        return over != std::string::npos &&
               (log.find(CountedUp, over) != std::string::npos || log.find(Ready, over) != std::string::npos);
    };
    for (int waited = 0; waited < 30000 && !rampageSpinOver(); waited += 100)
        Pause(100);
    ASSERT_TRUE(rampageSpinOver()) << Log();

    // --- the locker bonus: three nerds in view without Errisketh (both money worlds' strips) ----------------
    ASSERT_TRUE(visit_.SpinOntoStops({0, 3, 3, 14, 0}, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(Lockers.opened, 30000)) << Log();
    EXPECT_EQ(visit_.LastNumber(Lockers.opened), 3) << visit_.LastLine(Lockers.opened);
    PauseGameTime(500);
    Screenshot("errisketh-lockers.png");
    // The insta-spin opens the lockers at once and pays the round with its spin.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Lockers.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Lockers, Rampage})) << Log();
    const int64_t rounds = static_cast<int64_t>(visit_.Count(Lockers.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Lockers.opened)), rounds) << "every locker bonus opened was paid";
    EXPECT_GT(visit_.LastNumber(Lockers.paid), 0) << visit_.LastLine(Lockers.paid);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the locker rounds paid, in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "locker bonus rounds";
}

} // namespace ErriskethE2ETest

#endif
