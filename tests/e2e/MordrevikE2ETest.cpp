// Mordrevik on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed), its random seed fixed. The visit inserts $10
// and spins developer outcome 4 (key 3, then B), a paid spin: the Mars symbol on reel 5 launches
// capsules, the chosen reels respin without a bet until one wins, and that respin's win is paid. Then
// developer outcome 2 (key 1, then B): three Bonus symbols open the tripod bonus; the instructions are
// clicked away and buildings are picked along the street (the laser, the explosions, the prizes'
// flights) until the tripod dies, and the congratulations are clicked. The bonus is paid with its
// spin, and the machine cashes out back to the lobby; its 136-byte record holds the tripod game at 88
// and leaves bytes 112..135 at 0. Screenshots go to test-artifacts.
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
// The seed whose capsules end at the first respin and whose street holds a few credits before the
// fatal virus.
constexpr uint32_t MordrevikSeed = 3;
const MachineVisit::BonusLog MordrevikTripod{"Dev Mode: Mordrevik tripod bonus opened",
                                             "Dev Mode: Mordrevik tripod bonus paid "};

TEST_F(MachineTour, Mordrevik) {
    ASSERT_TRUE(FixMachineSeed(MordrevikSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Mordrevik", MordrevikId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(MordrevikSeed))) << Log();
    // $10 at one cent: 1,000 credits.
    visit_.InsertMoney("10");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // A paid spin landing the Mars symbol: the capsules' respins go on by themselves until one wins.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", "Dev Mode: Mordrevik capsule on reel")) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Mordrevik capsules paid ", 60000)) << Log();
    const int64_t capsules = LogNumbers::NumberAfter(Log(), "Dev Mode: Mordrevik capsules paid ");
    EXPECT_GT(capsules, 0) << "the respin that ends the capsules wins";
    Screenshot("mordrevik-capsules.png");
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 30000)) << Log();

    // The tripod bonus: one pick by hand, the rest played at once.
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
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 30000)) << Log();
    const int64_t bonus = visit_.LastNumber(MordrevikTripod.paid);
    EXPECT_GE(bonus, 10) << "at least 10 times the bet per line";
    const size_t tripods = visit_.Count(MordrevikTripod.paid);
    EXPECT_EQ(visit_.Count(MordrevikTripod.opened), tripods) << "every tripod game opened was paid";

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
