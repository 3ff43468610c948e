// Marrowfen on the machines' tour, opened from its place in the lobby's right view. The visit inserts
// $50 and spins developer outcome 2 (key 1, then B: row-0 stops 9, 9, 9, TB TB TB on the top line
// and SB SB SB on the bottom one, 40 a coin, 400 at the maximum bet), whose win Z collects at once.
// No developer outcome brings the bonus symbol into view, and the progressive meters draw from the
// machine's generator as they tick, so no seed would bring it either: the developer's reel-stop
// sliders move the reels and a spin with step stops on lands where they put them. At 7, 7, 7 the
// bonus symbol stands in the middle row of all three reels and opens the basket pick'em; the
// developer's insta-spin, on once it has opened, picks by itself, and the feature with its free
// spins is paid. The machine cashes out back to the lobby (its centre view again) and stores its
// 128-byte record with the bonus round in it. Screenshots of the lobby's views go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace MarrowfenE2ETest {

constexpr int MarrowfenId = 283;
constexpr int StripLength = 64;
// A feature opens its pick'em at level 0; a retrigger in its free spins opens it again at a higher
// level, and the feature pays once, at its end.
const MachineVisit::BonusLog Feature{"Dev Mode: Marrowfen pick'em opened at level 0",
                                     "Dev Mode: Marrowfen feature paid "};

TEST_F(MachineTour, Marrowfen) {
    Screenshot("marrowfen-lobby.png");
    // The right view holds Marrowfen's place; the pan's movie lasts 0.8 s of the game's clock.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2000);
    Screenshot("marrowfen-lobby-right.png");
    ASSERT_TRUE(visit_.OpenMachine(505.0f + 94.0f / 2, 389.0f + 223.0f / 2, MarrowfenId)) << Log();
    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // Key 1 is outcome 2 (the log names the entry in row 1).
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 10 10 10")) << Log();
    // Z collects the win at once; a key that came before the win showed leaves it to count up.
    const size_t counted = visit_.Count("Dev Mode: win counted up, paid ");
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000, counted + 1)) << Log();
    EXPECT_EQ(visit_.LastNumber("Dev Mode: win counted up, paid "), 400) << Log();
    EXPECT_EQ(visit_.Count(Feature.opened), 0u) << Log();

    // The bonus symbol in the middle row of every reel (strip entry 9 on all three).
    ASSERT_TRUE(visit_.SpinOntoStops({7, 7, 7}, StripLength, 3, MachineVisit::MechanicalThreeReelSliders)) << Log();
    ASSERT_TRUE(WaitForLog(Feature.opened, 10000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Feature.paid, 60000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({Feature})) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby shows its centre view again, not the right one the machine was opened from.
    // (A corner of the view's background: pop-ups the lobby may show stay clear of it.) The colours
    // of the two views' screenshots are read first, while the lobby draws its first frames.
    const ScreenImage::Area view{0, 50, 140, 80};
    const ScreenImage::Rgb centre = Colour("marrowfen-lobby.png", view);
    const ScreenImage::Rgb right = Colour("marrowfen-lobby-right.png", view);
    Screenshot("marrowfen-back-in-lobby.png");
    const ScreenImage::Rgb back = Colour("marrowfen-back-in-lobby.png", view);
    EXPECT_TRUE(ScreenImage::Near(back, centre, 8));
    EXPECT_FALSE(ScreenImage::Near(back, right, 8));

    // The 128-byte record of the world played holds the bonus round.
    const std::vector<uint8_t> record = PlayedRecord(MarrowfenId, 128);
    ASSERT_FALSE(record.empty());
    EXPECT_GE(LittleEndian::Get32(record, 88), 1u) << "bonus rounds";
}

} // namespace MarrowfenE2ETest

#endif
