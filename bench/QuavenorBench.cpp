// VideoSlotQuavenor without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins. Features are off, so every spin
// is a base-game spin: the bonus round and the in-game bonus are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

namespace QuavenorBench {

void BM_QuavenorBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quavenor(), RealWorld);
}
BENCHMARK(BM_QuavenorBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuavenorBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quavenor(), DreamWorld);
}
BENCHMARK(BM_QuavenorBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace QuavenorBench
