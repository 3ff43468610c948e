// VideoSlotSallowin without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations; that many are too many
// to walk one by one) beside ten million spins through the play command, with the spins per second
// of those spins. Features are off, so every spin is a base-game spin: the city tour and the
// publicity award are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

namespace SallowinBench {

void BM_SallowinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Sallowin(), RealWorld);
}
BENCHMARK(BM_SallowinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SallowinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Sallowin(), DreamWorld);
}
BENCHMARK(BM_SallowinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace SallowinBench
