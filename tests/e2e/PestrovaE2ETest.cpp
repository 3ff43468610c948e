// Pestrova on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 2 (key 1, then B at the maximum bet of 5 on 25 lines)
// shows five Strikes on line 2: the bowling bonus opens with three multiplier rolls. The visit
// presses the roll button for each of the ten frames and each multiplier roll; the machine logs the
// pins each roll knocks down and a star hit (which doubles that roll). The prize is worked out apart
// from the game from those lines (5 a line times the multiplier rolls' sum times the frames' score)
// and checked against what the machine pays; a click on the end box collects it and the spin counts
// it up. The machine cashes out back to the lobby and stores its 112-byte record with the bonus in
// it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "machines/downloads/Pestrova/VideoSlotPestrovaTables.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PestrovaE2ETest {

namespace T = VideoSlotPestrovaTables;

constexpr int GameId = 117;
constexpr const char* Opened = "Dev Mode: Pestrova bonus opened with ";
constexpr const char* Rolled = "Dev Mode: Pestrova roll ";
constexpr const char* StarHit = "Dev Mode: Pestrova star hit";
constexpr const char* Won = "Dev Mode: Pestrova bonus won ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
constexpr float RollX = T::RollButtonRect[0] + T::RollButtonRect[2] / 2.0f;
constexpr float RollY = T::RollButtonRect[1] + T::RollButtonRect[3] / 2.0f;

TEST_F(MachineTour, Pestrova) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Pestrova", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Opened)) << Log();
    const int64_t multiplierRolls = visit_.LastNumber(Opened);
    EXPECT_EQ(multiplierRolls, 3) << "five Strikes give three multiplier rolls";
    PauseGameTime(800);
    Screenshot("pestrova-bowling.png");

    // Clicks there until the log holds `text` `times` times, a try every two thirds of a second or so:
    // the alley takes a click only once the ball and the pins of the last roll have stopped (about
    // 45 frames), and a click before that does nothing.
    auto clickUntil = [this](float x, float y, const std::string& text, size_t times) {
        for (int tries = 0; tries < 80; ++tries) {
            visit_.Click(x, y);
            if (WaitForLog(text, 350, times)) return true;
        }
        return false;
    };
    // The roll button takes a click while the ball is aimed: each roll is clicked until it is logged.
    const int rolls = T::FrameCount + static_cast<int>(multiplierRolls);
    for (int roll = 0; roll < rolls; ++roll) {
        ASSERT_TRUE(clickUntil(RollX, RollY, Rolled, static_cast<size_t>(roll) + 1)) << Log();
        if (roll == 4) Screenshot("pestrova-frames.png");
    }
    PauseGameTime(1000);
    Screenshot("pestrova-end-box.png");
    const size_t countedBefore = visit_.Count(CountedUp);
    ASSERT_TRUE(clickUntil(512.0f, 384.0f, Won, 1)) << Log();

    // The ledger from the log: each roll's pins, doubled when a star hit follows it before the next
    // roll; the frames' sum is the score, the multiplier rolls' sum the multiplier.
    std::vector<int64_t> pins;
    std::vector<bool> doubled;
    std::istringstream lines(Log());
    std::string line;
    while (std::getline(lines, line)) {
        const size_t at = line.find(Rolled);
        if (at != std::string::npos) {
            pins.push_back(std::stoll(line.substr(at + std::string(Rolled).size())));
            doubled.push_back(false);
        } else if (line.find(StarHit) != std::string::npos && !doubled.empty()) {
            doubled.back() = true;
        }
    }
    ASSERT_EQ(pins.size(), static_cast<size_t>(rolls));
    int64_t score = 0;
    int64_t multiplier = 0;
    for (int roll = 0; roll < rolls; ++roll) {
        const int64_t knocked = pins[static_cast<size_t>(roll)] * (doubled[static_cast<size_t>(roll)] ? 2 : 1);
        EXPECT_LE(pins[static_cast<size_t>(roll)], 10);
        if (roll < T::FrameCount) {
            score += knocked;
        } else {
            EXPECT_GE(pins[static_cast<size_t>(roll)], 1) << "a multiplier roll knocks one pin at least";
            multiplier += knocked;
        }
    }
    const int64_t prize = T::MaxBetPerLine * multiplier * score;
    EXPECT_EQ(visit_.LastNumber(Won), prize) << Log();

    // The spin's count-up pays the bonus with the five Strikes' line; Z collects it at once.
    PauseGameTime(500);
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
    EXPECT_GE(visit_.LastNumber(CountedUp), prize) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 112-byte record: one bonus (counted at 88) of exactly the prize (its total at 104).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "bonus rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), prize) << "bonus total";
}

} // namespace PestrovaE2ETest

#endif
