// VideoSlotTrumbel without a window: the base game's line and scatter payback of each money world's
// strips, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins.
//
// The measured spins run back to back without frames in between, so the army's gain numbers would
// pile up unflown; the benchmark machines leave recruiting out (it moves no money).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

namespace TrumbelBench {

void BM_TrumbelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Trumbel<BaseGameExacts::TrumbelBaseGame<RealWorld>>(), RealWorld);
}
BENCHMARK(BM_TrumbelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TrumbelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Trumbel<BaseGameExacts::TrumbelBaseGame<DreamWorld>>(), RealWorld);
}
BENCHMARK(BM_TrumbelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TrumbelBench
