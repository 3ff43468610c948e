// MechanicalSlotDravennik without a window: per money world, the base game's payback on its five
// lines, exact (every one of the 64^3 stop combinations walked through the machine's own line
// evaluation, beside the figure from the per-reel distributions) beside ten million spins through
// the play command, with the spins per second of those spins. Features are off, so every spin is a
// base-game spin.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Dravennik/MechanicalSlotDravennik.h"

namespace DravennikBench {

using D = MechanicalSlotDravennik;
constexpr int Lines = MechanicalSlotDravennikTables::LineCount;

void BM_DravennikBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dravennik(), RealWorld);
}
BENCHMARK(BM_DravennikBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DravennikBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Dravennik(), DreamWorld);
}
BENCHMARK(BM_DravennikBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace DravennikBench
