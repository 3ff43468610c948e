// VideoSlotQuarrowen without a window: per money world, the base game's line and scatter payback
// of its main strips, exact (per-reel distributions over all 64^5 stop combinations; that many are
// too many to walk one by one) beside ten million spins through the play command, with the spins
// per second of those spins. Features are off, so every spin is a base-game spin (the free spins'
// light multipliers and the boat bonus are not part of the figure).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

namespace QuarrowenBench {

void BM_QuarrowenBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quarrowen(), RealWorld);
}
BENCHMARK(BM_QuarrowenBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuarrowenBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quarrowen(), DreamWorld);
}
BENCHMARK(BM_QuarrowenBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace QuarrowenBench
