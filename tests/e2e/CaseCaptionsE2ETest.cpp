// The meters' captions of the three engines' test machines on the real screen, with the stand-in
// art alone: each machine (the video one, the honeycomb and the three-reel mechanical one) is
// opened from the lobby with the developers' key, money goes in, and a screenshot of its case goes
// to test-artifacts. Next to each meter's number the case shows its caption (rows of letter strokes
// where the machine's plate carries it), and each number shows in the meter colour, covered by
// nothing. The lobby's key opens the one machine the marker names when the game starts, so each
// machine is a game of its own on the shared root.
#include "e2e/MachineVisit.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace CaseCaptionsE2ETest {

constexpr int kTolerance = 24;
constexpr int kMeters = 5;
constexpr const char* kMeterNames[kMeters] = {"credits", "win", "lines", "bet per line", "total bet"};

// A test machine: where its engine draws the five meters' numbers and where its plate carries
// their captions (pixels of the 1024 x 768 layout).
struct CaptionedCase {
    int gameId;
    const char* name;
    ScreenImage::Area numbers[kMeters];
    ScreenImage::Area captions[kMeters];
};

// The video and mechanical engines share their meters: captions under the numbers (the status line
// is above them), the total bet's beside it (the play button is below). The honeycomb has its
// credits and win meters at the right, captions left of them, and the others at the left with their
// captions above.
constexpr ScreenImage::Area kCaseNumbers[kMeters] = {
    {201, 498, 121, 32}, {397, 498, 73, 32}, {651, 498, 32, 32}, {734, 498, 32, 32}, {872, 498, 39, 32}};
constexpr ScreenImage::Area kCaseCaptions[kMeters] = {
    {201, 531, 121, 13}, {397, 531, 73, 13}, {637, 531, 60, 13}, {709, 531, 82, 13}, {913, 498, 100, 32}};

const CaptionedCase kMachines[] = {
    {290,
     "video",
     {kCaseNumbers[0], kCaseNumbers[1], kCaseNumbers[2], kCaseNumbers[3], kCaseNumbers[4]},
     {kCaseCaptions[0], kCaseCaptions[1], kCaseCaptions[2], kCaseCaptions[3], kCaseCaptions[4]}},
    {291,
     "honeycomb",
     {{799, 440, 146, 28}, {799, 481, 146, 50}, {149, 500, 32, 28}, {237, 500, 32, 28}, {380, 500, 43, 28}},
     {{731, 440, 66, 28}, {731, 491, 66, 28}, {135, 485, 60, 14}, {212, 485, 82, 14}, {366, 485, 66, 14}}},
    {292,
     "mechanical",
     {kCaseNumbers[0], kCaseNumbers[1], kCaseNumbers[2], kCaseNumbers[3], kCaseNumbers[4]},
     {kCaseCaptions[0], kCaseCaptions[1], kCaseCaptions[2], kCaseCaptions[3], kCaseCaptions[4]}},
};

// The meters' colours: the Real World's red and the Dream World's blue.
constexpr ScreenImage::Rgb kWorldColours[2] = {{247, 0, 0}, {0, 120, 232}};

// Rows of the area crossed by at least two separate runs of ink (pixels off the area's main
// colour): letters have several strokes a row, where a plate's edge or a line has one.
int LetterRows(const ScreenImage& image, const ScreenImage::Area& area) {
    const ScreenImage::Rgb main = image.MostCommonColour(area);
    int rows = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        int runs = 0;
        bool inInk = false;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const bool ink = !ScreenImage::Near(image.Pixel(x, y), main, kTolerance);
            if (ink && !inInk) ++runs;
            inInk = ink;
        }
        rows += runs >= 2 ? 1 : 0;
    }
    return rows;
}

// Pixels of the area in either meter colour.
int MeterInk(const ScreenImage& image, const ScreenImage::Area& area) {
    return image.CountNear(area, kWorldColours[0], kTolerance) + image.CountNear(area, kWorldColours[1], kTolerance);
}

class CaseCaptionsE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
    }

    void TearDown() override { Stop(); }

    void Stop() {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(game_.RootFolder() / "DevTestMachine.bin");
        fs::remove(game_.RootFolder() / "Bin" / "KMZ470.bin");
    }

    // Opens the machine from the lobby's developer key, puts $10 in and takes the screenshot;
    // false (with the reason) when the machine did not get that far.
    bool ShootCase(const CaptionedCase& machine, ScreenImage& shot, std::string& why) {
        game_.ClearPlayState();
        std::ofstream(game_.RootFolder() / "DevTestMachine.bin") << machine.gameId << "\n";
        std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.bin") << "dev";
        if (game_.MakePlayer("Tess") < 0) return why = "no player was made", false;
        MachineVisit visit(game_);
        if (!visit.StartInLobby()) return why = "the game did not reach the lobby", false;
        visit.Keys("F9");
        if (!visit.AwaitMachine(machine.gameId)) return why = "the machine did not load", false;
        visit.InsertMoney("10");
        // The pointer below the case, over no control, so no button shows its highlight.
        int sx = 0, sy = 0;
        game_.MovePointer(visit.Window(), 520, 745, sx, sy);
        MachineVisit::Pause(500);
        const std::string name = std::string("case-captions-") + machine.name + ".png";
        if (!game_.Screenshot(name)) return why = "no screenshot", false;
        if (!shot.Load(RunningGame::Artifact(name))) return why = "the screenshot does not read", false;
        return true;
    }

};

TEST_F(CaseCaptionsE2ETest, EachTestMachineShowsEveryMetersCaptionNextToItsUncoveredNumber) {
    for (const CaptionedCase& machine : kMachines) {
        SCOPED_TRACE(machine.name);
        ScreenImage shot;
        std::string why;
        const bool shown = ShootCase(machine, shot, why);
        EXPECT_TRUE(shown) << why << "\n" << game_.Log();
        Stop();
        if (!shown) continue;
        for (int i = 0; i < kMeters; ++i) {
            const ScreenImage::Area& caption = machine.captions[i];
            const ScreenImage::Area& number = machine.numbers[i];
            EXPECT_GE(LetterRows(shot, caption), 4)
                << "no caption next to the " << kMeterNames[i] << " meter, at " << caption.x << "," << caption.y;
            EXPECT_GE(MeterInk(shot, number), 8)
                << "the " << kMeterNames[i] << " meter's number at " << number.x << "," << number.y
                << " does not show";
        }
    }
}

} // namespace CaseCaptionsE2ETest

#endif
