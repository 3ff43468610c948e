// VideoSlotDessimer without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins. Features are off, so every
// spin is a base-game spin: the free spins, the blooming wilds and the scatter spins are not part of
// the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

namespace DessimerBench {

namespace T = VideoSlotDessimerTables;

void BM_DessimerBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotDessimer>(state, T::LineCount, 10000000, nullptr,
                                                                        RealWorld);
}
BENCHMARK(BM_DessimerBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DessimerBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotDessimer>(state, T::LineCount, 10000000, nullptr,
                                                                        DreamWorld);
}
BENCHMARK(BM_DessimerBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace DessimerBench
