// VideoSlotSivvermoor without a window: per money world, the base game's payback of its lines (its
// scatters pay nothing), exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so every
// spin is a base-game spin: neither the gavel multiplier bonus nor the jury-duty bonus is in the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

namespace SivvermoorBench {

namespace T = VideoSlotSivvermoorTables;

void BM_SivvermoorBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotSivvermoor>(state, T::LineCount, 10000000, nullptr,
                                                                        RealWorld);
}
BENCHMARK(BM_SivvermoorBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SivvermoorBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotSivvermoor>(state, T::LineCount, 10000000, nullptr,
                                                                        DreamWorld);
}
BENCHMARK(BM_SivvermoorBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace SivvermoorBench
