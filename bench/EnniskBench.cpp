// VideoSlotEnnisk without a window: per money world, the base game's line and scatter payback of its
// strips, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins. Features are off, so every
// spin is a base-game spin: the multiplier fish and the fishing bonus are not part of the figure.
// The insta-spin's count-up is silent: the counter sounds are not opened anew for each winning spin.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

namespace EnniskBench {

void BM_EnniskBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ennisk(), RealWorld);
}
BENCHMARK(BM_EnniskBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_EnniskBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ennisk(), DreamWorld);
}
BENCHMARK(BM_EnniskBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace EnniskBench
