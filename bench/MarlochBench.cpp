// VideoSlotMarloch without a window: per money world, the base game's line and scatter payback, exact
// (per-reel distributions over all 64^5 stop combinations) beside ten million spins through the play
// command, with the spins per second of those spins. Features are off, so every spin is a base-game
// spin: the net-casting bonus is not part of the figure. A lobster on reel 2 or 4 is fixed by the stops
// alone, so its full-reel wild is, but for the stops that also open the bonus game, which come first
// and pay their lines without it: the exact figure reads a lobster's reel as the wild on every other
// combination (VideoSlotMarloch::ExactBaseGame), and the measured spins turn those reels wild at once.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

namespace MarlochBench {

void BM_MarlochBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Marloch(), RealWorld);
}
BENCHMARK(BM_MarlochBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MarlochBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Marloch(), DreamWorld);
}
BENCHMARK(BM_MarlochBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace MarlochBench
