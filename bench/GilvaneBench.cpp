// VideoSlotGilvane without a window: per money world, the base game's line payback (the reels as they
// stop; the machine pays no scatter, and features are off so the free spins and their hearts are not
// part of the figure), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

namespace GilvaneBench {

void BM_GilvaneBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gilvane(), RealWorld);
}
BENCHMARK(BM_GilvaneBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GilvaneBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gilvane(), DreamWorld);
}
BENCHMARK(BM_GilvaneBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace GilvaneBench
