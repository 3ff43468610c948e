// VideoSlotVadavudo without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the wall-breaking bonus is not part of the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

namespace VadavudoBench {

namespace T = VideoSlotVadavudoTables;

void BM_VadavudoBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotVadavudo>(state, T::LineCount, 10000000, nullptr,
                                                                        RealWorld);
}
BENCHMARK(BM_VadavudoBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VadavudoBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotVadavudo>(state, T::LineCount, 10000000, nullptr,
                                                                        DreamWorld);
}
BENCHMARK(BM_VadavudoBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VadavudoBench
