// VideoSlotPantoric without a window: per money world, the base game's line and scatter payback, exact
// (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the play
// command, with the spins per second of those spins. Features are off, so every spin is a base-game
// spin: the free spins are not part of the figure. The special wild on reels 1 and 5 at once is fixed
// by the stops alone, so its full-reel wild is: the exact figure reads those reels' columns marked
// (VideoSlotPantoric::FullReelWildColumn) and a line turns both ends wild when both carry the mark, and
// the measured spins turn those reels wild at once.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

namespace PantoricBench {

void BM_PantoricBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pantoric(), RealWorld);
}
BENCHMARK(BM_PantoricBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PantoricBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pantoric(), DreamWorld);
}
BENCHMARK(BM_PantoricBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PantoricBench
