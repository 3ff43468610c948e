// VideoSlotZephrin without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are
// off, so every spin is a base-game spin: the telescope bonus is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

namespace ZephrinBench {

void BM_ZephrinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Zephrin(), RealWorld);
}
BENCHMARK(BM_ZephrinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ZephrinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Zephrin(), DreamWorld);
}
BENCHMARK(BM_ZephrinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace ZephrinBench
