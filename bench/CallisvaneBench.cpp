// VideoSlotCallisvane without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations; that many are too many
// to walk one by one) beside ten million spins through the play command, with the spins per second
// of those spins. Features are off, so every spin is a base-game spin: the bonus games and the
// heart feature are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

namespace CallisvaneBench {

void BM_CallisvaneBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Callisvane(), RealWorld);
}
BENCHMARK(BM_CallisvaneBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CallisvaneBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Callisvane(), DreamWorld);
}
BENCHMARK(BM_CallisvaneBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CallisvaneBench
