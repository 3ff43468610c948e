// How fast the whole game starts and opens a machine, and what a machine leaves behind in memory,
// on software GL under Xvfb with every stand-in staged:
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" build/bench/varnix_ogre_bench --benchmark_filter=StartUp
//
// BM_StartUpToFirstFrame/N: from starting the program to its first frame shown (the game logs
//   "First frame shown"). Each iteration starts the game afresh. N is how many times the machines'
//   assets lie in the root: /1 is the staged root, /3 adds two copies of every asset folder of
//   the root under other names (hard links; script files left out, as a second definition would
//   stop the start), about what 120 machines' stand-ins hold.
// BM_StartUpLobbyClickToMachine: from the click on a machine's place in the lobby to the machine
//   loaded (developer mode logs "Dev Mode: game id N loaded"; it shows in that frame). One game
//   start; each iteration opens one of six machines in turn and cashes out to the lobby again.
// BM_StartUpMemoryAfterSixMachines: the game's resident memory in the lobby after the first
//   machine visit and after the sixth (counters rss_first_mb, rss_sixth_mb, growth_percent).
//
// The game runs in its own game root in the build folder ("bench-startup-gameroot", staged like
// the end-to-end tests' root) and is driven with xdotool. The times are the benchmark's own
// clock, the log polled every 2 ms.
#include "e2e/MachineVisit.h"
#include "e2e/RunningGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace fs = std::filesystem;

