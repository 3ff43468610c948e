// VideoSlotWimbrel without a window: per money world, the base game's line payback (the machine pays
// no scatters), exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the pill and virus pick and the wild-virus free spins are not part
// of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

namespace WimbrelBench {

void BM_WimbrelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wimbrel(), RealWorld);
}
BENCHMARK(BM_WimbrelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WimbrelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wimbrel(), DreamWorld);
}
BENCHMARK(BM_WimbrelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace WimbrelBench
