// VideoSlotHesterwick without a window: per money world, the base game's payback of its lines (with
// the any-bar pays) and scatters, exact (per-reel distributions over all 64^5 stop combinations)
// beside ten million spins through the play command, with the spins per second of those spins.
// Features are off, so every spin is a base-game spin: the lucky-number matches and the bingo bonus
// game are not part of the figure. The card's lucky numbers are confirmed as soon as it is dealt, as
// the player's Play on the picker does, so the spins are not held up by the picker.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

namespace HesterwickBench {

void BM_HesterwickBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Hesterwick(), RealWorld);
}
BENCHMARK(BM_HesterwickBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HesterwickBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Hesterwick(), DreamWorld);
}
BENCHMARK(BM_HesterwickBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace HesterwickBench
