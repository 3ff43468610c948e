// VideoSlotKelvarro without a window: per money world, the base game's payback (the line and scatter
// pays of one spin on three rows and 20 lines; features are off, so the midnight countdown, the free
// spins and the star pick are not part of the figure), exact (per-reel distributions over all 64^5
// stop combinations) beside ten million spins through the play command, with the spins per second.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

namespace KelvarroBench {

void BM_KelvarroBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kelvarro(), RealWorld);
}
BENCHMARK(BM_KelvarroBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_KelvarroBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kelvarro(), DreamWorld);
}
BENCHMARK(BM_KelvarroBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace KelvarroBench
