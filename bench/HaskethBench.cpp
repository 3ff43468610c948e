// VideoSlotHasketh without a window: per money world, the base game's line and scatter payback (the
// reels as they stop), exact (per-reel distributions over all 64^5 stop combinations, too many to walk
// one by one) beside ten million spins through the play command, with the spins per second of those
// spins. A wild in view on reel 2 or 4 turns that whole reel wild for the spin's lines, fixed by the
// stops alone: the figure reads such a reel's column as wild (VideoSlotHasketh::FullReelWildColumn),
// and the measured spins (features off, so no wild drops) pay it at once. The scatter respins, whose
// stops are drawn after the spin's, are not part of the figure.
// With VARNIX_BENCH_SEEDS set in the environment, each world also runs on ten seeds (1..10) of a
// million spins each, one result per seed with its own z.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include <cstdlib>
#include <string>

namespace HaskethBench {

void BM_HaskethBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Hasketh(), RealWorld);
}
BENCHMARK(BM_HaskethBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HaskethBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Hasketh(), DreamWorld);
}
BENCHMARK(BM_HaskethBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool HaskethSeededRunsRegistered = [] {
    if (!std::getenv("VARNIX_BENCH_SEEDS")) return false;
    for (int world : {RealWorld, DreamWorld}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const std::string name = std::string("BM_HaskethBaseGamePayback") +
                                     (world == RealWorld ? "RealWorld" : "DreamWorld") +
                                     "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [world, seed](benchmark::State& state) {
                                             SlotMachineBenchmarks::RunMachineBaseGamePayback(
                                                 state, BaseGameExacts::Hasketh(), world, 1000000, seed);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

} // namespace HaskethBench
