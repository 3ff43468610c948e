// VideoSlotWendrake without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins. Features are off, so every
// spin is a base-game spin: the blackjack, keno and war games are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

namespace WendrakeBench {

void BM_WendrakeBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wendrake(), RealWorld);
}
BENCHMARK(BM_WendrakeBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WendrakeBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wendrake(), DreamWorld);
}
BENCHMARK(BM_WendrakeBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace WendrakeBench
