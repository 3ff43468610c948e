// CPU use of the whole running game, on software GL under Xvfb, in places a player leaves it:
// the idle lobby and the developers' test video machine spinning (max bet pressed every second),
// each over 30 s and run twice, with the display preferences asking for vertical sync (the game
// paces its frames where the display cannot sync) and with vertical sync turned off (every frame
// as fast as it can be drawn: what every run did before frames were paced); and, over 20 s with
// vertical sync asked for, the test video machine spinning back to back (max bet pressed every
// 200 ms: the reels hardly ever stand still), three machines left alone: the developers' test
// video, honeycomb and mechanical machines, and real machines left alone with $10 in them:
// Vantrelle and Tessivar, whose logos loop as movies while nothing else moves, and Gallivrin, a
// plain one. A still screen is drawn only when something on it changes (and once a second
// besides), and a change in a small part of it (a logo) is drawn into that part alone, so the idle
// places cost far less than a moving one, while a moving one keeps the display's rate. The game's
// display tells 60 frames a second.
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" build/bench/varnix_ogre_bench --benchmark_filter=GameCpu
//
// Counters: cpu_percent (CPU time of the game's process, all its threads, over the time measured,
// in percent of one core), fps (frames shown a second, from the game's own frame-rate lines in
// its log that came meanwhile; 0 when none came), drawn_fps (frames drawn into the window a
// second, from its "Frames drawn:" lines; 0 when none came).
//
// The game runs in its own game root in the build folder ("bench-gameroot", or the name in
// VARNIX_BENCH_ROOT; staged like the end-to-end tests' root) and is driven with xdotool.
#include "app/PlayerRoster.h"
#include "e2e/MachineVisit.h"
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

constexpr int MeasureSeconds = 30;
constexpr int ShortMeasureSeconds = 20;

const char* BenchRoot() {
    const char* root = std::getenv("VARNIX_BENCH_ROOT");
    return root && *root ? root : "bench-gameroot";
}

enum class Place {
    IdleLobby,
    AutoSpinningMachine,
    BackToBackSpinningMachine, // max bet pressed every 200 ms: a new spin as soon as the last one ends
    IdleTestMachine,
    IdleHoneycombMachine,
    IdleMechanicalMachine,
    IdleVantrelle,
    IdleTessivar,
    IdleGallivrin,
};

bool Spins(Place place) {
    return place == Place::AutoSpinningMachine || place == Place::BackToBackSpinningMachine;
}

// The developer machine a place opens with F9 (app/DeveloperMachines.h); -1 for the lobby.
int GameIdOf(Place place) {
    switch (place) {
    case Place::IdleLobby:
        return -1;
    case Place::AutoSpinningMachine:
    case Place::BackToBackSpinningMachine:
    case Place::IdleTestMachine:
        return 290;
    case Place::IdleHoneycombMachine:
        return 291;
    case Place::IdleMechanicalMachine:
        return 292;
    case Place::IdleVantrelle:
        return 289;
    case Place::IdleTessivar:
        return 263;
    case Place::IdleGallivrin:
        return 276;
    }
    return -1;
}

// A real machine (not one of the developers'): it opens on its insert-money panel.
bool IsRealMachine(Place place) {
    return place == Place::IdleVantrelle || place == Place::IdleTessivar || place == Place::IdleGallivrin;
}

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

// The game's drawn-frame lines ("Frames drawn: D of F at T ms"): the frames drawn so far and the
// game's clock.
struct DrawnLine {
    long long drawn;
    double ms;
};

std::vector<DrawnLine> DrawnLines(const std::string& log) {
    std::vector<DrawnLine> lines;
    const std::string key = "Frames drawn: ";
    const std::string at = " at ";
    for (size_t from = log.find(key); from != std::string::npos; from = log.find(key, from + key.size())) {
        const size_t stamp = log.find(at, from);
        const size_t end = log.find('\n', from);
        if (stamp == std::string::npos || (end != std::string::npos && stamp > end)) continue;
        lines.push_back({std::atoll(log.c_str() + from + key.size()), std::atof(log.c_str() + stamp + at.size())});
    }
    return lines;
}

