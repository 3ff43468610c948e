// VideoSlotCravennel without a window: per money world, the base game's payback of its 20 lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the Puffer Bonus and the Bubble Spins are not part of the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

namespace CravennelBench {

namespace T = VideoSlotCravennelTables;

void BM_CravennelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotCravennel>(state, T::LineCount, 10000000, nullptr,
                                                                         RealWorld);
}
BENCHMARK(BM_CravennelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CravennelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotCravennel>(state, T::LineCount, 10000000, nullptr,
                                                                         DreamWorld);
}
BENCHMARK(BM_CravennelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CravennelBench
