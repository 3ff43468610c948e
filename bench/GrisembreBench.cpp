// VideoSlotGrisembre without a window: per money world, the base game's payback of its lines (read
// left to right) and its scatters (paid anywhere), exact (per-reel distributions over all 128^5 stop
// combinations) beside ten million spins through the play command, with the spins per second of those
// spins. Features are off, so every spin is a base-game spin: the symbol spin's free spins and the
// mirror feature's second evaluation are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

namespace GrisembreBench {

void BM_GrisembreBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Grisembre(), RealWorld);
}
BENCHMARK(BM_GrisembreBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GrisembreBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Grisembre(), DreamWorld);
}
BENCHMARK(BM_GrisembreBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace GrisembreBench
