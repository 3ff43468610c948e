// VideoSlotCrandle without a window: the base game's line and scatter payback of each money world's
// strips, exact (per-reel distributions; 128^5 stop combinations are too many to walk) beside ten
// million spins through the play command, with the spins per second of those spins. Features are
// off, so no spin is evaluated both ways.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Crandle/VideoSlotCrandle.h"

namespace CrandleBench {

void BM_CrandleBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Crandle<BaseGameExacts::CrandleBaseGame<RealWorld>>(), RealWorld);
}
BENCHMARK(BM_CrandleBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CrandleBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Crandle<BaseGameExacts::CrandleBaseGame<DreamWorld>>(), RealWorld);
}
BENCHMARK(BM_CrandleBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CrandleBench
