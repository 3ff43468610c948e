// VideoSlotPoltravey without a window: per money world, the base game's payback of its 40 lines and
// its scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations, too
// many to walk one by one) beside ten million spins through the play command, with the spins per
// second of those spins. Features are off, so every spin is a base-game spin as it lands: the free
// spins are not part of the figure. A wild in rows 1..3 is fixed by the stops alone, so its diamond
// drop is: the exact figure reads such a reel's column as the drop turns it
// (VideoSlotPoltravey::DiamondDropColumn), and the measured spins turn those cells at once.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"

namespace PoltraveyBench {

void BM_PoltraveyBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Poltravey(), RealWorld);
}
BENCHMARK(BM_PoltraveyBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PoltraveyBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Poltravey(), DreamWorld);
}
BENCHMARK(BM_PoltraveyBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PoltraveyBench
