// VideoSlotHaverelRemastered without a window: per money world, the base game's payback of its lines
// and its scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations)
// beside ten million spins through the play command, with the spins per second of those spins.
// Features are off, so every spin is a base-game spin: the fruit pick is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

namespace HaverelRemasteredBench {

void BM_HaverelRemasteredBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::HaverelRemastered(), RealWorld);
}
BENCHMARK(BM_HaverelRemasteredBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HaverelRemasteredBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::HaverelRemastered(), DreamWorld);
}
BENCHMARK(BM_HaverelRemasteredBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace HaverelRemasteredBench
