// VideoSlotLurmont without a window: per money world, the base game's payback of its 15 lines (each
// line the larger of its symbol's pay and the any-helmet pay; no scatter pays), exact (per-reel
// distributions over all 64^5 stop combinations, each symbol tuple paid by the machine's own line
// rule) beside ten million spins through the play command, with the spins per second of those
// spins. Features are off, so every spin is a base-game spin: the chariot race and the scroll pick
// are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

namespace LurmontBench {

void BM_LurmontBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Lurmont(), RealWorld);
}
BENCHMARK(BM_LurmontBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LurmontBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Lurmont(), DreamWorld);
}
BENCHMARK(BM_LurmontBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace LurmontBench
