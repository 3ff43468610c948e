// VideoSlotStrevan without a window: per money world, the base game's line and scatter payback (the
// reels as they stop; the free spins and their hats apart), exact beside ten million spins through
// the play command, with the spins per second of those spins. Features are off, so every spin is a
// base-game spin.
// Every spin draws each reel's wild kind (plain or 2x, even odds, one draw a reel), so the exact
// figure is the average of the tables' figures over the 32 draws of the five kinds, each read with
// the kinds set on the machine (BaseGameExacts::Strevan); the harness works it out and measures the
// spins as for every machine.
// With VARNIX_BENCH_SEEDS set in the environment, each world also runs on ten seeds (1..10) of a
// million spins each, one result per seed with its own z.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include <cstdlib>

namespace StrevanBench {

void BM_StrevanBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Strevan(), RealWorld);
}
BENCHMARK(BM_StrevanBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_StrevanBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Strevan(), DreamWorld);
}
BENCHMARK(BM_StrevanBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool SeededRunsRegistered = [] {
    if (!std::getenv("VARNIX_BENCH_SEEDS")) return false;
    for (int world : {RealWorld, DreamWorld}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const std::string name = std::string("BM_StrevanBaseGamePayback") +
                                     (world == RealWorld ? "RealWorld" : "DreamWorld") +
                                     "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [world, seed](benchmark::State& state) {
                                             SlotMachineBenchmarks::RunMachineBaseGamePayback(
                                                 state, BaseGameExacts::Strevan(), world, 1000000, seed);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

} // namespace StrevanBench
