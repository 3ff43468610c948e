// VideoSlotWrenmoor without a window: per money world, the base game's line and scatter payback (the
// reels as they stop; features apart) beside ten million spins through the play command, with the spins
// per second of those spins. Features are off, so every spin is a base-game spin: the free spins and
// the sign bonus are not part of the figure. "2X" on reel 5 doubles the whole spin, so the exact figure
// is the tables' walk with reel 5's stops split in two: the stops that show "2X" count twice.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include <vector>

namespace WrenmoorBench {

void BM_WrenmoorBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wrenmoor(), RealWorld);
}
BENCHMARK(BM_WrenmoorBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WrenmoorBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Wrenmoor(), DreamWorld);
}
BENCHMARK(BM_WrenmoorBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace WrenmoorBench
