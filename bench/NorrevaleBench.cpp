// VideoSlotNorrevale without a window: per money world, the base game's payback of its lines (the Wild
// on reel 2 or 4 doubling a run) and its Cars (paid anywhere), exact (per-reel distributions over all
// 64^5 stop combinations) beside ten million spins through the play command, with the spins per second
// of those spins. Features are off, so every spin is a base-game spin: the love-meter bonus game is not
// part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

namespace NorrevaleBench {

void BM_NorrevaleBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Norrevale(), RealWorld);
}
BENCHMARK(BM_NorrevaleBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_NorrevaleBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Norrevale(), DreamWorld);
}
BENCHMARK(BM_NorrevaleBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace NorrevaleBench
