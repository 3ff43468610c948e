// VideoSlotPestrova without a window: per money world, the base game's payback of its 25 lines (no
// scatter pays), exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the bowling bonus is not part of the figure (its trigger line's
// own Strike or Spare pay is).
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

namespace PestrovaBench {

namespace T = VideoSlotPestrovaTables;

void BM_PestrovaBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotPestrova>(state, T::LineCount, 10000000, nullptr,
                                                                        RealWorld);
}
BENCHMARK(BM_PestrovaBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PestrovaBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotPestrova>(state, T::LineCount, 10000000, nullptr,
                                                                        DreamWorld);
}
BENCHMARK(BM_PestrovaBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PestrovaBench
