// VideoSlotTharkell without a window: per money world, the base game's payback of its lines and of
// the wilds in view (the scatter), exact (per-reel distributions over all 64^5 stop combinations)
// beside ten million spins through the play command, with the spins per second of those spins.
// Features are off, so every spin is a base-game spin: the free-spin rounds are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

namespace TharkellBench {

void BM_TharkellBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tharkell(), RealWorld);
}
BENCHMARK(BM_TharkellBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TharkellBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tharkell(), DreamWorld);
}
BENCHMARK(BM_TharkellBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TharkellBench
