// VideoSlotDrovecantRemastered without a window: per money world, the base game's payback of its lines and
// its scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the pizza-order bonus is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

namespace DrovecantRemasteredBench {

void BM_DrovecantRemasteredBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::DrovecantRemastered(), RealWorld);
}
BENCHMARK(BM_DrovecantRemasteredBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DrovecantRemasteredBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::DrovecantRemastered(), DreamWorld);
}
BENCHMARK(BM_DrovecantRemasteredBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace DrovecantRemasteredBench
