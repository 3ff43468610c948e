// The statistics screen and the achievements viewer in the real program: a player in the lobby
// opens the drop-down menu with the mouse, chooses Statistics, pages to the next game and closes
// the screen, then opens the menu again and chooses Achievements. The log says what each screen
// shows; screenshots go to test-artifacts and must differ from the lobby where the screens lie.
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace ProgressScreensE2ETest {

class ProgressScreensE2ETest : public GameRootTest {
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
            roster.SaveCurrentPlayer();
        });
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
    }

    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }

    void ReadWindowSize(const std::string& window) {
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
    }
    // A left click at a point of the 1024 x 768 layout.
    void Click(const std::string& window, float x, float y) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the game reads the move first
        RunAndCapture("xdotool click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // The menu's tab drops the panel; then an item of its main page (Games 0 … Exit 4).
    void ChooseMenuItem(const std::string& window, int item) {
        Click(window, 31, 14);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const float tops[] = {17.0f, 55.0f, 94.0f, 133.0f, 172.0f};
        Click(window, 36 + 126 / 2, tops[item] + 28 / 2);
    }
    // The colour most pixels of a layout rectangle have in a screenshot.
    ScreenImage::Rgb Colour(const std::string& shot, ScreenImage::Area area) {
        ScreenImage image;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(shot))) << shot;
        return image.MostCommonColour(area);
    }

    int width_ = 1024;
    int height_ = 768;
};

TEST_F(ProgressScreensE2ETest, TheMenuOpensTheStatisticsScreenAndTheAchievementsViewer) {
    ASSERT_TRUE(game_.Start());
    const std::string window = game_.FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
    ReadWindowSize(window);
    ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
    RunAndCapture("xdotool key --window " + window + " space");
    ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Screenshot("progress-lobby.png");

    // Statistics: the first listed game, then the next one with the right arrow.
    ChooseMenuItem(window, 2);
    ASSERT_TRUE(WaitForLog("Statistics: showing game id ")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Screenshot("statistics-screen.png");
    Click(window, 559 + 88 / 2, 594 + 56 / 2);
    ASSERT_TRUE(WaitForLog("Statistics: showing game id ", 10000, 2)) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Screenshot("statistics-screen-next.png");
    // The screen's list lies over the lobby's middle.
    const ScreenImage::Area list{307, 200, 410, 323};
    EXPECT_FALSE(ScreenImage::Near(Colour("progress-lobby.png", list), Colour("statistics-screen.png", list), 8));
    Click(window, 227 + 118 / 2, 594 + 89 / 2); // close
    std::this_thread::sleep_for(std::chrono::milliseconds(700));

    // Achievements: in the lobby the viewer opens on its first page that is not locked.
    ChooseMenuItem(window, 3);
    ASSERT_TRUE(WaitForLog("Achievements: viewer open on page ")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    Screenshot("achievements-viewer.png");
    const ScreenImage::Area middle{200, 150, 600, 450};
    EXPECT_FALSE(ScreenImage::Near(Colour("progress-lobby.png", middle), Colour("achievements-viewer.png", middle), 8));

    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
}

} // namespace ProgressScreensE2ETest

#endif
