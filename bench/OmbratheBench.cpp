// VideoSlotOmbrathe without a window: per money world, the base game's line payback (the reels as
// they stop; the scatter pick and the train game apart, scatters never paying as such), exact
// (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the play
// command, with the spins per second of those spins. Features are off, so every spin is a base-game
// spin. With VARNIX_BENCH_SEEDS set, each world also runs on ten seeds of a million spins each.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include <cstdlib>

namespace OmbratheBench {

void BM_OmbratheBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ombrathe(), RealWorld);
}
BENCHMARK(BM_OmbratheBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OmbratheBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ombrathe(), DreamWorld);
}
BENCHMARK(BM_OmbratheBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool OmbratheSeededRunsRegistered = [] {
    if (!std::getenv("VARNIX_BENCH_SEEDS")) return false;
    for (int world : {RealWorld, DreamWorld}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const std::string name = std::string("BM_OmbratheBaseGamePayback") +
                                     (world == RealWorld ? "RealWorld" : "DreamWorld") +
                                     "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [world, seed](benchmark::State& state) {
                                             SlotMachineBenchmarks::RunMachineBaseGamePayback(
                                                 state, BaseGameExacts::Ombrathe(), world, 1000000, seed);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

} // namespace OmbratheBench
