// Crandle on the machines' tour, opened from its place in the lobby's left view. The visit inserts
// $10 and spins developer outcome 2 (key 1, then B: the Bonus symbol in view on reel 3); the
// developer's insta-spin goes on while the spin settles, so the bombing bonus that opens drops its
// three bombs by itself and pays. The machine cashes out back to the lobby, which shows its centre
// view again, and stores its 160-byte record with the bombing round in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 262;
const MachineVisit::BonusLog Bombing{"Dev Mode: Crandle bombing bonus started",
                                     "Dev Mode: Crandle bombing bonus paid "};
const MachineVisit::BonusLog Factory{"Dev Mode: Crandle bomb factory started", "Dev Mode: Crandle bomb factory paid "};

} // namespace

TEST_F(MachineTour, Crandle) {
    // The left view holds Crandle's place.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("crandle-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(492.0f + 69.0f / 2, 187.0f + 204.0f / 2, GameId)) << Log();

    // $10 at one cent: 1,000 credits. Key 1 is outcome 2: reel 3 shows its Bonus stop in row 2.
    visit_.InsertMoney("10");
    bool landed = false;
    for (int attempt = 0; attempt < 6 && !landed; ++attempt) {
        const size_t before = visit_.Count("Dev Mode: reels stopped at ");
        visit_.Keys("1 b");
        landed = WaitForLog("Dev Mode: reels stopped at ", 20000, before + 1);
        if (!landed) Pause(2500);
    }
    ASSERT_TRUE(landed) << Log();
    // The spin settles and the trigger shows for three seconds: the insta-spin is on before the
    // bombing bonus opens, so its three bombs drop by themselves.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Bombing.opened, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(Bombing.paid, 30000)) << Log();
    // A bonus the insta-spins opened plays to its end, factory included, before the cash-out.
    ASSERT_TRUE(visit_.StopInstaSpin({Bombing, Factory})) << Log();
    Screenshot("crandle-after-bonus.png");
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("crandle-lobby-left.png", reels), Colour("crandle-after-bonus.png", reels), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("crandle-back-in-lobby.png");
    // The lobby came back in its centre view: its wall has the colour of the centre view's picture,
    // not the one of the left view the visit left.
    ScreenImage centre;
    ASSERT_TRUE(centre.Load(game_.RootFolder() / "SinglePlayerUlmarch/Lobby/Gfx/MainView/BG_Main.jpg"));
    const ScreenImage::Area wall{0, 0, 1024, 630};
    const ScreenImage::Rgb back = Colour("crandle-back-in-lobby.png", wall);
    EXPECT_TRUE(ScreenImage::Near(back, centre.MostCommonColour(wall), 6));
    EXPECT_FALSE(ScreenImage::Near(back, Colour("crandle-lobby-left.png", wall), 6));

    // The 160-byte record holds at least the one bombing round.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bombing rounds";
}

#endif
