// MechanicalSlotOrvennes without a window: per money world, the base game's payback on its nine
// lines, exact (every one of the 64^3 stop combinations walked through the machine's own line
// evaluation; it pays its lines on the reel cells, with no EvaluateLineSymbols to build per-reel
// tables from) beside ten million spins through the play command, with the spins per second of
// those spins. Features are off, so every spin is a base-game spin
// (the free spins and their medal multiplier are not part of the figure).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"

namespace OrvennesBench {

using O = MechanicalSlotOrvennes;
constexpr int Lines = MechanicalSlotOrvennesTables::LineCount;

void BM_OrvennesBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Orvennes(), RealWorld);
}
BENCHMARK(BM_OrvennesBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OrvennesBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Orvennes(), DreamWorld);
}
BENCHMARK(BM_OrvennesBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace OrvennesBench
