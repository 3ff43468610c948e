// Marrowfen on the machines' tour, opened from its place in the lobby's right view. The visit inserts
// $50 and spins developer outcome 2 (key 1, then B: row-0 stops 9, 9, 9, TB TB TB on the top line
// and SB SB SB on the bottom one, 40 a coin, 400 at the maximum bet), which is paid; then the
// developer's insta-spin plays until the bonus symbol on all three reels has opened the basket
// pick'em, which the developer's fast play picks by itself, and the feature with its free spins is
// paid. The machine cashes out back to the lobby (its centre view again) and stores its 128-byte
// record with the bonus round in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int MarrowfenId = 283;
const MachineVisit::BonusLog Feature{"Dev Mode: Marrowfen pick'em opened", "Dev Mode: Marrowfen feature paid "};

} // namespace

TEST_F(MachineTour, Marrowfen) {
    Screenshot("marrowfen-lobby.png");
    // The right view holds Marrowfen's place.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("marrowfen-lobby-right.png");
    ASSERT_TRUE(visit_.OpenMachine(505.0f + 94.0f / 2, 389.0f + 223.0f / 2, MarrowfenId)) << Log();

    // $50 at one cent: 5,000 credits. Key 1 is outcome 2 (the log names the entry in row 1).
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 10 10 10", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    EXPECT_EQ(visit_.LastNumber("Dev Mode: win counted up, paid "), 400) << Log();

    // The insta-spin plays on until the pick'em has opened and the whole feature is paid.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(Feature.paid, 60000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({Feature})) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("marrowfen-back-in-lobby.png");
    // The lobby shows its centre view again, not the right one the machine was opened from.
    // (A corner of the view's background: pop-ups the lobby may show stay clear of it.)
    const ScreenImage::Area view{0, 50, 140, 80};
    const ScreenImage::Rgb back = Colour("marrowfen-back-in-lobby.png", view);
    EXPECT_TRUE(ScreenImage::Near(back, Colour("marrowfen-lobby.png", view), 8));
    EXPECT_FALSE(ScreenImage::Near(back, Colour("marrowfen-lobby-right.png", view), 8));

    // The 128-byte record of the world played holds the bonus round.
    const std::vector<uint8_t> record = PlayedRecord(MarrowfenId, 128);
    ASSERT_FALSE(record.empty());
    EXPECT_GE(LittleEndian::Get32(record, 88), 1u) << "bonus rounds";
}

#endif
