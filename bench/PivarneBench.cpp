// VideoSlotPivarne without a window: per money world, the base game's line payback (the machine pays
// no scatters), exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the scatter pick and the note memory game's free spins are not part
// of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

namespace PivarneBench {

void BM_PivarneBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pivarne(), RealWorld);
}
BENCHMARK(BM_PivarneBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PivarneBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pivarne(), DreamWorld);
}
BENCHMARK(BM_PivarneBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PivarneBench
