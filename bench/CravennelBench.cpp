// VideoSlotCravennel without a window: per money world, the base game's payback of its 20 lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the Puffer Bonus and the Bubble Spins are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

namespace CravennelBench {

void BM_CravennelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Cravennel(), RealWorld);
}
BENCHMARK(BM_CravennelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CravennelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Cravennel(), DreamWorld);
}
BENCHMARK(BM_CravennelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CravennelBench