// Frames drawn a second between the last line before the measurement and the last line of all.
double DrawnPerSecondSince(const std::string& log, size_t before) {
    const std::vector<DrawnLine> lines = DrawnLines(log);
    if (before == 0 || lines.size() <= before) return 0.0;
    const double ms = lines.back().ms - lines[before - 1].ms;
    return ms > 0.0 ? 1000.0 * static_cast<double>(lines.back().drawn - lines[before - 1].drawn) / ms : 0.0;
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

// A real machine as a player leaves it between spins: opened from the lobby's developer key, its
// achievements introduction closed, $10 in (the insert-money panel gone) and the pointer resting
// below the machine's buttons, over none of them.
bool ReachRealMachine(RunningGame& game, Place place, std::string& error) {
    MachineVisit visit(game);
    if (!visit.StartInLobby()) {
        error = "the game did not start or its lobby did not open";
        return false;
    }
    visit.Keys("F9");
    if (!visit.AwaitMachine(GameIdOf(place))) {
        error = "the machine did not load";
        return false;
    }
    visit.InsertMoney("10");
    if (game.Log().find("Dev Mode: money inserted, ") == std::string::npos) {
        error = "no money went in";
        return false;
    }
    visit.Hover(512.0f, 760.0f);
    MachineVisit::Pause(1500);
    return true;
}

// Brings the game to the place; false (with the reason) when it did not get there.
bool Reach(RunningGame& game, Place place, std::string& error) {
    if (IsRealMachine(place)) return ReachRealMachine(game, place, error);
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
    if (!game.WaitForLog("Dev Mode: game id " + std::to_string(GameIdOf(place)) + " loaded")) {
        error = "the developer machine did not load";
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (!Spins(place)) return true;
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

// Waits `seconds`, pressing max bet every `everyMs` on the machine so it keeps spinning.
void KeepSpinning(RunningGame& game, int seconds, int everyMs) {
    const std::string window = game.FindWindow();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        game.Keys(window, "m");
        std::this_thread::sleep_until(
            std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(everyMs)));
    }
}

void BM_GameCpu(benchmark::State& state, Place place, bool vsync) {
    static const bool staged = RunningGame::Stage(BenchRoot());
    if (!staged) {
        state.SkipWithError("staging the game root failed (see <root>-stage.log)");
        return;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("run under xvfb-run");
        return;
    }
    for (auto _ : state) {
        RunningGame game(BenchRoot());
        // A display of 60 Hz, as players' are (the end-to-end tests run at 30 to spare the machine).
        game.SetRefreshHz(60);
        game.ClearPlayState();
        const fs::path root = game.RootFolder();
        WritePreferences(root, vsync);
        if (GameIdOf(place) >= 0) {
            std::ofstream(root / "DevTestMachine.bin") << GameIdOf(place);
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
        // A real machine's visit starts the game itself, on its way to the lobby.
        if (!IsRealMachine(place) && !game.Start()) {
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
        const std::string logBefore = game.Log();
        const size_t linesBefore = FrameLines(logBefore).size();
        const size_t drawnBefore = DrawnLines(logBefore).size();
        const auto start = std::chrono::steady_clock::now();
        const int seconds =
            place == Place::IdleLobby || place == Place::AutoSpinningMachine ? MeasureSeconds : ShortMeasureSeconds;
        if (Spins(place))
            KeepSpinning(game, seconds, place == Place::BackToBackSpinningMachine ? 200 : 1000);
        else
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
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
        state.counters["drawn_fps"] = DrawnPerSecondSince(logAfter, drawnBefore);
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
BENCHMARK_CAPTURE(BM_GameCpu, BackToBackSpinningTestMachine_VSyncWanted, Place::BackToBackSpinningMachine, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, IdleTestVideoMachine_VSyncWanted, Place::IdleTestMachine, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, IdleTestHoneycombMachine_VSyncWanted, Place::IdleHoneycombMachine, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, IdleTestMechanicalMachine_VSyncWanted, Place::IdleMechanicalMachine, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, IdleVantrelle_VSyncWanted, Place::IdleVantrelle, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, IdleTessivar_VSyncWanted, Place::IdleTessivar, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, IdleGallivrin_VSyncWanted, Place::IdleGallivrin, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

#endif
