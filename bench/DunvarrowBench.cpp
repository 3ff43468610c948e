// VideoSlotDunvarrow without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the bonus games and the Navy free spins are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

namespace DunvarrowBench {

void BM_DunvarrowBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dunvarrow(), RealWorld);
}
BENCHMARK(BM_DunvarrowBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DunvarrowBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dunvarrow(), DreamWorld);
}
BENCHMARK(BM_DunvarrowBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace DunvarrowBench
