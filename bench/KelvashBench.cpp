// VideoSlotKelvash without a window: per money world, the base game's line and scatter payback
// (the reels as they stop; features apart), exact (per-reel distributions over all 64^5 stop
// combinations, too many to walk one by one) beside ten million spins through the play command,
// with the spins per second of those spins. Features are off, so every spin is a base-game spin:
// the free spins (their tripled lines and added spins) are not part of the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"

namespace {

namespace T = VideoSlotKelvashTables;

void BM_KelvashBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotKelvash>(state, T::LineCount, 10000000, nullptr,
                                                                       RealWorld);
}
BENCHMARK(BM_KelvashBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_KelvashBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotKelvash>(state, T::LineCount, 10000000, nullptr,
                                                                       DreamWorld);
}
BENCHMARK(BM_KelvashBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
