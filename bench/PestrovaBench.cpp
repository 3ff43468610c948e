// VideoSlotPestrova without a window: per money world, the base game's payback of its 25 lines (no
// scatter pays), exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the bowling bonus is not part of the figure (its trigger line's
// own Strike or Spare pay is).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

namespace PestrovaBench {

void BM_PestrovaBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pestrova(), RealWorld);
}
BENCHMARK(BM_PestrovaBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PestrovaBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pestrova(), DreamWorld);
}
BENCHMARK(BM_PestrovaBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PestrovaBench
