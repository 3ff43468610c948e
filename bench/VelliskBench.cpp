// VideoSlotVellisk without a window: per money world, the base game's line payback (the machine pays
// no scatters), exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the auctioneer and seller bonuses and the click-a-scatter award are
// not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

namespace VelliskBench {

void BM_VelliskBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vellisk(), RealWorld);
}
BENCHMARK(BM_VelliskBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VelliskBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vellisk(), DreamWorld);
}
BENCHMARK(BM_VelliskBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VelliskBench
