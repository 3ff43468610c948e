// Mordrevik on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed). The visit inserts $10 and spins developer
// outcome 2 (key 1, then B): three Bonus symbols open the tripod bonus; the instructions are clicked
// away and buildings are picked along the street (the laser, the explosions, the prizes' flights)
// until the tripod dies, and the congratulations are clicked. The bonus is paid with its spin. Then
// the developer panel's reel sliders and "step stops" land a paid spin on stops that show a Scatter on
// each of reels 1 to 4 and the Mars symbol on reel 5: the Mars symbol launches a capsule, the chosen
// reel respins without a bet, and as a single reel cannot take more than one of the four Scatters
// away, that first respin pays Scatters and ends the capsules. The machine cashes out back to the
// lobby; its 136-byte record holds the tripod game at 88 and leaves bytes 112..135 at 0. Screenshots
// go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace MordrevikE2ETest {

constexpr int MordrevikId = 136;
constexpr int StripLength = 64;
const MachineVisit::BonusLog MordrevikTripod{"Dev Mode: Mordrevik tripod bonus opened",
                                             "Dev Mode: Mordrevik tripod bonus paid "};
// The capsules' spin, in both worlds' strips: a Scatter in row 1 of reels 1 to 4 (reel 1 shows
// 6, 1, 0, reel 2 6, 4, 3, reel 3 6, 5, 12, reel 4 6, 1, 0) and the Mars symbol in row 3 of reel 5;
// no Bonus symbol, red weed or wild in view, and no line win.
const std::vector<int> CapsuleStops{38, 49, 54, 38, 25};
constexpr const char* CapsuleLaunched = "Dev Mode: Mordrevik capsule on reel ";
constexpr const char* CapsulesPaid = "Dev Mode: Mordrevik capsules paid ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
constexpr const char* Ready = "Dev Mode: ready for a spin";

TEST_F(MachineTour, Mordrevik) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Mordrevik", MordrevikId)) << Log();
    // $10 at one cent: 1,000 credits, ten maximum bets of 100.
    visit_.InsertMoney("10");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // The tripod bonus: one pick by hand, the rest played at once.
    const size_t tripodCountedUp = visit_.Count(CountedUp);
    const size_t tripodReady = visit_.Count(Ready);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", MordrevikTripod.opened)) << Log();
    PauseGameTime(500);
    Screenshot("mordrevik-tripod-instructions.png");
    // The instructions go with a click; a front-row building takes the next.
    ASSERT_TRUE(visit_.ClickSeen(512.0f, 400.0f)) << Log();
    PauseGameTime(400);
    ASSERT_TRUE(visit_.ClickSeen(448.0f, 700.0f)) << Log();
    PauseGameTime(1500);
    Screenshot("mordrevik-tripod-pick.png");
    // Building after building along the street (a click on a gone building or during a shot does
    // nothing) until the tripod dies; a click on the congratulations ends the game.
    const float streetX[8] = {64.0f, 192.0f, 320.0f, 448.0f, 576.0f, 704.0f, 832.0f, 960.0f};
    for (int i = 0; i < 60 && visit_.Count(MordrevikTripod.paid) == 0; ++i) {
        visit_.Click(streetX[i % 8], i % 16 < 8 ? 700.0f : 300.0f);
        PauseGameTime(700);
    }
    ASSERT_TRUE(WaitForLog(MordrevikTripod.paid, 10000)) << Log();
    Screenshot("mordrevik-tripod-paid.png");
    // The bonus is paid with its spin: once that win is counted up, Z makes the machine ready.
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, tripodCountedUp + 1)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(Ready, 30000, tripodReady + 1)) << Log();
    const int64_t bonus = visit_.LastNumber(MordrevikTripod.paid);
    EXPECT_GE(bonus, 10) << "at least 10 times the bet per line";
    const size_t tripods = visit_.Count(MordrevikTripod.paid);
    EXPECT_EQ(visit_.Count(MordrevikTripod.opened), tripods) << "every tripod game opened was paid";

    // The capsules: a paid spin with four Scatters and the Mars symbol, then one respin that pays.
    const size_t countedUp = visit_.Count(CountedUp);
    const size_t ready = visit_.Count(Ready);
    ASSERT_TRUE(visit_.SpinOntoStops(CapsuleStops, StripLength)) << Log();
    ASSERT_TRUE(WaitForLog(CapsuleLaunched, 20000)) << Log();
    ASSERT_TRUE(WaitForLog(CapsulesPaid, 30000)) << Log();
    const int64_t capsules = visit_.LastNumber(CapsulesPaid);
    EXPECT_GE(capsules, 300) << "three Scatters or more: three total bets of 100 credits or more";
    EXPECT_EQ(visit_.Count(CapsuleLaunched), 1u) << "the first respin ends the capsules";
    // The spin's own win was counted up before the capsule; the respin's follows, and Z makes the
    // machine ready for the next spin.
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedUp + 2)) << Log();
    Screenshot("mordrevik-capsules.png");
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(Ready, 30000, ready + 1)) << Log();
    EXPECT_EQ(visit_.Count(MordrevikTripod.opened), tripods) << "no tripod game beside the capsules";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    const std::vector<uint8_t> stats = PlayedRecord(MordrevikId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 88)), tripods) << "tripod games";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), bonus) << "their winnings";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), capsules + bonus) << "credits won";
    for (size_t i = 112; i < 136; ++i)
        EXPECT_EQ(stats[i], 0u) << i;
}

} // namespace MordrevikE2ETest

#endif
