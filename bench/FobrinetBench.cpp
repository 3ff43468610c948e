// VideoSlotFobrinet without a window: per money world, the base game's line payback (the reels as
// they stop; the scatter pays only through its bonus, and features are off), exact (per-reel
// distributions over all 64^5 stop combinations, too many to walk one by one) beside ten million
// spins through the play command, with the spins per second of those spins. Every spin is a base-game
// spin: the free spins with their wild reels and the scatter bonus are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

namespace FobrinetBench {

void BM_FobrinetBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Fobrinet(), RealWorld);
}
BENCHMARK(BM_FobrinetBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FobrinetBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Fobrinet(), DreamWorld);
}
BENCHMARK(BM_FobrinetBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace FobrinetBench
