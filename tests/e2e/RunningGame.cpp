#include "e2e/RunningGame.h"

#include "app/PlayerRoster.h"
#include "e2e/PngFile.h"
#include "e2e/ScreenGrab.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

std::string ReadTextFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t CountOccurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

std::string RunningGame::SharedRoot() {
    const char* chosen = std::getenv("VARNIX_E2E_ROOT");
    if (chosen == nullptr || *chosen == '\0') return SharedRootName;
    const std::string name = chosen;
    if (name == "." || name == ".." || name.find('/') != std::string::npos) {
        std::fprintf(stderr, "VARNIX_E2E_ROOT must name a folder in the build folder, not '%s'; using %s\n",
                     chosen, SharedRootName);
        return SharedRootName;
    }
    return name;
}

fs::path RunningGame::Root(const std::string& rootName) {
    return fs::path(VARNIX_BUILD_DIR) / rootName;
}

bool RunningGame::Stage(const std::string& rootName) {
    const fs::path root = Root(rootName);
    fs::create_directories(fs::path(VARNIX_BUILD_DIR) / "test-artifacts");
    const std::string stage = std::string("bash '") + VARNIX_SOURCE_DIR + "/scripts/stage-gameroot.sh' '" +
                              VARNIX_BUILD_DIR + "' '" + root.string() + "' > '" + VARNIX_BUILD_DIR + "/" + rootName +
                              "-stage.log' 2>&1";
    return std::system(stage.c_str()) == 0;
}

RunningGame::RunningGame(const std::string& rootName)
    : rootName_(rootName), root_(Root(rootName)), work_(root_ / "Bin" / "Game") {}

void RunningGame::ClearPlayState() const {
    std::error_code ignored;
    fs::remove(work_ / "Ogre.log", ignored);
    fs::remove_all(root_ / "SavedData", ignored);
    fs::remove_all(root_ / "Stats", ignored);
    fs::remove(root_ / "DevTestMachine.bin", ignored);
    fs::remove(root_ / "Bin" / "KMZ470.bin", ignored);
    fs::remove(root_ / "Bin" / "KMZ470.seed", ignored);
    fs::remove(root_ / "Bin" / "KMZ470.fps", ignored);
    fs::remove(root_ / "Bin" / "KMZ470.speed", ignored);
    fs::remove(root_ / "Bin" / "KMZ470.draw", ignored);
    fs::remove(root_ / "Bin" / "KMZ470.texts", ignored);
}

int RunningGame::MakePlayer(const std::string& name, int64_t cents) const {
    // The game's "../../" paths start from its working folder.
    const fs::path old = fs::current_path();
    fs::current_path(work_);
    PlayerRoster roster;
    roster.LoadProfile("Ulmarch");
    const int id = roster.CreatePlayer(name, roster.GetOwnerId(), nullptr);
    if (id >= 0) {
        roster.SetCurrentPlayer(id);
        roster.SetCurrentRealWorldBalance(cents);
        roster.SetCurrentDreamWorldBalance(cents);
        roster.SaveCurrentPlayer();
    }
    fs::current_path(old);
    return id;
}

fs::path RunningGame::OutputFile() const {
    return fs::path(VARNIX_BUILD_DIR) / (rootName_ + "-output.log");
}

bool RunningGame::Start() {
    logFrom_ = 0; // a new game writes a new log
    // Mesa's software renderer draws in the game's own thread: on a machine of few cores its
    // worker threads cost more to hand each frame over than they save on the game's simple scenes
    // (about 0.8 of a core at 60 frames a second against 1.4).
    std::vector<std::string> environment = {"ALSOFT_DRIVERS=null", "LP_NUM_THREADS=0"};
    if (refreshHz_ > 0) environment.push_back("VARNIX_REFRESH_HZ=" + std::to_string(refreshHz_));
    return game_.Start({VARNIX_MARQUELL_PATH}, work_.string(), environment, OutputFile().string());
}

std::string RunningGame::Log() const {
    std::string log = ReadTextFile(work_ / "Ogre.log");
    return logFrom_ < log.size() ? log.substr(logFrom_) : std::string();
}

void RunningGame::MarkLog() {
    logFrom_ = ReadTextFile(work_ / "Ogre.log").size();
}

bool RunningGame::WaitForLog(const std::string& text, int timeoutMs, size_t times) {
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::milliseconds(timeoutMs);
    bool found = false;
    while (std::chrono::steady_clock::now() < end) {
        if (CountOccurrences(Log(), text) >= times) {
            found = true;
            break;
        }
        if (!game_.IsRunning()) {
            found = CountOccurrences(Log(), text) >= times;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Trace("waited " + std::to_string(waited.count()) + " ms" + (found ? "" : ", NOT FOUND") + ": " + text);
    return found;
}

void RunningGame::Trace(const std::string& step) {
    static const bool on = std::getenv("VARNIX_E2E_TRACE") != nullptr;
    static const auto begun = std::chrono::steady_clock::now();
    if (!on) return;
    const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    std::fprintf(stderr, "[e2e %7.3f s] %s\n", static_cast<double>(at.count()) / 1000.0, step.c_str());
}

std::string RunningGame::FindWindow(int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        std::string id = RunAndCapture("xdotool search --name 'Tolvane Slots: Quessaly' 2>/dev/null | head -n1");
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
            id.pop_back();
        if (!id.empty()) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

void RunningGame::Keys(const std::string& window, const std::string& keys) const {
    Trace("keys " + keys);
    // xdotool warns on every key when no window has the input focus (the keys still reach the
    // window): hundreds of lines that would bury a failing test's report.
    RunAndCapture("xdotool key --delay 80 --window " + window + " " + keys + " 2>/dev/null");
}

bool RunningGame::MovePointer(const std::string& window, int x, int y, int& screenX, int& screenY) const {
    RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    // "X=80", "Y=300", "SCREEN=0", "WINDOW=..." one a line
    std::istringstream where(RunAndCapture("xdotool getmouselocation --shell"));
    bool haveX = false, haveY = false;
    std::string line;
    while (std::getline(where, line)) {
        haveX = haveX || std::sscanf(line.c_str(), "X=%d", &screenX) == 1;
        haveY = haveY || std::sscanf(line.c_str(), "Y=%d", &screenY) == 1;
    }
    return haveX && haveY;
}

fs::path RunningGame::Artifact(const std::string& name) {
    return fs::path(VARNIX_BUILD_DIR) / "test-artifacts" / name;
}

bool RunningGame::Screenshot(const std::string& name) const {
    const char* display = std::getenv("DISPLAY");
    if (!display) return false;
    Trace("screenshot " + name);
    // The game shows what it drew a few frames late (on the tour it draws one frame in eight), so
    // the picture is taken a moment after it is asked for: what was asked for just before (a
    // cash-out, a click) is on the screen by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(ScreenshotSettleMs));
    // Read in this process (a program started for each of the tour's many screenshots cost more
    // of a small machine than the game); the pointer is not in the picture.
    std::vector<uint8_t> rgb;
    if (!ScreenGrab::Capture(display, ScreenWidth, ScreenHeight, rgb)) return false;
    return PngFile::Write(Artifact(name), ScreenWidth, ScreenHeight, rgb);
}

#endif
