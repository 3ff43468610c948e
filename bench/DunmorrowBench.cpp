// MechanicalSlotDunmorrow without a window: per money world, the base game's payback on its nine
// lines, exact (every one of the 64^3 stop combinations walked through the machine's own line
// evaluation; it pays its lines on the reel cells, with no EvaluateLineSymbols to build per-reel
// tables from) beside ten million spins through the play command, with the spins per second of
// those spins. Features are off, so every spin is a base-game spin
// (the free spins, where the money symbol is wild, are not part of the figure).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrow.h"

namespace DunmorrowBench {

using D = MechanicalSlotDunmorrow;
constexpr int Lines = MechanicalSlotDunmorrowTables::LineCount;

void BM_DunmorrowBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dunmorrow(), RealWorld);
}
BENCHMARK(BM_DunmorrowBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DunmorrowBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dunmorrow(), DreamWorld);
}
BENCHMARK(BM_DunmorrowBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace DunmorrowBench
