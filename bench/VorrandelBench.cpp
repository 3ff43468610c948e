// VideoSlotVorrandel without a window: per money world, the base game's line payback, exact (per-reel
// distributions over all 64^5 stop combinations) beside ten million spins through the play command, with
// the spins per second of those spins. Features are off, so every spin is a base-game spin: the free
// spins and the Hyper bonus are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

namespace VorrandelBench {

void BM_VorrandelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vorrandel(), RealWorld);
}
BENCHMARK(BM_VorrandelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VorrandelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vorrandel(), DreamWorld);
}
BENCHMARK(BM_VorrandelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VorrandelBench
