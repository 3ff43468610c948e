// VideoSlotHemberlin without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the photo bonus is not part of the figure. A carpet the stops roll
// out themselves (the RedCarpet symbol on reel 5, no carpet out) pays the celebrities in its row on
// that spin, so those pays are: the exact figure adds them (VideoSlotHemberlin::ExactBaseGame), and the
// measured spins, features off, keep no carpet from one spin to the next.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

namespace HemberlinBench {

void BM_HemberlinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Hemberlin(), RealWorld);
}
BENCHMARK(BM_HemberlinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HemberlinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Hemberlin(), DreamWorld);
}
BENCHMARK(BM_HemberlinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace HemberlinBench
