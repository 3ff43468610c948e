// VideoSlotTrevasque without a window: the base game's line and scatter payback of each money
// world's strips with no fire ring landed, exact (per-reel distributions, the same sum as walking
// all 64^5 stop combinations) beside ten million spins through the play command, with the spins
// per second of those spins; and beside them the base game with its fire rings, measured over ten
// million spins (a settled ring doubles the wins through its cell). Features are off, so the board
// bonus never starts.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include <chrono>
#include <cmath>

namespace TrevasqueBench {

namespace T = VideoSlotTrevasqueTables;

void BM_TrevasqueBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Trevasque(), RealWorld);
}
BENCHMARK(BM_TrevasqueBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TrevasqueBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Trevasque(), DreamWorld);
}
BENCHMARK(BM_TrevasqueBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The base game with its rings: ten million max-line, one-credit insta-spins (the rings settle at
// once in the insta-spin), features off.
void RunWithRings(benchmark::State& state, int world) {
    constexpr int64_t Spins = 10000000;
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = world;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<VideoSlotTrevasque>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        machine->SetInstaSpin(true);
        machine->SetFeaturesOff(true);
        driver.Insert("1000000000");
        for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != T::LineCount; ++i)
            machine->DoCommand(CommandSelectLines);
        int64_t bet = 0;
        int64_t won = 0;
        double squares = 0.0;
        int64_t landed[3] = {};
        const auto start = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < Spins; ++i) {
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            bet += before + win - machine->GetCredits();
            won += win;
            const double ratio = static_cast<double>(win) / T::LineCount;
            squares += ratio * ratio;
            for (int r = 0; r < 3; ++r)
                if (machine->GetFireRing(r).state == RingLanded) ++landed[r];
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double spins = static_cast<double>(Spins);
        const double mean = static_cast<double>(won) / T::LineCount / spins;
        const double sd = std::sqrt(std::max(squares / spins - mean * mean, 0.0));
        state.counters["measured_payback"] = bet > 0 ? static_cast<double>(won) / static_cast<double>(bet) : 0.0;
        state.counters["std_error"] = sd / std::sqrt(spins);
        state.counters["ring1_landed"] = static_cast<double>(landed[0]) / spins;
        state.counters["ring2_landed"] = static_cast<double>(landed[1]) / spins;
        state.counters["ring3_landed"] = static_cast<double>(landed[2]) / spins;
        state.counters["spins_per_s"] = seconds > 0.0 ? spins / seconds : 0.0;
        if (bet != static_cast<int64_t>(T::LineCount) * Spins) state.SkipWithError("a spin did not take its bet");
    }
}

void BM_TrevasqueBaseGameWithRingsRealWorld(benchmark::State& state) {
    RunWithRings(state, RealWorld);
}
BENCHMARK(BM_TrevasqueBaseGameWithRingsRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TrevasqueBaseGameWithRingsDreamWorld(benchmark::State& state) {
    RunWithRings(state, DreamWorld);
}
BENCHMARK(BM_TrevasqueBaseGameWithRingsDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TrevasqueBench
