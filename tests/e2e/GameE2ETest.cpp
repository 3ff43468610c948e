// Starts the real game in a freshly staged game root under the test's X display, drives it with
// xdotool and reads its log, saved files and screenshots.
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GameE2ETest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::path(VARNIX_BUILD_DIR) / "e2e-gameroot";
        fs::remove_all(root_);
        const std::string stage = std::string("bash '") + VARNIX_SOURCE_DIR + "/scripts/stage-gameroot.sh' '" +
                                  VARNIX_BUILD_DIR + "' '" + root_.string() + "' > '" + VARNIX_BUILD_DIR +
                                  "/e2e-stage.log' 2>&1";
        staged_ = std::system(stage.c_str()) == 0;
        artifacts_ = fs::path(VARNIX_BUILD_DIR) / "test-artifacts";
        fs::create_directories(artifacts_);
    }

    void SetUp() override {
        ASSERT_TRUE(staged_) << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/e2e-stage.log";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "end-to-end tests run under xvfb-run";
        work_ = root_ / "Bin" / "Game";
        fs::remove(work_ / "Ogre.log");
        fs::remove_all(root_ / "SavedData");
    }

    bool StartGame() {
        return game_.Start({VARNIX_MARQUELL_PATH}, work_.string(), {"ALSOFT_DRIVERS=null"},
                           (fs::path(VARNIX_BUILD_DIR) / "e2e-game-output.log").string());
    }

    std::string Log() { return ReadText(work_ / "Ogre.log"); }

    // Waits until the log holds `text` (or the game ended, or the time ran out).
    bool WaitForLog(const std::string& text, int timeoutMs = 30000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (Log().find(text) != std::string::npos)
                return true;
            if (!game_.IsRunning())
                return Log().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string FindWindow(int timeoutMs = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            std::string id = RunAndCapture("xdotool search --name 'Tolvane Slots: Quessaly' 2>/dev/null | head -n1");
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
                id.pop_back();
            if (!id.empty())
                return id;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

    void Screenshot(const std::string& name) {
        const std::string cmd = std::string("ffmpeg -loglevel error -y -f x11grab -video_size 1024x768 -i '") +
                                std::getenv("DISPLAY") + "' -frames:v 1 '" + (artifacts_ / name).string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }

    static inline fs::path root_;
    static inline fs::path artifacts_;
    static inline bool staged_ = false;
    fs::path work_;
    ChildProcess game_;
};

} // namespace

TEST_F(GameE2ETest, StartsPlaysTheMovieTakesInputAndClosesCleanly) {
    ASSERT_TRUE(StartGame());
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
    ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
    const std::string startUp = Log();
    EXPECT_NE(startUp.find("*** Initializing OIS ***"), std::string::npos);
    EXPECT_NE(startUp.find("Using OpenGL"), std::string::npos);
    EXPECT_NE(startUp.find("Using Non-Power of 2 Textures"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // a few frames of the movie
    Screenshot("opening-movie.png");

    // A key skips the movie; without a player the game goes to the cashier.
    RunAndCapture("xdotool key --window " + window + " space");
    ASSERT_TRUE(WaitForLog("Placeholder screen for game id 2")) << Log();
    Screenshot("cashier.png");

    // A click on the cashier stand-in goes back to the lobby.
    RunAndCapture("xdotool mousemove --window " + window + " 500 400 click 1");
    ASSERT_TRUE(WaitForLog("Placeholder screen for game id 1")) << Log();
    EXPECT_NE(Log().find("Input: mouse button 0 pressed"), std::string::npos);

    // Closing the window ends the game with exit code 0.
    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Wait(20000), 0) << Log();
    EXPECT_NE(Log().find("Window closed"), std::string::npos);
    // The settings of "no player" were written at the end.
    EXPECT_TRUE(fs::exists(root_ / "SavedData" / "Ulmarch" / "settings-FFFFFFFF.sav"));
}

TEST_F(GameE2ETest, NoRenderSystemEndsWithAMessageAndNonZeroExit) {
    // A plugins.cfg without render systems: the game must say so and fail, never end quietly.
    const fs::path saved = work_ / "plugins.cfg.e2e";
    fs::copy_file(work_ / "plugins.cfg", saved, fs::copy_options::overwrite_existing);
    {
        std::ifstream in(saved);
        std::ofstream out(work_ / "plugins.cfg");
        std::string line;
        while (std::getline(in, line))
            if (line.find("RenderSystem") == std::string::npos)
                out << line << "\n";
    }
    ASSERT_TRUE(StartGame());
    const int code = game_.Wait(30000);
    fs::rename(saved, work_ / "plugins.cfg");
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1);
    EXPECT_NE(Log().find("No render system"), std::string::npos) << Log();
    const std::string output = ReadText(fs::path(VARNIX_BUILD_DIR) / "e2e-game-output.log");
    EXPECT_NE(output.find("No render system"), std::string::npos) << output;
}

#endif
