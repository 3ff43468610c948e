// CPU use of the whole running game over 30 s, on software GL under Xvfb, in two places a player
// leaves it: the idle lobby and the developers' test video machine spinning (max bet pressed
// every second). Each place runs twice, with the display preferences asking for
// vertical sync (the game paces its frames where the display cannot sync) and with vertical sync
// turned off (every frame as fast as it can be drawn: what every run did before frames were
// paced).
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" build/bench/varnix_ogre_bench --benchmark_filter=GameCpu
//
// Counters: cpu_percent (CPU time of the game's process, all its threads, over the 30 s, in
// percent of one core), fps (frames a second from the game's own frame-rate lines in its log that
// came during the 30 s; 0 when none came).
//
// The game runs in its own game root in the build folder ("bench-gameroot", staged like the
// end-to-end tests' root) and is driven with xdotool.
#include "app/PlayerRoster.h"
#include "e2e/RunningGame.h"
#include "support/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace fs = std::filesystem;

namespace {

constexpr const char* BenchRoot = "bench-gameroot";
constexpr int MeasureSeconds = 30;

enum class Place { IdleLobby, AutoSpinningMachine };

// A whole display-preferences record: a 1024 x 768 window on OpenGL, vertical sync as asked.
void WritePreferences(const fs::path& root, bool vsync) {
    std::vector<uint8_t> record(252, 0);
    record[69] = 1; // windowed
    record[92] = 1; // OpenGL
    auto put32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            record[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    put32(124, 32);
    put32(128, 1024);
    put32(132, 768);
    record[144] = vsync ? 0 : 1; // non-zero turns vertical sync off
    std::ofstream(root / "LocalPref.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
}

// The game's process: the child of this one that runs the game program.
pid_t FindGamePid() {
    const std::string program = fs::path(VARNIX_MARQUELL_PATH).filename().string();
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == getpid() && line.substr(open + 1, close - open - 1) == program.substr(0, 15))
            return static_cast<pid_t>(std::stol(name));
    }
    return -1;
}

// CPU seconds (user + system, all threads) a process has used so far; negative when unknown.
double CpuSecondsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1.0;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
    unsigned long long utime = 0, stime = 0;
    for (int number = 3; number <= 15 && rest >> field; ++number) {
        if (number == 14) utime = std::stoull(field);
        if (number == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The game's frame-rate lines ("Frames shown: N (R a second over the last T s, mode)"), in order:
// the running frame count and the seconds each line's span covers.
struct FrameLine {
    long long frames;
    double seconds;
};

std::vector<FrameLine> FrameLines(const std::string& log) {
    std::vector<FrameLine> lines;
    const std::string key = "Frames shown: ";
    const std::string over = " over the last ";
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) {
        const size_t span = log.find(over, at);
        const size_t end = log.find('\n', at);
        if (span == std::string::npos || (end != std::string::npos && span > end)) continue;
        lines.push_back({std::atoll(log.c_str() + at + key.size()), std::atof(log.c_str() + span + over.size())});
    }
    return lines;
}

// Frames a second over the lines logged after the first `before` ones: the frames they count
// over the time their spans cover (0 when fewer than one line came).
double FramesPerSecondSince(const std::string& log, size_t before) {
    const std::vector<FrameLine> lines = FrameLines(log);
    if (before == 0 || lines.size() <= before) return 0.0;
    double seconds = 0.0;
    for (size_t i = before; i < lines.size(); ++i)
        seconds += lines[i].seconds;
    return seconds > 0.0 ? static_cast<double>(lines.back().frames - lines[before - 1].frames) / seconds : 0.0;
}

template <typename Body> void InFolder(const fs::path& folder, Body body) {
    const fs::path old = fs::current_path();
    fs::current_path(folder);
    body();
    fs::current_path(old);
}

// Brings the game to the place; false (with the reason) when it did not get there.
bool Reach(RunningGame& game, Place place, std::string& error) {
    const std::string window = game.FindWindow();
    if (window.empty()) {
        error = "no game window appeared";
        return false;
    }
    if (!game.WaitForLog("Game started: opening movie")) {
        error = "the game did not start";
        return false;
    }
    game.Keys(window, "space");
    if (!game.WaitForLog("Lobby: ready")) {
        error = "the lobby did not open";
        return false;
    }
    if (place == Place::IdleLobby) return true;

    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the lobby takes keys
    game.Keys(window, "F9");
    if (!game.WaitForLog("Dev Mode: game id 290 loaded")) {
        error = "the test machine did not load";
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.Keys(window, "1 0 0 Return"); // $100: 10,000 credits of a cent
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The bench presses max bet again every second rather than opening the developer panel for
    // its auto-play (a key while the reels turn does nothing), which keeps the reels turning the
    // same way with the machine's own screen in view.
    game.Keys(window, "m");
    if (!game.WaitForLog("Dev Mode: reels stopped at", 30000, 1)) {
        error = "the machine did not spin";
        return false;
    }
    return true;
}

// Waits `seconds`, pressing max bet every second on the machine so it keeps spinning.
void KeepSpinning(RunningGame& game, int seconds) {
    const std::string window = game.FindWindow();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        game.Keys(window, "m");
        std::this_thread::sleep_until(std::min(end, std::chrono::steady_clock::now() + std::chrono::seconds(1)));
    }
}

void BM_GameCpu(benchmark::State& state, Place place, bool vsync) {
    static const bool staged = RunningGame::Stage(BenchRoot);
    if (!staged) {
        state.SkipWithError("staging the game root failed (see bench-gameroot-stage.log)");
        return;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("run under xvfb-run");
        return;
    }
    for (auto _ : state) {
        RunningGame game(BenchRoot);
        game.ClearPlayState();
        const fs::path root = game.RootFolder();
        WritePreferences(root, vsync);
        if (place == Place::AutoSpinningMachine) {
            std::ofstream(root / "DevTestMachine.bin");
            std::ofstream(root / "Bin" / "KMZ470.bin") << "dev";
        }
        {
            // A player with money, so the opening movie leads to the lobby.
            InFolder(game.WorkFolder(), [] {
                PlayerRoster roster;
                roster.LoadProfile("Ulmarch");
                const int id = roster.CreatePlayer("Bench", roster.GetOwnerId(), nullptr);
                roster.SetCurrentPlayer(id);
                roster.SetCurrentDreamWorldBalance(100000000);
                roster.SetCurrentRealWorldBalance(100000000);
                roster.SaveCurrentPlayer();
            });
        }
        if (!game.Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        std::string error;
        if (!Reach(game, place, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        // Settled, with a first frame-rate line to count from (one comes every 5 s).
        game.WaitForLog("Frames shown: ", 10000);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const pid_t pid = FindGamePid();
        const double cpuBefore = CpuSecondsOf(pid);
        const size_t linesBefore = FrameLines(game.Log()).size();
        const auto start = std::chrono::steady_clock::now();
        if (place == Place::AutoSpinningMachine)
            KeepSpinning(game, MeasureSeconds);
        else
            std::this_thread::sleep_for(std::chrono::seconds(MeasureSeconds));
        const double cpuAfter = CpuSecondsOf(pid);
        const std::string logAfter = game.Log();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        if (pid <= 0 || cpuBefore < 0.0 || cpuAfter < 0.0) {
            state.SkipWithError("the game's CPU time could not be read");
            break;
        }
        state.counters["cpu_percent"] = 100.0 * (cpuAfter - cpuBefore) / wall;
        state.counters["fps"] = FramesPerSecondSince(logAfter, linesBefore);
        game.Process().Kill();
        fs::remove(root / "LocalPref.bin");
        fs::remove(root / "DevTestMachine.bin");
        fs::remove(root / "Bin" / "KMZ470.bin");
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_GameCpu, IdleLobby_VSyncWanted, Place::IdleLobby, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, IdleLobby_VSyncOff, Place::IdleLobby, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, AutoSpinningTestMachine_VSyncWanted, Place::AutoSpinningMachine, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, AutoSpinningTestMachine_VSyncOff, Place::AutoSpinningMachine, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

#endif
