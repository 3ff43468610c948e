// The prize vault in the real program: a player in the lobby clicks the vault, pages through the
// first visit's welcome, enters the board game, rolls the die, waits for the piece to land, leaves
// the board game and goes back to the lobby. The log says what the vault did; screenshots of the
// room and of the board after the roll go to test-artifacts and must differ from the lobby.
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

namespace PrizeVaultE2ETest {

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class PrizeVaultE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        InFolder(game_.WorkFolder(), [] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            const int id = roster.CreatePlayer("Ilse", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(id);
            roster.SetCurrentRealWorldBalance(100000);
            roster.SetCurrentDreamWorldBalance(100000);
            roster.SetCurrentDiceRolls(3);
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
        Pause(150); // the game reads the move first
        RunAndCapture("xdotool click 1");
        Pause(150);
    }
    // Clicks until the log holds `text` (a click the screen was not ready for does nothing).
    bool ClickUntilLogged(const std::string& window, float x, float y, const std::string& text, int tries = 12) {
        for (int i = 0; i < tries; ++i) {
            Click(window, x, y);
            if (WaitForLog(text, 1500)) return true;
        }
        return false;
    }
    ScreenImage::Rgb Colour(const std::string& shot, ScreenImage::Area area) {
        ScreenImage image;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(shot))) << shot;
        return image.MostCommonColour(area);
    }

    int width_ = 1024;
    int height_ = 768;
};

TEST_F(PrizeVaultE2ETest, APlayerEntersTheVaultRollsOnTheBoardAndReturnsToTheLobby) {
    ASSERT_TRUE(game_.Start());
    const std::string window = game_.FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
    ReadWindowSize(window);
    ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
    RunAndCapture("xdotool key --window " + window + " space");
    ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
    Pause(700);
    if (Log().find("welcome pop-up showing") != std::string::npos) {
        Click(window, 512, 700);
        Pause(500);
    }
    Screenshot("vault-lobby.png");

    // The vault's doorway in the lobby's middle view.
    ASSERT_TRUE(ClickUntilLogged(window, 512, 295, "Prize vault: loaded")) << Log();
    EXPECT_NE(Log().find("first visit"), std::string::npos) << Log();
    Pause(500);
    // Six welcome pages, one click each.
    for (int page = 0; page < 6; ++page) {
        Click(window, 40, 400);
        Pause(400);
    }
    Pause(500);
    Screenshot("vault-room.png");
    const ScreenImage::Area middle{200, 150, 600, 450};
    EXPECT_FALSE(ScreenImage::Near(Colour("vault-lobby.png", middle), Colour("vault-room.png", middle), 8));

    // Into the board game; its four first pages; one roll.
    ASSERT_TRUE(ClickUntilLogged(window, 611 + 84 / 2, 667 + 92 / 2, "Prize vault: board game entered")) << Log();
    Pause(2000);
    for (int page = 0; page < 4; ++page) {
        Click(window, 40, 400);
        Pause(400);
    }
    ASSERT_TRUE(ClickUntilLogged(window, 828 + 148 / 2, 122 + 88 / 2, "Prize vault: rolled ")) << Log();
    ASSERT_TRUE(WaitForLog("Prize vault: landed on square", 20000)) << Log();
    Pause(600);
    Screenshot("vault-board-after-roll.png");
    EXPECT_FALSE(ScreenImage::Near(Colour("vault-room.png", middle), Colour("vault-board-after-roll.png", middle), 8));

    // Back to the room once the turn is over (a payout or a card takes a few seconds); a message the
    // turn left (the Tomb, a map piece) is closed first with its button in the middle.
    bool left = false;
    for (int i = 0; i < 20 && !left; ++i) {
        Click(window, 6 + 90 / 2, 6 + 67 / 2); // "LeaveMiniGameButton"
        left = WaitForLog("Prize vault: board game left", 1500);
        if (!left) Click(window, 512, 420); // "CloseButton" of the board's messages
    }
    ASSERT_TRUE(left) << Log();
    Pause(2500);
    bool backInLobby = false;
    for (int i = 0; i < 5 && !backInLobby; ++i) {
        Click(window, 11 + 95 / 2, 8 + 45 / 2); // "ExitButton"
        backInLobby = WaitForLog("Lobby: ready", 8000, 2);
    }
    ASSERT_TRUE(backInLobby) << Log();
    EXPECT_NE(Log().find("Prize vault: board game left"), std::string::npos);

    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
}

} // namespace PrizeVaultE2ETest

#endif
