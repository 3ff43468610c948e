// VideoSlotAbrethinRemastered without a window: per money world, the base game's payback of its lines and
// its scatters (paid anywhere), exact beside ten million spins through the play command, with the spins
// per second of those spins. Every spin draws reel 2's, 3's and 4's wild multipliers (1, 2 or 3, equally
// likely): the exact figure is the tables' figure (per-reel distributions over all 64^5 stop
// combinations) averaged over the 27 equally likely multiplier triples. Features are off, so every spin
// is evaluated at once (no presentation), its lines multiplied as drawn.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

namespace AbrethinRemasteredBench {

void BM_AbrethinRemasteredBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::AbrethinRemastered(), RealWorld);
}
BENCHMARK(BM_AbrethinRemasteredBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AbrethinRemasteredBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::AbrethinRemastered(), DreamWorld);
}
BENCHMARK(BM_AbrethinRemasteredBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace AbrethinRemasteredBench
