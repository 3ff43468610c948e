// VideoSlotPomeret without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the two bonus games are not part of the figure. The InGameTrigger in
// view on reel 5 is fixed by the stops alone, so its wild reel is: the exact figure reads that reel's
// column as the wild (VideoSlotPomeret::WildReelColumn), and the measured spins turn it at once.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

namespace PomeretBench {

void BM_PomeretBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pomeret(), RealWorld);
}
BENCHMARK(BM_PomeretBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PomeretBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pomeret(), DreamWorld);
}
BENCHMARK(BM_PomeretBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PomeretBench
