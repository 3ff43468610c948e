// VideoSlotCambrisk without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the purse bonus is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

namespace CambriskBench {

void BM_CambriskBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Cambrisk(), RealWorld);
}
BENCHMARK(BM_CambriskBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CambriskBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Cambrisk(), DreamWorld);
}
BENCHMARK(BM_CambriskBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CambriskBench
