// VideoSlotAmbroseth without a window: per money world, the base game's payback (line and scatter pays
// of the reels as they stop; features are off, so the turkey bonus and its free spins are not part of
// the figure), exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

namespace AmbrosethBench {

void BM_AmbrosethBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ambroseth(), RealWorld);
}
BENCHMARK(BM_AmbrosethBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AmbrosethBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ambroseth(), DreamWorld);
}
BENCHMARK(BM_AmbrosethBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace AmbrosethBench
