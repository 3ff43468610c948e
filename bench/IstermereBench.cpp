// VideoSlotIstermere without a window: per money world, the base game's line and scatter payback
// (the reels as they stop; features apart), exact (per-reel distributions over all 64^5 stop
// combinations, too many to walk one by one) beside ten million spins through the play command,
// with the spins per second of those spins. Features are off, so every spin is a base-game spin:
// the gathering, the cauldron round and its free spins are not part of the figure.
// With VARNIX_BENCH_SEEDS set in the environment, each world also runs on ten seeds (1..10) of a
// million spins each, one result per seed with its own z.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include <cstdlib>
#include <string>

namespace IstermereBench {

void BM_IstermereBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Istermere(), RealWorld);
}
BENCHMARK(BM_IstermereBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_IstermereBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Istermere(), DreamWorld);
}
BENCHMARK(BM_IstermereBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool IstermereSeededRunsRegistered = [] {
    if (!std::getenv("VARNIX_BENCH_SEEDS")) return false;
    for (int world : {RealWorld, DreamWorld}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const std::string name = std::string("BM_IstermereBaseGamePayback") +
                                     (world == RealWorld ? "RealWorld" : "DreamWorld") +
                                     "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [world, seed](benchmark::State& state) {
                                             SlotMachineBenchmarks::RunMachineBaseGamePayback(
                                                 state, BaseGameExacts::Istermere(), world, 1000000, seed);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

} // namespace IstermereBench
