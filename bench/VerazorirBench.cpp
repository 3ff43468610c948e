// VideoSlotVerazorir without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the trucking bonus is not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

namespace VerazorirBench {

void BM_VerazorirBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Verazorir(), RealWorld);
}
BENCHMARK(BM_VerazorirBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_VerazorirBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Verazorir(), DreamWorld);
}
BENCHMARK(BM_VerazorirBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VerazorirBench
