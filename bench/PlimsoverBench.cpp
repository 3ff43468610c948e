// MechanicalSlotPlimsover without a window: per money world, the base game's payback on its nine
// lines, exact (every one of the 64^3 stop combinations walked through the machine's own line
// evaluation, beside the figure from the per-reel distributions) beside ten million spins through
// the play command, with the spins per second of those spins. Features are off, so every spin is a
// base-game spin (the free spins and their multiplier are not in the figure).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Plimsover/MechanicalSlotPlimsover.h"

namespace PlimsoverBench {

using P = MechanicalSlotPlimsover;

void BM_PlimsoverBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Plimsover(), RealWorld);
}
BENCHMARK(BM_PlimsoverBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PlimsoverBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Plimsover(), DreamWorld);
}
BENCHMARK(BM_PlimsoverBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace PlimsoverBench
