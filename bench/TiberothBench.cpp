// VideoSlotTiberoth without a window: per money world, the base game's line and scatter payback
// (the reels as they stop; features apart), exact (per-reel distributions over all 64^5 stop
// combinations, too many to walk one by one) beside ten million spins through the play command,
// with the spins per second of those spins. Features are off, so every spin is a base-game spin:
// the snowball fight and the on-reels special are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

namespace TiberothBench {

void BM_TiberothBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tiberoth(), RealWorld);
}
BENCHMARK(BM_TiberothBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TiberothBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tiberoth(), DreamWorld);
}
BENCHMARK(BM_TiberothBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TiberothBench
