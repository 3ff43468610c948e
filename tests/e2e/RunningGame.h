#pragma once
// The real game for end-to-end tests: one game root shared by every test of a run (made fresh by
// the e2e_stage_gameroot fixture, topped up by each suite), the program started in its working
// folder under the test's X display, and the ways a test watches and drives it
// (its log, its window, keys through xdotool, screenshots kept in build/test-artifacts).
#include "support/ChildProcess.h"

#include <cstdint>
#include <filesystem>
#include <string>

class RunningGame {
public:
    // The game root every end-to-end test of a run shares, in the build folder: "e2e-gameroot", or
    // the folder named by VARNIX_E2E_ROOT (a plain folder name), so that several runs, each under
    // its own X display, can go on side by side on roots of their own.
    static constexpr const char* SharedRootName = "e2e-gameroot";
    static std::string SharedRoot();

    // Stages the game root named `rootName` in the build folder: what is missing is made, what is
    // there is kept (a test run starts from a fresh root made by the fixture). False when staging
    // failed (the script's output is in <build>/<rootName>-stage.log).
    static bool Stage(const std::string& rootName = SharedRoot());
    static std::filesystem::path Root(const std::string& rootName);

    explicit RunningGame(const std::string& rootName = SharedRoot());

    // Forgets what an earlier test left in the root: the log, the saved players, settings and
    // statistics, and the developer markers.
    void ClearPlayState() const;
    // Saves a current player with that name and balance (cents, both money worlds) in the root's
    // profile, so that the game starts in the lobby rather than at the cashier. Its id, -1 on failure.
    int MakePlayer(const std::string& name, int64_t cents = 100000) const;

    const std::filesystem::path& RootFolder() const { return root_; }
    const std::filesystem::path& WorkFolder() const { return work_; }
    // The game's own output (stdout and stderr) goes to <build>/<rootName>-output.log.
    std::filesystem::path OutputFile() const;

    // The game is started with VARNIX_REFRESH_HZ set to this rate (0: not set, the game's own 60):
    // under Xvfb, where the display tells no rate, it draws half the frames and so leaves the
    // machine's cores to the other lanes and builds beside it; its clock runs as ever.
    static constexpr int DefaultRefreshHz = 30;
    void SetRefreshHz(int hz) { refreshHz_ = hz; }
    bool Start();
    ChildProcess& Process() { return game_; }

    // The game's log, from the mark on (the whole log until MarkLog is called).
    std::string Log() const;
    // With VARNIX_E2E_TRACE set, the driver's steps (waits, keys, clicks, pauses, screenshots) are
    // told on stderr with the time since the test program began: where a slow check spends its
    // time. Nothing otherwise.
    static void Trace(const std::string& step);
    // From now on Log, WaitForLog and the counts taken from them see only what the game logs after
    // this: one running game can serve many checks, each reading its own part of the log.
    void MarkLog();
    // Waits until the log holds `text` at least `times` times (or the game ended, or time ran out).
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1);
    // The game window's id as xdotool knows it; "" when none appeared in time.
    std::string FindWindow(int timeoutMs = 20000) const;
    void Keys(const std::string& window, const std::string& keys) const;
    // Moves the pointer to a pixel of the window; `screenX`/`screenY` get where that is on the
    // screen (and in screenshots). False when xdotool could not say.
    bool MovePointer(const std::string& window, int x, int y, int& screenX, int& screenY) const;
    // The test display's size (the xvfb-run screen the tests are started on).
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;
    // How long a screenshot waits before it takes the picture: on the tour (one frame in eight
    // drawn at 30 frames a second) a drawn frame comes every 267 ms, and what was asked for just
    // before may take a frame or two more to show.
    static constexpr int ScreenshotSettleMs = 700;
    // A PNG of the whole screen in build/test-artifacts; false when it could not be taken. It shows
    // what the game drew: the X server's own pointer is left out.
    bool Screenshot(const std::string& name) const;
    static std::filesystem::path Artifact(const std::string& name);

private:
    std::string rootName_;
    std::filesystem::path root_;
    std::filesystem::path work_;
    ChildProcess game_;
    size_t logFrom_ = 0;
    int refreshHz_ = DefaultRefreshHz;
};

// Runs the body with the working folder set to `folder` (the game's "../../" paths then reach the
// game root), and the old working folder back afterwards: the game's own classes read and write
// the root's records from the test.
template <typename Body> void InFolder(const std::filesystem::path& folder, Body body) {
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    body();
    std::filesystem::current_path(old);
}

std::string ReadTextFile(const std::filesystem::path& path);
size_t CountOccurrences(const std::string& text, const std::string& what);
