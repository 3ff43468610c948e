// VideoSlotQuillon without a window: per money world, the base game's line payback of its strips
// (one set for both worlds), exact (per-reel distributions over all 64^5 stop combinations; that
// many are too many to walk one by one) beside ten million spins through the play command, with
// the spins per second of those spins. The machine has no scatter. Features are off, so every spin
// is a base-game spin: the free spins, the passport bonus and the cash machine (which pays travel
// funds only) are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Quillon/VideoSlotQuillon.h"

namespace QuillonBench {

void BM_QuillonBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quillon(), RealWorld);
}
BENCHMARK(BM_QuillonBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuillonBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quillon(), DreamWorld);
}
BENCHMARK(BM_QuillonBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace QuillonBench
