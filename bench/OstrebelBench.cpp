// VideoSlotOstrebel without a window: per money world, the base game's payback of its lines and its two
// Scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the house search and the weapon hunt are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

namespace OstrebelBench {

void BM_OstrebelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ostrebel(), RealWorld);
}
BENCHMARK(BM_OstrebelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OstrebelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ostrebel(), DreamWorld);
}
BENCHMARK(BM_OstrebelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace OstrebelBench
