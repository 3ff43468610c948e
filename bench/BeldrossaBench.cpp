// VideoSlotBeldrossa without a window: per money world, the base game's payback of its 20 lines and
// its scatters (paid anywhere, five and more as five), exact (per-reel distributions over all 64^5
// stop combinations) beside ten million spins through the play command, with the spins per second of
// those spins. Features are off, so every spin is a base-game spin: the turkey shoot and the turkey
// hunt (and so the fallen turkeys' multipliers) are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

namespace BeldrossaBench {

void BM_BeldrossaBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Beldrossa(), RealWorld);
}
BENCHMARK(BM_BeldrossaBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BeldrossaBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Beldrossa(), DreamWorld);
}
BENCHMARK(BM_BeldrossaBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace BeldrossaBench
