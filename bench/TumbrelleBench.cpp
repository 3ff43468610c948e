// VideoSlotTumbrelle without a window: per money world, the base game's line and scatter payback, exact
// (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the play
// command, with the spins per second of those spins. Features are off, so every spin is a base-game
// spin: the fireball pick and its free spins are not part of the figure. A devil on reel 1, 3 or 5 is
// fixed by the stops alone, so its 2X wild reel is: the exact figure reads such a reel's column as the
// 2X wild (VideoSlotTumbrelle::TwoXReelColumn), and the measured spins turn those reels at once.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

namespace TumbrelleBench {

void BM_TumbrelleBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tumbrelle(), RealWorld);
}
BENCHMARK(BM_TumbrelleBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TumbrelleBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tumbrelle(), DreamWorld);
}
BENCHMARK(BM_TumbrelleBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TumbrelleBench
