// The stand-in assets as a player meets them in the real program: the closed drop-down menu is
// only its tab, the open menu, the options page and the games page name their items and controls,
// the test machine's case carries the meters' captions and its insert-money panel the coin and bill
// values. Screenshots of each go to test-artifacts.
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace StandInScreensE2ETest {

constexpr int kTolerance = 10;

class StandInScreensE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        InFolder(game_.WorkFolder(), [] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            const int id = roster.CreatePlayer("Tess", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(id);
            roster.SetCurrentRealWorldBalance(100000);
            roster.SetCurrentDreamWorldBalance(100000);
            roster.SaveCurrentPlayer();
        });
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(game_.RootFolder() / "DevTestMachine.bin");
        fs::remove(game_.RootFolder() / "Bin" / "KMZ470.bin");
    }

    std::string Log() { return game_.Log(); }

    // Starts the game and goes to the lobby; returns the window ("" when that failed).
    std::string StartToTheLobby() {
        if (!game_.Start()) return "";
        const std::string window = game_.FindWindow();
        if (window.empty()) return "";
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
        if (!game_.WaitForLog("Game started: opening movie")) return "";
        game_.Keys(window, "space");
        if (!game_.WaitForLog("Lobby: ready")) return "";
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        return window;
    }

    // A left click at a point of the 1024 x 768 layout.
    void Click(const std::string& window, float x, float y) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        RunAndCapture("xdotool click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // The pointer out of the way, so no highlight covers what a screenshot looks at.
    void ParkPointer(const std::string& window) {
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(width_ * 9 / 10) + " " +
                      std::to_string(height_ * 9 / 10));
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }

    ScreenImage Shot(const std::string& name) {
        ScreenImage image;
        EXPECT_TRUE(game_.Screenshot(name)) << name;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(name))) << name;
        return image;
    }

    // Words in a layout rectangle: more than a few pixels that are not the rectangle's main colour.
    static int Ink(const ScreenImage& image, ScreenImage::Area area) {
        const ScreenImage::Rgb main = image.MostCommonColour(area);
        return area.width * area.height - image.CountNear(area, main, kTolerance);
    }

    int width_ = 1024;
    int height_ = 768;
};

TEST_F(StandInScreensE2ETest, TheMenuIsATabWhenClosedAndItsPagesNameTheirItemsAndControls) {
    const std::string window = StartToTheLobby();
    ASSERT_FALSE(window.empty()) << "the game did not reach the lobby\n" << Log();
    ParkPointer(window);

    // Closed: the tab at the top left, and the scene beside and under it is not covered.
    const ScreenImage lobby = Shot("standins-lobby.png");
    const ScreenImage::Rgb tab = lobby.MostCommonColour({8, 4, 46, 36});
    EXPECT_LT(lobby.CountNear({70, 60, 120, 200}, tab, kTolerance), 120)
        << "the closed menu paints over the scene beside its tab";

    // Open: the five items and the close area carry their names.
    Click(window, 31, 14);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ParkPointer(window);
    const ScreenImage menu = Shot("standins-menu.png");
    const float tops[] = {17.0f, 55.0f, 94.0f, 133.0f, 172.0f};
    for (float top : tops)
        EXPECT_GT(Ink(menu, {40, static_cast<int>(top) + 2, 118, 24}), 30) << "menu item at y " << top;
    EXPECT_GT(Ink(menu, {66, 226, 64, 32}), 30) << "the close area";

    // The options page: the volume sliders' names above the grooves, the switches' names, Close.
    Click(window, 36 + 126 / 2, 55 + 28 / 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ParkPointer(window);
    const ScreenImage options = Shot("standins-options.png");
    for (int top : {112, 146, 180}) // music, effects, ambient
        EXPECT_GT(Ink(options, {224, top, 120, 14}), 20) << "slider name at y " << top;
    EXPECT_GT(Ink(options, {338, 238, 96, 18}), 20) << "the MP3 switch's name";
    EXPECT_GT(Ink(options, {268, 370, 96, 20}), 20) << "the close button";
    Click(window, 316, 380);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));

    // The games page: the machines' and the poker games' names at their buttons, and Close.
    Click(window, 31, 14);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Click(window, 36 + 126 / 2, 17 + 28 / 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ParkPointer(window);
    const ScreenImage games = Shot("standins-games.png");
    const ScreenImage::Area buttons[] = {
        {317, 139, 123, 24}, // Gallivrin
        {559, 139, 148, 24}, // Torreval
        {317, 466, 123, 22}, // the first poker game
        {498, 466, 209, 22}, // the fourth
        {326, 554, 70, 40},  // the first locked machine, left of its lock
        {462, 648, 100, 24}, // Close
    };
    for (const ScreenImage::Area& area : buttons)
        EXPECT_GT(Ink(games, area), 20) << "button at " << area.x << "," << area.y;
}

TEST_F(StandInScreensE2ETest, TheTestMachinesCaseCarriesItsCaptionsAndMoneyValuesAndTheTabLeavesReelOneFree) {
    std::ofstream(game_.RootFolder() / "DevTestMachine.bin");
    std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.bin") << "dev"; // the loaded machine says so in the log
    const std::string window = StartToTheLobby();
    ASSERT_FALSE(window.empty()) << "the game did not reach the lobby\n" << Log();
    game_.Keys(window, "F9");
    ASSERT_TRUE(game_.WaitForLog("Dev Mode: game id 290 loaded")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ParkPointer(window);

    // The insert-money panel: each coin and bill value carries its amount, turned upright in its
    // narrow button. Inside the button's edge a plain stand-in is one colour; the slider's puck
    // covers at most two of the twelve.
    const ScreenImage panel = Shot("standins-insert-money.png");
    const int denominations[12][2] = {{403, 9}, {420, 9},  {437, 9},  {453, 14}, {471, 15}, {491, 15},
                                      {512, 9}, {528, 10}, {544, 15}, {565, 14}, {585, 15}, {603, 20}};
    int carryingValues = 0;
    for (const auto& d : denominations)
        carryingValues += Ink(panel, {d[0] + 2, 361, d[1] - 4, 48}) > 10 ? 1 : 0;
    EXPECT_GE(carryingValues, 10) << "denomination buttons that show their value";

    game_.Keys(window, "1 0 Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ParkPointer(window);
    const ScreenImage machine = Shot("standins-test-machine.png");

    // Captions under the meters (credits, win, lines, bet per line) and beside the total bet.
    const ScreenImage::Area captions[] = {
        {201, 531, 121, 12}, {397, 531, 73, 12}, {637, 531, 60, 12}, {709, 531, 82, 12}, {913, 500, 100, 28}};
    for (const ScreenImage::Area& area : captions)
        EXPECT_GT(Ink(machine, area), 15) << "caption at " << area.x;
    // The closed menu's tab covers no more than the corner above reel 1: the top cell of reel 1
    // shows a symbol, not the tab's colour.
    const ScreenImage::Rgb tab = machine.MostCommonColour({8, 4, 46, 36});
    EXPECT_LT(machine.CountNear({150, 64, 124, 122}, tab, kTolerance), 200) << "the tab covers reel 1";
}

} // namespace StandInScreensE2ETest

#endif
