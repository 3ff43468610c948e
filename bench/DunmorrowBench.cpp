// MechanicalSlotDunmorrow without a window: per money world, the base game's payback of its strips,
// exact (every one of the 64^3 stop combinations through the machine's own line evaluation) beside
// ten million spins through the play command, with the spins per second of those spins. Features
// are off, so every spin is a base-game spin (the free spins, where the money symbol is wild, are not
// part of the figure).
#include "bench/MechanicalEditionBenchmarks.h"
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrow.h"

namespace {

void BM_DunmorrowBaseGamePaybackRealWorld(benchmark::State& state) {
    MechanicalEditionBenchmarks::RunStepperBaseGamePayback<MechanicalSlotDunmorrow>(state, RealWorld);
}
BENCHMARK(BM_DunmorrowBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DunmorrowBaseGamePaybackDreamWorld(benchmark::State& state) {
    MechanicalEditionBenchmarks::RunStepperBaseGamePayback<MechanicalSlotDunmorrow>(state, DreamWorld);
}
BENCHMARK(BM_DunmorrowBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
