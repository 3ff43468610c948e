// VideoSlotTalvessin without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the potion bonus is not part of the figure.
//
// Every spin draws the wild multiplier 1, 2 or 3, and a line's pay is linear in it (a win with a wild in
// it is the pay table's times the multiplier; wilds alone pay nothing, so the multiplier never changes
// which win a line takes): the payback averaged over the three multipliers is the payback at 2. The
// exact figure is taken at 2; the measured spins draw their own multipliers.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include <utility>

namespace TalvessinBench {

void BM_TalvessinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Talvessin(), RealWorld);
}
BENCHMARK(BM_TalvessinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TalvessinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Talvessin(), DreamWorld);
}
BENCHMARK(BM_TalvessinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TalvessinBench
