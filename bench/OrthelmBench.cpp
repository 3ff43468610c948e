// VideoSlotOrthelm without a window: per money world, the base game's line payback of its strips,
// exact (per-reel distributions over all 64^5 stop combinations; that many are too many to walk one
// by one) beside ten million spins through the play command, with the spins per second of those
// spins. Features are off, so every spin is a base-game spin: the wild trigger counts as a wild on
// its line, but the wild-reel feature and the bonus game are not part of the figure. The machine
// has no scatter pays.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include <vector>

namespace OrthelmBench {

void BM_OrthelmBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Orthelm(), RealWorld);
}
BENCHMARK(BM_OrthelmBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OrthelmBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Orthelm(), DreamWorld);
}
BENCHMARK(BM_OrthelmBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace OrthelmBench
