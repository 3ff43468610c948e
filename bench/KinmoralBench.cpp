// VideoSlotKinmoral without a window: per money world, the base game's payback of its lines and
// scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins. Features are off, so every
// spin is a base-game spin: the tiger shoot and the hunt are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

namespace KinmoralBench {

void BM_KinmoralBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kinmoral(), RealWorld);
}
BENCHMARK(BM_KinmoralBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_KinmoralBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kinmoral(), DreamWorld);
}
BENCHMARK(BM_KinmoralBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace KinmoralBench
