// VideoSlotBrenlock without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the drilling bonus is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

namespace BrenlockBench {

void BM_BrenlockBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brenlock(), RealWorld);
}
BENCHMARK(BM_BrenlockBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BrenlockBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brenlock(), DreamWorld);
}
BENCHMARK(BM_BrenlockBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace BrenlockBench
