// VideoSlotCalloquinRemastered without a window: per money world, the base game's payback of its lines
// and its scatters (paid anywhere), exact beside ten million spins through the play command, with the
// spins per second of those spins. Stop 12 of every reel is drawn again at each spin (a Wild 33 times in
// 100 in the Real World, 66 in the Dream World, else a Ten): the exact figure weighs the tables' figure
// (per-reel distributions over all 64^5 stop combinations) of each of the 32 Wild-or-Ten readings of the
// five reels by its odds. Features are off, so every spin is a base-game spin paid once, without the
// spy run (priced from the spy map in force, its steps no column of a reel can hold).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

namespace CalloquinRemasteredBench {

void BM_CalloquinRemasteredBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::CalloquinRemastered(), RealWorld);
}
BENCHMARK(BM_CalloquinRemasteredBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CalloquinRemasteredBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::CalloquinRemastered(), DreamWorld);
}
BENCHMARK(BM_CalloquinRemasteredBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CalloquinRemasteredBench
