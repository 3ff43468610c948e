// Wimbrel on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 25 lines, 125 credits). Outcome 2 (key 1, then B) stops three Bonus symbols: the pill and virus
// pick opens, a pill is clicked for its picks and the viruses in turn until they are used, and the
// summary's click pays what the viruses were worth ("Bonus Paid:"). Outcome 3 (key 2) stops the virus on reels 1 and
// 5: three wild-virus free spins, the first as a player sees it, the rest played by the insta-spin.
// The machine cashes out back to the lobby and stores its 136-byte record with the picks at 88 and
// the free-spin rounds at 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "machines/downloads/Wimbrel/VideoSlotWimbrelTables.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace WimbrelE2ETest {

constexpr int GameId = 219;
const MachineVisit::BonusLog Pick{"Dev Mode: Wimbrel bonus triggered: ", "Dev Mode: Wimbrel bonus paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Wimbrel free spins triggered: ",
                                       "Dev Mode: Wimbrel free spins paid "};
constexpr const char* PillPicked = "Dev Mode: Wimbrel pill picked: ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";
// The game's window, in pixels (the machine's places are fractions of it).
constexpr float ScreenWidth = 1024.0f, ScreenHeight = 768.0f;
namespace T = VideoSlotWimbrelTables;

TEST_F(MachineTour, Wimbrel) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Wimbrel", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the pick ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Pick.opened)) << Log();
    EXPECT_GE(visit_.LastNumber(Pick.opened), 3) << visit_.LastLine(Pick.opened);
    // The pills take clicks once their box has faded in.
    PauseGameTime(3000);
    Screenshot("wimbrel-pick.png");
    const size_t picked = visit_.Count(PillPicked);
    for (int tries = 0; tries < 5 && visit_.Count(PillPicked) == picked; ++tries) {
        visit_.Click((T::PillRects[0][0] + T::PillRects[0][2] / 2) * ScreenWidth,
                     (T::PillRects[0][1] + T::PillRects[0][3] / 2) * ScreenHeight);
        WaitForLog(PillPicked, 3000, picked + 1);
    }
    ASSERT_GT(visit_.Count(PillPicked), picked) << Log();
    EXPECT_GE(visit_.LastNumber(PillPicked), 1) << visit_.LastLine(PillPicked);
    // The viruses are clicked in turn (a click on one already popped uses no pick) until the picks
    // are used and the pops have settled; the summary's click then pays the pick.
    const size_t paid = visit_.Count(Pick.paid);
    const size_t countedUps = visit_.Count(CountedUp);
    for (int i = 0; i < 2 * T::VirusCount && visit_.Count(Pick.paid) == paid; ++i) {
        const T::VirusPlace& virus = T::Viruses[i % T::VirusCount];
        visit_.Click(virus.x * ScreenWidth, virus.y * ScreenHeight);
        PauseGameTime(400);
    }
    ASSERT_TRUE(WaitForLog(Pick.paid, 10000, paid + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(Pick.paid), 0) << visit_.LastLine(Pick.paid);
    // The spin's count-up over (Z collects it at once), the machine takes the next outcome's key.
    PauseGameTime(500);
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 60000, countedUps + 1)) << Log();
    PauseGameTime(1000);

    // --- the free spins ------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", FreeSpins.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 3) << visit_.LastLine(FreeSpins.opened);
    const size_t stopped = visit_.Count(ReelsStopped);
    ASSERT_TRUE(WaitForLog(ReelsStopped, 60000, stopped + 1)) << Log();
    Screenshot("wimbrel-free-spin.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Pick, FreeSpins})) << Log();
    const int64_t picks = static_cast<int64_t>(visit_.Count(Pick.paid));
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the picks paid at 88, the free-spin rounds paid at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), picks) << "picks";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), rounds) << "free-spin rounds";
}

} // namespace WimbrelE2ETest

#endif
