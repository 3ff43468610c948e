// VideoSlotFlimmet without a window: per money world, the base game's payback of its lines and
// scatters. Every spin draws its wild multiplier (1, 2 or 3, evenly), so the machine's figure is the
// mean of the three multipliers' figures: each is measured apart, exact (per-reel distributions over
// all 64^5 stop combinations) beside a third of ten million spins through the play command with the
// multiplier held, and the exact mean of the three is printed by its own benchmark. Features are
// off, so every spin is a base-game spin: the drum circle is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

namespace FlimmetBench {

constexpr int64_t SpinsPerMultiplier = 3333334; // three of them: ten million spins a world

template <int Multiplier> void RunAtMultiplier(benchmark::State& state, int world) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Flimmet<BaseGameExacts::FlimmetAtMultiplier<Multiplier>>(), world, SpinsPerMultiplier,
        static_cast<uint32_t>(1000 + 10 * world + Multiplier));
}

void BM_FlimmetPaybackRealWorldWildTimes1(benchmark::State& state) {
    RunAtMultiplier<1>(state, RealWorld);
}
void BM_FlimmetPaybackRealWorldWildTimes2(benchmark::State& state) {
    RunAtMultiplier<2>(state, RealWorld);
}
void BM_FlimmetPaybackRealWorldWildTimes3(benchmark::State& state) {
    RunAtMultiplier<3>(state, RealWorld);
}
void BM_FlimmetPaybackDreamWorldWildTimes1(benchmark::State& state) {
    RunAtMultiplier<1>(state, DreamWorld);
}
void BM_FlimmetPaybackDreamWorldWildTimes2(benchmark::State& state) {
    RunAtMultiplier<2>(state, DreamWorld);
}
void BM_FlimmetPaybackDreamWorldWildTimes3(benchmark::State& state) {
    RunAtMultiplier<3>(state, DreamWorld);
}
BENCHMARK(BM_FlimmetPaybackRealWorldWildTimes1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FlimmetPaybackRealWorldWildTimes2)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FlimmetPaybackRealWorldWildTimes3)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FlimmetPaybackDreamWorldWildTimes1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FlimmetPaybackDreamWorldWildTimes2)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FlimmetPaybackDreamWorldWildTimes3)->Iterations(1)->Unit(benchmark::kSecond);

// The machine's exact base-game payback in each world: the mean over the three multipliers.
template <int Multiplier> double ExactAt(int world) {
    HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
    options.moneyWorld = world;
    HeadlessMachineDriver driver(options);
    auto* machine = driver.Start<BaseGameExacts::FlimmetAtMultiplier<Multiplier>>();
    if (!driver.Load()) return 0.0;
    return SlotMachineBenchmarks::ExactFigureOf(
        BaseGameExacts::Flimmet<BaseGameExacts::FlimmetAtMultiplier<Multiplier>>(), *machine);
}

void BM_FlimmetExactPaybackMeanOfMultipliers(benchmark::State& state) {
    for (auto _ : state) {
        for (int world : {RealWorld, DreamWorld}) {
            const double x1 = ExactAt<1>(world);
            const double x2 = ExactAt<2>(world);
            const double x3 = ExactAt<3>(world);
            const std::string name = world == RealWorld ? "real" : "dream";
            state.counters[name + "_x1"] = x1;
            state.counters[name + "_x2"] = x2;
            state.counters[name + "_x3"] = x3;
            state.counters[name + "_mean"] = (x1 + x2 + x3) / 3.0;
        }
    }
}
BENCHMARK(BM_FlimmetExactPaybackMeanOfMultipliers)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace FlimmetBench
