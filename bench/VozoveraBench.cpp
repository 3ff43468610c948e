// VideoSlotVozovera without a window: per money world, the base game's line and scatter payback,
// exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the
// play command, with the spins per second of those spins. Features are off, so every spin is a
// base-game spin: the choice pop-up, the free spins with their group of pumpkins and the pumpkin patch
// are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

namespace VozoveraBench {

void BM_VozoveraBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vozovera(), RealWorld);
}
BENCHMARK(BM_VozoveraBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VozoveraBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vozovera(), DreamWorld);
}
BENCHMARK(BM_VozoveraBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VozoveraBench
