// VideoSlotKelfisk without a window: per money world, the base game's payback of its lines and its
// Laptops (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are
// off, so every spin is a base-game spin: the outfit bonus is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

namespace KelfiskBench {

void BM_KelfiskBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kelfisk(), RealWorld);
}
BENCHMARK(BM_KelfiskBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_KelfiskBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kelfisk(), DreamWorld);
}
BENCHMARK(BM_KelfiskBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace KelfiskBench
