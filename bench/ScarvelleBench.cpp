// VideoSlotScarvelle without a window: the base game's line payback of each money world's strips
// (the machine has no scatter pays), exact beside ten million spins through the play command, with
// the spins per second of those spins. Features are off, so the lawn bonus never opens.
//
// Each 128-stop strip is one 64-stop sequence written twice, so every window of the strip is a
// window of the sequence read cyclically: the benchmark machines play the 64-stop sequences, and
// the exact figure covers all 64^5 stop combinations of them (by per-reel distributions; 64^5 is
// too many to walk one by one through the evaluation).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

namespace ScarvelleBench {

void BM_ScarvelleBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Scarvelle<BaseGameExacts::ScarvelleBaseGame<RealWorld>>(), RealWorld);
}
BENCHMARK(BM_ScarvelleBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ScarvelleBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Scarvelle<BaseGameExacts::ScarvelleBaseGame<DreamWorld>>(), RealWorld);
}
BENCHMARK(BM_ScarvelleBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace ScarvelleBench
