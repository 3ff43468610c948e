// VideoSlotYarrowin without a window: per money world, the base game's payback of its lines (a run a
// wild helps make pays double) and scatters, exact (per-reel distributions over all 64^5 stop
// combinations) beside ten million spins through the play command, with the spins per second of
// those spins. Features are off, so every spin is a base-game spin: the climb and the geode feature
// are not part of the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

namespace YarrowinBench {

void BM_YarrowinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Yarrowin(), RealWorld);
}
BENCHMARK(BM_YarrowinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_YarrowinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Yarrowin(), DreamWorld);
}
BENCHMARK(BM_YarrowinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace YarrowinBench
