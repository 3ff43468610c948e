// VideoSlotCaldrex2 without a window: per money world, the base game's payback (the line and scatter
// pays of one spin on four rows and 40 lines; features are off, so the free spins and their awards are
// not part of the figure), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

namespace Caldrex2Bench {

void BM_Caldrex2BaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Caldrex2(), RealWorld);
}
BENCHMARK(BM_Caldrex2BaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_Caldrex2BaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Caldrex2(), DreamWorld);
}
BENCHMARK(BM_Caldrex2BaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace Caldrex2Bench
