// VideoSlotTrevilion without a window: per money world, the base game's payback of its 25 lines and
// its scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the bonuses are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"
#include "platform/Clock.h"

namespace TrevilionBench {

void BM_TrevilionBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Trevilion(), RealWorld);
}
BENCHMARK(BM_TrevilionBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TrevilionBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Trevilion(), DreamWorld);
}
BENCHMARK(BM_TrevilionBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TrevilionBench
