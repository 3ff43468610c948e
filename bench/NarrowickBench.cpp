// VideoSlotNarrowick without a window: per money world, the base game's payback of its lines (the
// machine has no scatter pays), exact (per-reel distributions over all 64^5 stop combinations) beside
// ten million spins through the play command, with the spins per second of those spins. Features are
// off, so every spin is a base-game spin: free spins, the Elf Party and the toy factory are not part
// of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

namespace NarrowickBench {

void BM_NarrowickBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Narrowick(), RealWorld);
}
BENCHMARK(BM_NarrowickBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_NarrowickBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Narrowick(), DreamWorld);
}
BENCHMARK(BM_NarrowickBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace NarrowickBench
