// VideoSlotPloderin without a window: per money world, the base game's line and scatter payback of
// its strips, exact (per-reel distributions over all 64^5 stop combinations; that many are too many
// to walk one by one) beside ten million spins through the play command, with the spins per second
// of those spins. Features are off, so every spin is a base-game spin: the garage sale and the pawn
// shop are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

namespace PloderinBench {

void BM_PloderinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ploderin(), RealWorld);
}
BENCHMARK(BM_PloderinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PloderinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Ploderin(), DreamWorld);
}
BENCHMARK(BM_PloderinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PloderinBench
