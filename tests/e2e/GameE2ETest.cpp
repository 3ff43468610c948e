// Starts the real game in a freshly staged game root under the test's X display, drives it with
// xdotool and reads its log, saved files and screenshots.
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace GameE2ETest {

class GameE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        work_ = game_.WorkFolder();
        root_ = game_.RootFolder();
        game_.ClearPlayState();
    }

    bool StartGame() { return game_.Start(); }
    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text) { return game_.WaitForLog(text); }
    std::string FindWindow() { return game_.FindWindow(); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }

    // Where the software cursor can appear for a pointer at (x, y): its image is drawn with the
    // top-left corner at the position the game read, which may be a few pixels off the pointer.
    static ScreenImage::Area AroundPointer(int x, int y) { return {x - 16, y - 16, 56, 56}; }
    // How many pixels of the area show the cursor image's own colour in the screenshot `name`.
    int CursorPixels(const std::string& name, const ScreenImage::Area& area, ScreenImage::Rgb cursorColour) {
        ScreenImage shot;
        EXPECT_TRUE(shot.Load(RunningGame::Artifact(name))) << name;
        return shot.CountNear(area, cursorColour, kColourTolerance);
    }

    static constexpr int kColourTolerance = 24;
    fs::path root_;
    fs::path work_;
};

TEST_F(GameE2ETest, StartsPlaysTheMovieTakesInputAndClosesCleanly) {
    // The stand-in movie lasts three seconds: on a loaded machine the screenshot below may come
    // after it ended (the game shows the cashier then), and the game is started again for it.
    std::string window;
    int pointerX = 0, pointerY = 0;
    bool duringTheMovie = false;
    for (int start = 0; start < 3 && !duringTheMovie; ++start) {
        if (start > 0) {
            RunningGame::Trace("the movie ended before its screenshot: the game starts again");
            game_.Process().Kill();
            game_.ClearPlayState();
        }
        ASSERT_TRUE(StartGame());
        window = FindWindow();
        ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
        ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
        const std::string startUp = Log();
        EXPECT_NE(startUp.find("*** Initializing OIS ***"), std::string::npos);
        EXPECT_NE(startUp.find("Using OpenGL"), std::string::npos);
        EXPECT_NE(startUp.find("Using Non-Power of 2 Textures"), std::string::npos);
        // The pointer rests on the plain left edge of the movie (clear of its texts and number).
        ASSERT_TRUE(game_.MovePointer(window, 80, 300, pointerX, pointerY));
        // The screenshot waits for a few frames of the movie after its first.
        ASSERT_TRUE(WaitForLog("First frame shown")) << Log();
        Screenshot("opening-movie.png");
        duringTheMovie = Log().find("Cashier: ready") == std::string::npos;
    }
    ASSERT_TRUE(duringTheMovie) << "the movie ended before its screenshot in each of three starts";

    // The movie hides the game's cursor: where it would be drawn, the screenshot shows the movie.
    ScreenImage cursorImage;
    ASSERT_TRUE(cursorImage.Load(root_ / "Cursor.png"));
    const ScreenImage::Rgb cursorColour =
        cursorImage.MostCommonColour({0, 0, cursorImage.Width(), cursorImage.Height()});
    const ScreenImage::Area underCursor = AroundPointer(pointerX, pointerY);
    ScreenImage movie;
    ASSERT_TRUE(movie.Load(RunningGame::Artifact("opening-movie.png")));
    const ScreenImage::Rgb movieColour = movie.MostCommonColour({pointerX - 16, pointerY + 150, 56, 56});
    ASSERT_FALSE(ScreenImage::Near(movieColour, cursorColour, kColourTolerance))
        << "the check could not tell them apart";
    EXPECT_LT(movie.CountNear(underCursor, cursorColour, kColourTolerance), 10);
    EXPECT_GT(movie.CountNear(underCursor, movieColour, kColourTolerance),
              underCursor.width * underCursor.height * 9 / 10);

    // A key skips the movie; without a player the game goes to the cashier, which shows the
    // cursor again at the pointer (so the area checked above is where it would be drawn).
    RunAndCapture("xdotool key --window " + window + " space");
    ASSERT_TRUE(WaitForLog("Cashier: ready")) << Log();
    int cursorPixels = 0;
    for (int attempt = 0; attempt < 10 && cursorPixels < 150; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Screenshot("cashier.png");
        cursorPixels = CursorPixels("cashier.png", underCursor, cursorColour);
    }
    EXPECT_GE(cursorPixels, 150);

    // A click closes the cashier's first-start welcome.
    RunAndCapture("xdotool mousemove --window " + window + " 500 400 click 1");
    ASSERT_TRUE(WaitForLog("Cashier: welcome closed")) << Log();
    EXPECT_NE(Log().find("Input: mouse button 0 pressed"), std::string::npos);

    // Closing the window ends the game with exit code 0.
    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
    EXPECT_NE(Log().find("Window closed"), std::string::npos);
    // The settings of "no player" were written at the end.
    EXPECT_TRUE(fs::exists(root_ / "SavedData" / "Ulmarch" / "settings-FFFFFFFF.sav"));
}

TEST_F(GameE2ETest, NoRenderSystemEndsWithAMessageAndNonZeroExit) {
    // A plugins.cfg without render systems: the game must say so and fail, never end quietly.
    const fs::path saved = work_ / "plugins.cfg.e2e";
    fs::copy_file(work_ / "plugins.cfg", saved, fs::copy_options::overwrite_existing);
    // A new file, not the old one written over: the roots of the test lanes share their files.
    fs::remove(work_ / "plugins.cfg");
    {
        std::ifstream in(saved);
        std::ofstream out(work_ / "plugins.cfg");
        std::string line;
        while (std::getline(in, line))
            if (line.find("RenderSystem") == std::string::npos) out << line << "\n";
    }
    ASSERT_TRUE(StartGame());
    const int code = game_.Process().Wait(30000);
    fs::rename(saved, work_ / "plugins.cfg");
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1);
    EXPECT_NE(Log().find("No render system"), std::string::npos) << Log();
    const std::string output = ReadTextFile(game_.OutputFile());
    EXPECT_NE(output.find("No render system"), std::string::npos) << output;
}

TEST_F(GameE2ETest, ADisplayThatCannotBeOpenedEndsWithAMessageAndExitCode2) {
    // As over a remote shell with no X server: the render system cannot open its display while
    // OGRE's root loads it. The game must say so and end with the code of a missing render system.
    const std::string display = ":9999";
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X9999")) << "an X server answers on " << display;
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    setenv("DISPLAY", display.c_str(), 1);
    const bool started = StartGame();
    if (old)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
    ASSERT_TRUE(started);
    const int code = game_.Process().Wait(30000);
    EXPECT_EQ(code, 2) << "128 + n is signal n\n" << Log();
    const std::string output = ReadTextFile(game_.OutputFile());
    // The player is told in plain words what is missing and what to try ...
    for (const std::string& text :
         {std::string("Tolvane Slots: Quessaly"), std::string("No display could be opened"),
          "DISPLAY is \"" + display + "\"", std::string("Start the game from a desktop session")}) {
        EXPECT_NE(Log().find(text), std::string::npos) << text << "\n" << Log();
        EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
    }
    // ... never in the render system's words, which only the log keeps.
    for (const char* text : {"occured", "GLX", "Couldn"})
        EXPECT_EQ(output.find(text), std::string::npos) << text << "\n" << output;
    EXPECT_NE(Log().find("The render system did not start: "), std::string::npos) << Log();
}

} // namespace GameE2ETest

#endif
