// VideoSlotWistrove without a window: per money world, the base game's line and scatter payback
// (the reels as they stop; features apart), exact (per-reel distributions over all 64^5 stop
// combinations, too many to walk one by one) beside ten million spins through the play command,
// with the spins per second of those spins. Features are off, so every spin is a base-game spin:
// the free spins (their tripled pays and added spins) are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

namespace WistroveBench {

void BM_WistroveBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wistrove(), RealWorld);
}
BENCHMARK(BM_WistroveBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WistroveBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wistrove(), DreamWorld);
}
BENCHMARK(BM_WistroveBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace WistroveBench
