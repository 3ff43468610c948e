// The lobby and the cashier without a window, in the headless machine driver's surroundings (a
// temporary game root, a player, the statistics store, the recording draw manager, the test sound
// device) with scripted movies:
//  - BM_LobbyFrame: one lobby frame (update and draw) in the centre view while its water and flame
//    movies play, and the frames a second that makes on one core;
//  - BM_CashierLoadStages: the time of each of the cashier's nine load stages;
//  - BM_LobbyMachineSwitchesMemory: 100 switches between the lobby and the video engine's test
//    machine (each screen built, loaded, run for ten frames and deleted), with the resident memory
//    printed after the 5th, 50th and 100th switch: it must not grow after the first few.
#include "engine/GameIds.h"
#include "engine/VarnixSample.h"
#include "frontend/SinglePlayer10Cashier.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/ScriptedMovieDecoder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace FrontEndBench {

constexpr uint32_t kFrameMs = 16;

// Scripted movies of 250 frames for every movie path while the object lives.
class ScriptedMovies {
public:
    ScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(250, 256, 256);
        });
    }
    ~ScriptedMovies() {
        Platform::SetMovieDecoderFactory(nullptr);
        Platform::TakeShownMessageBoxes();
    }
};

HeadlessMachineDriver::Options Quiet() {
    HeadlessMachineDriver::Options o;
    o.soundFiles.clear();
    return o;
}

template <class Screen> std::unique_ptr<Screen> Build(HeadlessMachineDriver& driver) {
    auto screen = std::make_unique<Screen>(&driver.Host(), nullptr, nullptr, nullptr);
    screen->Create();
    screen->SetRenderWindow(nullptr);
    screen->LoadSounds();
    return screen;
}

void Frame(HeadlessMachineDriver& driver, VarnixGameClass& screen) {
    Platform::AdvanceTestClock(kFrameMs);
    driver.Draw().BeginFrame();
    screen.UpdateFrame(static_cast<float>(kFrameMs) / 1000.0f);
    screen.Draw();
    UpdateAllSamples();
}

bool LoadFully(HeadlessMachineDriver& driver, VarnixGameClass& screen) {
    for (int i = 0; i < 100 && screen.GetLoadProgress() < 100; ++i) {
        Platform::AdvanceTestClock(kFrameMs);
        driver.Draw().BeginFrame();
        screen.LoadStep();
    }
    return screen.GetLoadProgress() >= 100;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

void BM_LobbyFrame(benchmark::State& state) {
    ScriptedMovies movies;
    HeadlessMachineDriver driver(Quiet());
    auto lobby = Build<SinglePlayerUlmarchLobby>(driver);
    if (!LoadFully(driver, *lobby)) {
        state.SkipWithError("the lobby did not load");
        return;
    }
    for (auto _ : state)
        Frame(driver, *lobby);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    lobby->Shutdown();
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_CashierLoadStages(benchmark::State& state) {
    ScriptedMovies movies;
    HeadlessMachineDriver driver(Quiet());
    std::map<int, double> totalUs;
    for (auto _ : state) {
        auto cashier = Build<SinglePlayer10Cashier>(driver);
        for (int i = 0; i < 20 && cashier->GetLoadProgress() < 100; ++i) {
            const int stage = cashier->GetLoadProgress();
            const auto start = std::chrono::steady_clock::now();
            cashier->LoadStep();
            totalUs[stage] +=
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
        state.PauseTiming();
        cashier->Shutdown();
        cashier.reset();
        state.ResumeTiming();
    }
    for (const auto& [stage, us] : totalUs)
        state.counters["stage_" + std::to_string(stage) + "_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CashierLoadStages)->Unit(benchmark::kMillisecond);

void BM_LobbyMachineSwitchesMemory(benchmark::State& state) {
    ScriptedMovies movies;
    for (auto _ : state) {
        HeadlessMachineDriver driver(Quiet());
        driver.Host().SetKeepEvents(false);
        long after5 = 0, after50 = 0, after100 = 0;
        for (int n = 1; n <= 100; ++n) {
            {
                auto lobby = Build<SinglePlayerUlmarchLobby>(driver);
                LoadFully(driver, *lobby);
                for (int f = 0; f < 10; ++f)
                    Frame(driver, *lobby);
                lobby->Shutdown();
            }
            driver.Start<TestVideoSlotMachine>();
            driver.Load();
            driver.Frame(10);
            driver.Leave();
            Platform::TakeShownMessageBoxes();
            if (n == 5) after5 = ResidentKilobytes();
            if (n == 50) after50 = ResidentKilobytes();
            if (n == 100) after100 = ResidentKilobytes();
        }
        std::printf("Resident memory after lobby/machine switches: 5: %ld kB, 50: %ld kB, 100: %ld kB\n", after5,
                    after50, after100);
        state.counters["rss_kb_after_5"] = static_cast<double>(after5);
        state.counters["rss_kb_after_50"] = static_cast<double>(after50);
        state.counters["rss_kb_after_100"] = static_cast<double>(after100);
    }
}
BENCHMARK(BM_LobbyMachineSwitchesMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace FrontEndBench
