// VideoSlotBrimmock without a window: per money world, the base game's payback (the lines, with the
// doubling wild, and the scatters of one spin as the reels stop; features are off, so the free game
// and its shield picks are not part of the figure), exact (per-reel distributions over all 64^5 stop
// combinations) beside ten million spins through the play command, with the spins per second of
// those spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

namespace BrimmockBench {

void BM_BrimmockBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brimmock(), RealWorld);
}
BENCHMARK(BM_BrimmockBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BrimmockBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brimmock(), DreamWorld);
}
BENCHMARK(BM_BrimmockBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace BrimmockBench
