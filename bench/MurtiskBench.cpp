// VideoSlotMurtisk without a window: per money world, the base game's line and scatter payback of
// its strips, exact (per-reel distributions over all 64^5 stop combinations; that many are too many
// to walk one by one) beside ten million spins through the play command, with the spins per second
// of those spins. Features are off, so every spin is a base-game spin (Speed Pour and Foo Foo are
// not part of the figure).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

namespace MurtiskBench {

void BM_MurtiskBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Murtisk(), RealWorld);
}
BENCHMARK(BM_MurtiskBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MurtiskBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Murtisk(), DreamWorld);
}
BENCHMARK(BM_MurtiskBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace MurtiskBench
