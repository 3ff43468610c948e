// MechanicalSlotSunderlaine without a window: per money world, the base game's payback on its nine
// lines, exact (every one of the 64^4 stop combinations of its four reels walked through the
// machine's own line evaluation, beside the figure from the per-reel distributions) beside ten
// million spins through the play command, with the spins per second of those spins. Features are
// off, so every spin is a base-game spin.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Sunderlaine/MechanicalSlotSunderlaine.h"

namespace SunderlaineBench {

using S = MechanicalSlotSunderlaine;
constexpr int Lines = MechanicalSlotSunderlaineTables::LineCount;

void BM_SunderlaineBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Sunderlaine(), RealWorld);
}
BENCHMARK(BM_SunderlaineBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SunderlaineBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Sunderlaine(), DreamWorld);
}
BENCHMARK(BM_SunderlaineBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace SunderlaineBench
