// MechanicalSlotOrvennes without a window: per money world, the base game's payback of its strips,
// exact (every one of the 64^3 stop combinations through the machine's own line evaluation) beside
// ten million spins through the play command, with the spins per second of those spins. Features
// are off, so every spin is a base-game spin (the free spins and their medal multiplier are not part
// of the figure).
#include "bench/MechanicalEditionBenchmarks.h"
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"

namespace {

void BM_OrvennesBaseGamePaybackRealWorld(benchmark::State& state) {
    MechanicalEditionBenchmarks::RunStepperBaseGamePayback<MechanicalSlotOrvennes>(state, RealWorld);
}
BENCHMARK(BM_OrvennesBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OrvennesBaseGamePaybackDreamWorld(benchmark::State& state) {
    MechanicalEditionBenchmarks::RunStepperBaseGamePayback<MechanicalSlotOrvennes>(state, DreamWorld);
}
BENCHMARK(BM_OrvennesBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
