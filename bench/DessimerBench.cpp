// VideoSlotDessimer without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins. Features are off, so every
// spin is a base-game spin: the free spins, the blooming wilds and the scatter spins are not part of
// the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

namespace DessimerBench {

void BM_DessimerBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dessimer(), RealWorld);
}
BENCHMARK(BM_DessimerBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DessimerBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dessimer(), DreamWorld);
}
BENCHMARK(BM_DessimerBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace DessimerBench
