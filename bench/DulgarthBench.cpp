// VideoSlotDulgarth without a window: per money world, the base game's line and scatter payback of
// its strips, exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the quiz is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

namespace DulgarthBench {

void BM_DulgarthBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dulgarth(), RealWorld);
}
BENCHMARK(BM_DulgarthBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DulgarthBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dulgarth(), DreamWorld);
}
BENCHMARK(BM_DulgarthBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace DulgarthBench
