// VideoSlotCrostell without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the storybook bonus and its free spins are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Crostell/VideoSlotCrostell.h"

namespace CrostellBench {

void BM_CrostellBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Crostell(), RealWorld);
}
BENCHMARK(BM_CrostellBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CrostellBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Crostell(), DreamWorld);
}
BENCHMARK(BM_CrostellBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CrostellBench
