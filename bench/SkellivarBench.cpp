// VideoSlotSkellivar without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere at the starting multiplier, 3X), exact (per-reel distributions over all 64^5
// stop combinations, the scatter pays times 3) beside ten million spins through the play command,
// with the spins per second of those spins. Features are off, so every spin is a base-game spin and
// the multiplier stays at its start: neither the pick nor the barn bonus round is part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

namespace SkellivarBench {

void BM_SkellivarBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Skellivar(), RealWorld);
}
BENCHMARK(BM_SkellivarBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SkellivarBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Skellivar(), DreamWorld);
}
BENCHMARK(BM_SkellivarBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace SkellivarBench
