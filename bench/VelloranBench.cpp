// VideoSlotVelloran without a window: per money world, the base game's payback (the line and scatter
// pays of one spin on three rows and 15 lines; features are off, so the free spins, their carpets and
// lamps are not part of the figure), exact (per-reel distributions over all 64^5 stop combinations)
// beside ten million spins through the play command, with the spins per second of those spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

namespace VelloranBench {

void BM_VelloranBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Velloran(), RealWorld);
}
BENCHMARK(BM_VelloranBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VelloranBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Velloran(), DreamWorld);
}
BENCHMARK(BM_VelloranBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VelloranBench
