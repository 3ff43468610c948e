// Scarvelle on the machines' tour, opened from its place in the lobby's left view (the pan to it is
// a short movie of the game's clock). Developer outcome 2 (key 1, then B: a Bonus symbol in row 2 of
// every reel) opens the lawn bonus of seven days; the insta-spin then plays the rest of the bonus at
// once and pays it. The machine cashes out back to the lobby, which shows its centre view again, and
// stores its 112-byte record with the bonus in it. The screenshots' colours are read in the
// background while the visit goes on. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace ScarvelleE2ETest {

constexpr int GameId = 267;
const MachineVisit::BonusLog LawnBonus{"Dev Mode: Scarvelle lawn bonus opened", "Dev Mode: Scarvelle lawn bonus paid "};
// The lobby's sky and hall above the machines' places, which the centre and left views draw apart.
const ScreenImage::Area Hall{100, 60, 824, 120};
// The lawn of the bonus screen, where the reels stand otherwise.
const ScreenImage::Area Lawn{150, 150, 700, 400};

TEST_F(MachineTour, Scarvelle) {
    // The colour of an area of a kept screenshot, read in the background (an ffmpeg process decodes it).
    auto colourLater = [](const std::string& shot, ScreenImage::Area area) {
        return std::async(std::launch::async, [shot, area] { return Colour(shot, area); });
    };

    Screenshot("scarvelle-lobby.png");
    std::future<ScreenImage::Rgb> lobby = colourLater("scarvelle-lobby.png", Hall);
    // The left view holds Scarvelle's place: the pan's movie plays once the game has read the click.
    ASSERT_TRUE(visit_.ClickSeen(25.0f + 190.0f / 2, 685.0f + 70.0f / 2)) << Log();
    PauseGameTime(3000);
    Screenshot("scarvelle-lobby-left.png");
    std::future<ScreenImage::Rgb> left = colourLater("scarvelle-lobby-left.png", Hall);
    ASSERT_TRUE(visit_.OpenMachine(354.0f + 86.0f / 2, 392.0f + 214.0f / 2, GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the lawn bonus opens.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", LawnBonus.opened, 4)) << Log();
    EXPECT_NE(visit_.LastLine(LawnBonus.opened).find("5 Bonus, 7 days"), std::string::npos) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    const int expected[5] = {0, 0, 0, 4, 0};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(stops[r], expected[r]) << r;
    // The lawn shows at once; its welcome pop-up fades in over half a second.
    PauseGameTime(1500);
    Screenshot("scarvelle-bonus.png");
    std::future<ScreenImage::Rgb> bonus = colourLater("scarvelle-bonus.png", Lawn);

    // The insta-spin plays the rest of the bonus at once and pays it.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Scarvelle lawn bonus played at once: 7 days", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(LawnBonus.paid, 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({LawnBonus})) << Log();
    Screenshot("scarvelle-after-bonus.png");
    std::future<ScreenImage::Rgb> afterBonus = colourLater("scarvelle-after-bonus.png", Lawn);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby is back in its centre view (drawn in the frames after it says it is ready).
    Pause(400);
    Screenshot("scarvelle-back-in-lobby.png");
    const ScreenImage::Rgb back = Colour("scarvelle-back-in-lobby.png", Hall);
    EXPECT_TRUE(ScreenImage::Near(back, lobby.get(), 8));
    EXPECT_FALSE(ScreenImage::Near(back, left.get(), 8));
    // The lawn, not the reels, showed before the insta-spin.
    EXPECT_FALSE(ScreenImage::Near(afterBonus.get(), bonus.get(), 8));

    // The 112-byte record holds at least the one lawn bonus, at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "lawn bonuses";
}

} // namespace ScarvelleE2ETest

#endif
