// VideoSlotCaldrex without a window: per money world, the base game's payback (line and scatter pays
// of the reels as they stop; features are off, so the free spins and their multiplier are not part of
// the figure), exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"

namespace CaldrexBench {

void BM_CaldrexBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Caldrex(), RealWorld);
}
BENCHMARK(BM_CaldrexBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CaldrexBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Caldrex(), DreamWorld);
}
BENCHMARK(BM_CaldrexBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CaldrexBench
