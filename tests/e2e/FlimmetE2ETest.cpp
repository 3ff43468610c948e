// Flimmet on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 2 (key 1, then B at the maximum bet) shows three bonus
// symbols along the top row: the drum circle opens. The visit picks an item in each of its five
// rounds where the table puts it, as the machine logs what each pick holds (credits added, or a
// multiplier of what the rounds before won); a tiki that comes up after the fifth round has its left
// eye chosen. The prize is worked out apart from the game from those lines and checked against what
// the machine pays; a click collects it and the spin counts it up. The machine cashes out back to
// the lobby and stores its 112-byte record with the drum circle in it. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "machines/downloads/Flimmet/VideoSlotFlimmetTables.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace FlimmetE2ETest {

namespace T = VideoSlotFlimmetTables;

constexpr int GameId = 108;
constexpr const char* Opened = "Dev Mode: Flimmet drum circle opened, run ";
constexpr const char* Paid = "Dev Mode: Flimmet drum circle paid ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

float CentreX(const float (&rect)[4]) {
    return rect[0] + rect[2] / 2.0f;
}
float CentreY(const float (&rect)[4]) {
    return rect[1] + rect[3] / 2.0f;
}

TEST_F(MachineTour, Flimmet) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Flimmet", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Opened), 3) << "three bonus symbols";
    // The trigger spin is counted up once the drum circle is collected.
    const size_t countedBefore = visit_.Count(CountedUp);
    PauseGameTime(800);
    Screenshot("flimmet-drum-circle.png");

    // A round's items take a click once they have faded in: each is clicked until the pick is logged.
    int64_t prize = 0;
    for (int round = 0; round < T::BonusRounds; ++round) {
        const int item = round % T::ItemsPerRound;
        const std::string picked = "Dev Mode: Flimmet round " + std::to_string(round) + " item " + std::to_string(item);
        const float(&rect)[4] = T::ItemHitRects[round][item];
        ASSERT_TRUE(visit_.ClickUntilLogged(CentreX(rect), CentreY(rect), picked, 20)) << Log();
        const std::string line = visit_.LastLine(picked);
        const int64_t value = visit_.LastNumber(
            line.find(" multiplies by ") != std::string::npos ? picked + " multiplies by " : picked + " adds ");
        ASSERT_GT(value, 0) << line;
        if (line.find(" multiplies by ") != std::string::npos) {
            EXPECT_GT(round, 0) << "no multiplier in the first round";
            prize *= value;
        } else {
            prize += value;
        }
    }
    Screenshot("flimmet-band.png");

    // After the fifth round the coin toss, on its own a few seconds later: the tiki, or straight to
    // the collect (a click then would collect, so none is made).
    const float(&eye)[4] = T::EyeHitRects[0];
    for (int i = 0;
         i < 300 && visit_.Count("Dev Mode: Flimmet tiki shown") + visit_.Count("Dev Mode: Flimmet no tiki") == 0; ++i)
        Pause(100);
    if (visit_.Count("Dev Mode: Flimmet tiki shown") > 0) {
        PauseGameTime(1500);
        Screenshot("flimmet-tiki.png");
        ASSERT_TRUE(visit_.ClickUntilLogged(CentreX(eye), CentreY(eye), "Dev Mode: Flimmet eye 0 chosen")) << Log();
        ASSERT_TRUE(WaitForLog("Dev Mode: Flimmet eye ", 30000, 2)) << Log();
        if (visit_.Count("Dev Mode: Flimmet eye adds ") > 0) prize += visit_.LastNumber("Dev Mode: Flimmet eye adds ");
    } else {
        ASSERT_EQ(visit_.Count("Dev Mode: Flimmet no tiki"), 1u) << Log();
    }
    PauseGameTime(500);
    Screenshot("flimmet-collect.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(512.0f, 384.0f, Paid)) << Log();
    EXPECT_EQ(visit_.LastNumber(Paid), prize) << Log();

    // The spin's count-up pays the drum circle with the trigger line's win; Z collects it at once.
    PauseGameTime(500);
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
    EXPECT_GE(visit_.LastNumber(CountedUp), prize) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record: one drum circle (counted at 88) of exactly the prize (its total at 104).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "drum circles";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), prize) << "drum circles' total";
}

} // namespace FlimmetE2ETest

#endif
