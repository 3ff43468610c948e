// VideoSlotPomfrett without a window: per money world, the base game's line and scatter payback of
// its base strips, exact (per-reel distributions over all 64^5 stop combinations; that many are too
// many to walk one by one) beside ten million spins through the play command, with the spins per
// second of those spins. Features are off, so every spin is a base-game spin (the costume level's
// free-spin multiplier and the sheepdog pick'em are not part of the figure).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

namespace PomfrettBench {

void BM_PomfrettBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pomfrett(), RealWorld);
}
BENCHMARK(BM_PomfrettBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PomfrettBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Pomfrett(), DreamWorld);
}
BENCHMARK(BM_PomfrettBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PomfrettBench
