// VideoSlotTorvik without a window: per money world, the base game's line and scatter payback of its
// strips, exact (per-reel distributions over all 64^5 stop combinations; that many are too many to
// walk one by one) beside ten million spins through the play command, with the spins per second of
// those spins. Features are off, so every spin is a base-game spin: the quiz and its free spins are
// not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

namespace TorvikBench {

void BM_TorvikBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Torvik(), RealWorld);
}
BENCHMARK(BM_TorvikBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TorvikBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Torvik(), DreamWorld);
}
BENCHMARK(BM_TorvikBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TorvikBench
