// VideoSlotVessmark without a window: per money world, the base game's line and scatter payback of
// its base-game strips, exact (per-reel distributions over all 64^5 stop combinations; that many
// are too many to walk one by one) beside ten million spins through the play command, with the
// spins per second of those spins. Features are off, so every spin is a base-game spin: the free
// spins (their strips and the multiplier) are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

namespace VessmarkBench {

void BM_VessmarkBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vessmark(), RealWorld);
}
BENCHMARK(BM_VessmarkBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VessmarkBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vessmark(), DreamWorld);
}
BENCHMARK(BM_VessmarkBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VessmarkBench
