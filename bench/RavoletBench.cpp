// VideoSlotRavolet without a window: per money world, the base game's payback of its lines (a run
// a wild helped make paying double; no scatter pays), exact (per-reel distributions over all 64^5
// stop combinations) beside ten million spins through the play command, with the spins per second
// of those spins. Features are off, so every spin is a base-game spin: the scatter pick, the tower
// bonus and the free spins are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

namespace RavoletBench {

void BM_RavoletBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ravolet(), RealWorld);
}
BENCHMARK(BM_RavoletBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RavoletBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ravolet(), DreamWorld);
}
BENCHMARK(BM_RavoletBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace RavoletBench
