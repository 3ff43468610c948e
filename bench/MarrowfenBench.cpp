// MechanicalSlotMarrowfen without a window: per money world, the base game's payback on its five
// lines, exact (every one of the 64^3 stop combinations walked through the machine's own line
// evaluation, beside the figure from the per-reel distributions) beside ten million spins through
// the play command, with the spins per second of those spins. Features are off, so every spin is a
// base-game spin (the pick'em, its free spins and the progressive jackpots are not in the figure).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"

namespace MarrowfenBench {

using M = MechanicalSlotMarrowfen;

void BM_MarrowfenBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Marrowfen(), RealWorld);
}
BENCHMARK(BM_MarrowfenBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MarrowfenBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Marrowfen(), DreamWorld);
}
BENCHMARK(BM_MarrowfenBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace MarrowfenBench
