// VideoSlotHarrowel without a window: per money world, the base game's payback of its lines (with the
// greens' own pays) and scatters, exact (per-reel distributions over all 64^5 stop combinations) beside
// ten million spins through the play command, with the spins per second of those spins. Features are
// off, so every spin is a base-game spin: the green reveal (which pays nothing of its own) and the bonus
// game are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

namespace HarrowelBench {

void BM_HarrowelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Harrowel(), RealWorld);
}
BENCHMARK(BM_HarrowelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HarrowelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Harrowel(), DreamWorld);
}
BENCHMARK(BM_HarrowelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace HarrowelBench
