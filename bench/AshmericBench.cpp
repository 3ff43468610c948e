// VideoSlotAshmeric without a window: per money world, the base game's line and scatter payback,
// exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins through
// the play command, with the spins per second of those spins. Features are off, so every spin is a
// base-game spin: the free spins, the walking wilds and the acorn equation bonus are not part of the
// figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

namespace AshmericBench {

void BM_AshmericBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ashmeric(), RealWorld);
}
BENCHMARK(BM_AshmericBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AshmericBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ashmeric(), DreamWorld);
}
BENCHMARK(BM_AshmericBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace AshmericBench
