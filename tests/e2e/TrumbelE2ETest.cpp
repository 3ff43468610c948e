// Trumbel on the machines' tour, opened from its place in the lobby's left view. The player's Dream
// World record of the machine already holds an army (written before the machine opens, which reads
// it then). Developer outcome 2 (key 1, then B: a Bonus symbol on top of reels 1, 3 and 5 in the Dream
// World) sends that army into battle; a click on the battle screen starts the free spins and the
// insta-spin plays every round at once and pays them. The machine cashes out back to the lobby (its
// centre view again) and stores its 144-byte record, with the army, in the Dream World. The lobby's
// pan is a short movie of the game's clock, played once the game has read the click; the left view's
// colour is read in the background while the visit goes on. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TrumbelE2ETest {

constexpr int GameId = 260;
const MachineVisit::BonusLog Battle{"Dev Mode: Trumbel battle against ", "Dev Mode: Trumbel free spins paid "};
// The lobby's view below its hall.
const ScreenImage::Area View{0, 100, 1024, 530};

// A 144-byte record of game 260 with 500 Mummies and 300 Skeletons in the army.
std::vector<uint8_t> ArmyRecord() {
    std::vector<uint8_t> record(144, 0);
    LittleEndian::Put64(record, 120, 500);
    LittleEndian::Put64(record, 136, 300);
    return record;
}

TEST_F(MachineTour, Trumbel) {

    // The player plays the Dream World, whose record holds the army.
    ASSERT_TRUE(WriteStats(GameId, true, ArmyRecord()));

    // The left view holds Trumbel's place.
    ASSERT_TRUE(visit_.ClickSeen(25.0f + 190.0f / 2, 685.0f + 70.0f / 2)) << Log();
    PauseGameTime(3000);
    Screenshot("trumbel-lobby-left.png");
    // Its colour, read in the background (an ffmpeg process decodes it).
    std::future<ScreenImage::Rgb> left =
        std::async(std::launch::async, [] { return Colour("trumbel-lobby-left.png", View); });
    ASSERT_TRUE(visit_.OpenMachine(403.0f + 65.0f / 2, 194.0f + 197.0f / 2, GameId)) << Log();
    // $10 at one cent: 1,000 credits.
    visit_.InsertMoney("10");

    // Key 1 is outcome 2: stops 3, r, 3, r, 0, and the army from the record starts the battle.
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(Battle.opened, 10000)) << Log();
    EXPECT_NE(visit_.LastLine(Battle.opened).find(", 800 units against "), std::string::npos)
        << visit_.LastLine(Battle.opened);
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle screen waits for the player", 30000)) << Log();
    // The pump-up picture fades out in a quarter of a second.
    PauseGameTime(800);
    Screenshot("trumbel-battle-screen.png");
    // A click starts the free spins; then the insta-spin plays every round without waiting
    // (switched while the free spins run: the battle screen's input takes any key).
    ASSERT_TRUE(visit_.ClickSeen(512, 600)) << Log();
    Pause(250);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle round 1: ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle result ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog(Battle.paid, 60000)) << Log();
    // The insta-spin off (a battle it started meanwhile plays to its end first).
    ASSERT_TRUE(visit_.StopInstaSpin({Battle})) << Log();

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby is back (drawn in the frames after it says it is ready).
    Pause(400);
    Screenshot("trumbel-back-in-lobby.png");
    // The lobby shows its centre view again, not the left one the machine was opened from.
    EXPECT_FALSE(ScreenImage::Near(Colour("trumbel-back-in-lobby.png", View), left.get(), 8));

    // The machine played the Dream World and kept its 144-byte record (with the army) there.
    bool dream = false;
    int64_t change = 0;
    ASSERT_TRUE(PlayedWorld(GameId, dream, change));
    EXPECT_TRUE(dream);
    EXPECT_FALSE(PlayedRecord(GameId, 144).empty());
}

} // namespace TrumbelE2ETest

#endif
