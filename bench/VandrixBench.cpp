// VideoSlotVandrix without a window. Per money world:
//  - the base game's line and scatter payback with the wild frame off, exact (per-reel
//    distributions over all 64^5 stop combinations) beside ten million spins through the play
//    command, with the spins per second of those spins;
//  - the full game beside it: ten million spins with the frame walking and the bonus game played
//    (the developer's insta-spin plays it by its rules at once), its measured payback and spins
//    per second. It has no exact figure: the frame and the bonus are measured only.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

namespace VandrixBench {

namespace T = VideoSlotVandrixTables;

void RunFullGame(benchmark::State& state, int moneyWorld, int64_t spins = 10000000) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = moneyWorld;
        options.frameMs = 2500; // a frame passes any wait of the bonus's phases
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<VideoSlotVandrix>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != T::LineCount; ++i)
            machine->DoCommand(CommandSelectLines);
        const auto start = std::chrono::steady_clock::now();
        int64_t bet = 0;
        int64_t won = 0;
        int64_t bonusGames = 0;
        for (int64_t i = 0; i < spins; ++i) {
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            if (machine->GetPhase() != PhaseShowingWin && machine->GetPhase() != PhaseReady) {
                ++bonusGames;
                for (int f = 0; f < 20 && machine->GetPhase() != PhaseShowingWin && machine->GetPhase() != PhaseReady;
                     ++f)
                    driver.Frame();
            }
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            bet += before + win - machine->GetCredits();
            won += win;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["measured_payback"] = bet > 0 ? static_cast<double>(won) / static_cast<double>(bet) : 0.0;
        state.counters["bonus_games"] = static_cast<double>(bonusGames);
        state.counters["spins"] = static_cast<double>(spins);
        state.counters["spins_s"] = seconds;
        state.counters["spins_per_s"] = seconds > 0.0 ? static_cast<double>(spins) / seconds : 0.0;
        if (bet != static_cast<int64_t>(T::LineCount) * spins) state.SkipWithError("a spin did not take its bet");
    }
}

void BM_VandrixBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vandrix(), RealWorld);
}
BENCHMARK(BM_VandrixBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VandrixBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vandrix(), DreamWorld);
}
BENCHMARK(BM_VandrixBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VandrixFullGameRealWorld(benchmark::State& state) {
    RunFullGame(state, RealWorld);
}
BENCHMARK(BM_VandrixFullGameRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VandrixFullGameDreamWorld(benchmark::State& state) {
    RunFullGame(state, DreamWorld);
}
BENCHMARK(BM_VandrixFullGameDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VandrixBench
