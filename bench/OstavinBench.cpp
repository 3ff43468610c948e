// VideoSlotOstavin without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the coffin pick and the bite bonus are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

namespace OstavinBench {

void BM_OstavinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ostavin(), RealWorld);
}
BENCHMARK(BM_OstavinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OstavinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ostavin(), DreamWorld);
}
BENCHMARK(BM_OstavinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace OstavinBench
