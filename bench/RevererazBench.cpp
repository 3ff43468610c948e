// VideoSlotRevereraz without a window: per money world, the base game's line and scatter payback, exact
// (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the play
// command, with the spins per second of those spins. Features are off, so every spin is a base-game
// spin: the free spins with their ghosts and the haunted-house bonus are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

namespace RevererazBench {

void BM_RevererazBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Revereraz(), RealWorld);
}
BENCHMARK(BM_RevererazBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RevererazBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Revereraz(), DreamWorld);
}
BENCHMARK(BM_RevererazBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace RevererazBench