namespace {

constexpr const char* BenchRoot = "bench-startup-gameroot";
constexpr const char* FirstFrame = "First frame shown";

using Clock = std::chrono::steady_clock;

struct Place {
    const char* name;
    float x, y;     // the centre of its place in the lobby
    int gameId;
    int view;       // -1 left, 0 centre, 1 right
};

// Six machines of the lobby's three views (places as the machines' end-to-end tests use them).
const Place Places[] = {
    {"Culvane", 433.0f + 77.0f / 2, 422.0f + 209.0f / 2, 277, 0},
    {"Frellisk", 595.0f + 84.0f / 2, 422.0f + 212.0f / 2, 279, 0},
    {"Gallivrin", 348.0f + 88.0f / 2, 422.0f + 212.0f / 2, 276, 0},
    {"Brackwen", 264.0f + 72.0f / 2, 395.0f + 196.0f / 2, 265, -1},
    {"Crandle", 492.0f + 69.0f / 2, 187.0f + 204.0f / 2, 262, -1},
    {"Marrowfen", 505.0f + 94.0f / 2, 389.0f + 223.0f / 2, 283, 1},
};

// Waits until the log holds `text` `times` times, polling every 2 ms; the time it was seen.
bool WaitSeen(RunningGame& game, const std::string& text, size_t times, int timeoutMs, Clock::time_point& seen) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        if (CountOccurrences(game.Log(), text) >= times) {
            seen = Clock::now();
            return true;
        }
        if (!game.Process().IsRunning()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

double ResidentMegabytes(RunningGame& game) {
    const pid_t pid = game.Process().Pid();
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 6, "VmRSS:") == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0.0;
}

// The developer marker: the machines log when they are loaded.
void DeveloperModeOn(const RunningGame& game) {
    std::ofstream(game.RootFolder() / "Bin" / "KMZ470.bin") << "dev";
}

bool Ready(benchmark::State& state) {
    static const bool staged = RunningGame::Stage(BenchRoot);
    if (!staged) {
        state.SkipWithError("staging the game root failed (see bench-startup-gameroot-stage.log)");
        return false;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("run under xvfb-run");
        return false;
    }
    return true;
}

bool IsScript(const fs::path& file) {
    static const char* const Scripts[] = {".material", ".particle", ".fontdef", ".program", ".compositor", ".overlay"};
    for (const char* extension : Scripts)
        if (file.extension() == extension) return true;
    return false;
}

// Adds `copies` copies of every asset folder of the staged root (not Bin/ or hidden ones) under
// the names "<Folder>Copy<k>", then stages again so that resources.cfg lists them. Once a root.
bool AddAssetCopies(const std::string& rootName, int copies) {
    const fs::path root = RunningGame::Root(rootName);
    if (fs::exists(root / ".bench-copies")) return true;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "Bin" && name[0] != '.') folders.push_back(entry.path());
    }
    std::error_code error;
    for (int copy = 1; copy < copies; ++copy) {
        for (const fs::path& folder : folders) {
            const fs::path target = root / (folder.filename().string() + "Copy" + std::to_string(copy));
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file() || IsScript(entry.path())) continue;
                const fs::path to = target / fs::relative(entry.path(), folder);
                fs::create_directories(to.parent_path(), error);
                fs::create_hard_link(entry.path(), to, error);
                if (error) fs::copy_file(entry.path(), to, fs::copy_options::skip_existing, error);
            }
        }
    }
    std::ofstream(root / ".bench-copies") << copies;
    return RunningGame::Stage(rootName);
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    const int copies = static_cast<int>(state.range(0));
    const std::string rootName = copies <= 1 ? BenchRoot : std::string(BenchRoot) + "-x" + std::to_string(copies);
    if (copies > 1 && !(RunningGame::Stage(rootName) && AddAssetCopies(rootName, copies))) {
        state.SkipWithError("staging the root with copied assets failed");
        return;
    }
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(RunningGame::Root(rootName)))
        files += entry.is_regular_file() ? 1 : 0;
    state.counters["files_in_root"] = static_cast<double>(files);
    for (auto _ : state) {
        RunningGame game(rootName);
        game.ClearPlayState();
        game.MakePlayer("Bench");
        const auto started = Clock::now();
        Clock::time_point seen;
        if (!game.Start() || !WaitSeen(game, FirstFrame, 1, 30000, seen)) {
            state.SkipWithError("the game showed no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(seen - started).count());
        game.Process().Kill();
    }
}

// Brings the lobby to the place's view, from the centre view.
void ShowView(MachineVisit& visit, int view) {
    if (view == 0) return;
    visit.Click(view < 0 ? 25.0f + 190.0f / 2 : 809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    MachineVisit::Pause(1500); // the pan is a movie of the game's clock
}

// Opens the place's machine; the time from the click to the machine loaded (negative when it
// did not load). Cashes out to the lobby (centre view) afterwards.
double VisitSeconds(RunningGame& game, MachineVisit& visit, const Place& place) {
    ShowView(visit, place.view);
    const std::string loaded = "Dev Mode: game id " + std::to_string(place.gameId) + " loaded";
    const size_t before = CountOccurrences(game.Log(), loaded);
    const auto clicked = Clock::now();
    visit.Click(place.x, place.y);
    Clock::time_point seen;
    if (!WaitSeen(game, loaded, before + 1, 60000, seen)) return -1.0;
    const double seconds = std::chrono::duration<double>(seen - clicked).count();
    // The introduction to achievements (first machine with achievements) and the rest of the visit.
    if (!visit.AwaitMachine(place.gameId)) return -1.0;
    visit.InsertMoney("1"); // cashing out takes the player back to the lobby
    if (!visit.CashOutToLobby(8)) return -1.0;
    MachineVisit::Pause(1000);
    return seconds;
}

// A fresh player in developer mode, the game started and in the lobby; false (the benchmark
// skipped) when the lobby did not open.
bool StartInLobby(RunningGame& game, MachineVisit& visit, benchmark::State& state) {
    game.ClearPlayState();
    game.MakePlayer("Bench");
    DeveloperModeOn(game);
    if (visit.StartInLobby()) return true;
    state.SkipWithError("the lobby did not open");
    return false;
}

void BM_StartUpLobbyClickToMachine(benchmark::State& state) {
    if (!Ready(state)) return;
    RunningGame game(BenchRoot);
    MachineVisit visit(game);
    if (!StartInLobby(game, visit, state)) return;
    size_t next = 0;
    for (auto _ : state) {
        const Place& place = Places[next++ % (sizeof Places / sizeof Places[0])];
        const double seconds = VisitSeconds(game, visit, place);
        if (seconds < 0.0) {
            state.SkipWithError((std::string("the machine did not open: ") + place.name).c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartUpMemoryAfterSixMachines(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        RunningGame game(BenchRoot);
        MachineVisit visit(game);
        if (!StartInLobby(game, visit, state)) return;
        double first = 0.0, last = 0.0;
        for (size_t i = 0; i < sizeof Places / sizeof Places[0]; ++i) {
            if (VisitSeconds(game, visit, Places[i]) < 0.0) {
                state.SkipWithError((std::string("the machine did not open: ") + Places[i].name).c_str());
                return;
            }
            last = ResidentMegabytes(game);
            if (i == 0) first = last;
        }
        state.counters["rss_first_mb"] = first;
        state.counters["rss_sixth_mb"] = last;
        state.counters["growth_percent"] = first > 0.0 ? 100.0 * (last - first) / first : 0.0;
        game.Process().Kill();
    }
}

} // namespace

BENCHMARK(BM_StartUpToFirstFrame)->Arg(1)->Arg(3)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpLobbyClickToMachine)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpMemoryAfterSixMachines)->Iterations(1)->Unit(benchmark::kSecond);

#endif
