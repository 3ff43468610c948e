// Scarvelle on the machines' tour, opened from its place in the lobby's left view. Developer
// outcome 2 (key 1, then B: a Bonus symbol in row 2 of every reel) opens the lawn bonus of seven
// days; the insta-spin then plays the rest of the bonus at once and pays it. The machine cashes out
// back to the lobby, which shows its centre view again, and stores its 112-byte record with the
// bonus in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 267;
const MachineVisit::BonusLog LawnBonus{"Dev Mode: Scarvelle lawn bonus opened", "Dev Mode: Scarvelle lawn bonus paid "};
// The lobby's sky and hall above the machines' places, which the centre and left views draw apart.
const ScreenImage::Area Hall{100, 60, 824, 120};

} // namespace

TEST_F(MachineTour, Scarvelle) {
    Screenshot("scarvelle-lobby.png");
    // The left view holds Scarvelle's place.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("scarvelle-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(354.0f + 86.0f / 2, 392.0f + 214.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the lawn bonus opens.
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        const size_t before = visit_.Count(LawnBonus.opened);
        visit_.Keys("1 b");
        started = WaitForLog(LawnBonus.opened, 20000, before + 1);
        if (!started) Pause(2500);
    }
    ASSERT_TRUE(started) << Log();
    EXPECT_NE(visit_.LastLine(LawnBonus.opened).find("5 Bonus, 7 days"), std::string::npos) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    const int expected[5] = {0, 0, 0, 4, 0};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(stops[r], expected[r]) << r;
    Pause(1500);
    Screenshot("scarvelle-bonus.png");

    // The insta-spin plays the rest of the bonus at once and pays it.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Scarvelle lawn bonus played at once: 7 days", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(LawnBonus.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({LawnBonus})) << Log();
    Screenshot("scarvelle-after-bonus.png");
    // The lawn, not the reels, showed before the insta-spin.
    const ScreenImage::Area lawn{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("scarvelle-after-bonus.png", lawn), Colour("scarvelle-bonus.png", lawn), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby is back in its centre view.
    Pause(800);
    Screenshot("scarvelle-back-in-lobby.png");
    const ScreenImage::Rgb back = Colour("scarvelle-back-in-lobby.png", Hall);
    EXPECT_TRUE(ScreenImage::Near(back, Colour("scarvelle-lobby.png", Hall), 8));
    EXPECT_FALSE(ScreenImage::Near(back, Colour("scarvelle-lobby-left.png", Hall), 8));

    // The 112-byte record holds at least the one lawn bonus, at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "lawn bonuses";
}

#endif
