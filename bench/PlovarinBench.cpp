// VideoSlotPlovarin without a window: per money world, the base game's payback of its lines (the
// Wild2X doubling the lines it sits in, as the stops show it) and its Scatters (paid anywhere), exact
// (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the play
// command, with the spins per second of those spins. Features are off, so every spin is a base-game
// spin: the spot-the-difference bonus is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

namespace PlovarinBench {

void BM_PlovarinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Plovarin(), RealWorld);
}
BENCHMARK(BM_PlovarinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PlovarinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Plovarin(), DreamWorld);
}
BENCHMARK(BM_PlovarinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PlovarinBench
