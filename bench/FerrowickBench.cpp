// VideoSlotFerrowick without a window: per money world, the base game's payback (lines and scatters),
// exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the
// play command, with the spins per second of those spins. Features are off, so every spin is a base-game
// spin: the Trash Can and Hot Dog rounds are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

namespace FerrowickBench {

void BM_FerrowickBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ferrowick(), RealWorld);
}
BENCHMARK(BM_FerrowickBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FerrowickBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ferrowick(), DreamWorld);
}
BENCHMARK(BM_FerrowickBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace FerrowickBench
