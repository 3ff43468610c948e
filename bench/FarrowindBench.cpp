// VideoSlotFarrowind without a window: per money world, the base game's payback of its lines and its
// Scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the magma meter (which pays nothing of its own) and the free games
// are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"

namespace FarrowindBench {

void BM_FarrowindBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Farrowind(), RealWorld);
}
BENCHMARK(BM_FarrowindBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FarrowindBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Farrowind(), DreamWorld);
}
BENCHMARK(BM_FarrowindBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace FarrowindBench
