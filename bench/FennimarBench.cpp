// VideoSlotFennimar without a window: per money world, the base game's payback of its 40 lines and
// its scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside
// ten million spins through the play command, with the spins per second of those spins. Features are
// off, so every spin is a base-game spin: the free spins and their scoops are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

namespace FennimarBench {

void BM_FennimarBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Fennimar(), RealWorld);
}
BENCHMARK(BM_FennimarBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FennimarBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Fennimar(), DreamWorld);
}
BENCHMARK(BM_FennimarBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace FennimarBench
