// VideoSlotHemberlin without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the photo bonus and the red carpet's celebrities are not part of
// the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

namespace HemberlinBench {

namespace T = VideoSlotHemberlinTables;

void BM_HemberlinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotHemberlin>(state, T::LineCount, 10000000, nullptr,
                                                                         RealWorld);
}
BENCHMARK(BM_HemberlinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HemberlinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotHemberlin>(state, T::LineCount, 10000000, nullptr,
                                                                         DreamWorld);
}
BENCHMARK(BM_HemberlinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace HemberlinBench
