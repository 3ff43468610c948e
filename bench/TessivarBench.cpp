// VideoSlotTessivar without a window: the base game's line and scatter payback of each money world's
// strips, exact (per-reel distributions over all 64^5 stop combinations) beside ten million spins
// through the play command, with the spins per second of those spins.
//
// The measured spins are base-game spins (the developer's features off): no splash, no meter and no
// free spins, so the lab multiplier stays 1 and the figure is the strips' and pays' alone.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

namespace TessivarBench {

void BM_TessivarBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tessivar(), RealWorld);
}
BENCHMARK(BM_TessivarBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TessivarBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Tessivar(), DreamWorld);
}
BENCHMARK(BM_TessivarBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TessivarBench
