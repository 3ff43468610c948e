// VideoSlotBastrel without a window: per money world, the base game's payback of its lines and its
// Scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the gig map, the gigs (where the x2 and x3 wilds live) and the
// crowd count are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

namespace BastrelBench {

void BM_BastrelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Bastrel(), RealWorld);
}
BENCHMARK(BM_BastrelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BastrelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Bastrel(), DreamWorld);
}
BENCHMARK(BM_BastrelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace BastrelBench
