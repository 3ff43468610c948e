// VideoSlotSivvermoor without a window: per money world, the base game's payback of its lines (its
// scatters pay nothing), exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so every
// spin is a base-game spin: neither the gavel multiplier bonus nor the jury-duty bonus is in the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

namespace SivvermoorBench {

void BM_SivvermoorBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Sivvermoor(), RealWorld);
}
BENCHMARK(BM_SivvermoorBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SivvermoorBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Sivvermoor(), DreamWorld);
}
BENCHMARK(BM_SivvermoorBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace SivvermoorBench
