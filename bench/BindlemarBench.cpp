// VideoSlotBindlemar without a window: per money world, the base game's payback of its 20 lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin paid once: the wild walk (priced from the reel-5 marks each spin
// draws as it starts, fifteen steps no column of a reel can hold) is not part of the figure. The machine's
// hand pay at 50,000 credits holds even in the developer's insta-spin, so the measured machine leaves
// it out (the benchmark plays on a billion credits).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

namespace BindlemarBench {

void BM_BindlemarBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Bindlemar(), RealWorld);
}
BENCHMARK(BM_BindlemarBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BindlemarBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Bindlemar(), DreamWorld);
}
BENCHMARK(BM_BindlemarBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace BindlemarBench
