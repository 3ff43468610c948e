// VideoSlotGravenor without a window: per money world, the base game's line and scatter payback of
// its strips, exact (per-reel distributions over all 64^5 stop combinations; that many are too many
// to walk one by one) beside ten million spins through the play command, with the spins per second
// of those spins. Features are off, so every spin is a base-game spin: the balloon-pop bonus is not
// part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

namespace GravenorBench {

void BM_GravenorBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gravenor(), RealWorld);
}
BENCHMARK(BM_GravenorBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GravenorBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gravenor(), DreamWorld);
}
BENCHMARK(BM_GravenorBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace GravenorBench
