// VideoSlotSolvaine without a window: per money world, the base game's payback (the lines and the
// scatters of one spin as the reels stop; features are off, so the free spins and their re-spin picks
// are not part of the figure), exact (per-reel distributions over all 64^5 stop combinations) beside
// ten million spins through the play command, with the spins per second of those spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

namespace SolvaineBench {

void BM_SolvaineBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Solvaine(), RealWorld);
}
BENCHMARK(BM_SolvaineBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SolvaineBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Solvaine(), DreamWorld);
}
BENCHMARK(BM_SolvaineBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace SolvaineBench
