// VideoSlotErrisketh without a window: per money world, the base game's payback of its lines and its
// scatters (paid anywhere), exact (per-reel distributions over all 64^5 stop combinations) beside ten
// million spins through the play command, with the spins per second of those spins. Features are off,
// so every spin is a base-game spin: the rampage's wild cells and the locker bonus are not part of the
// figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

namespace ErriskethBench {

void BM_ErriskethBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Errisketh(), RealWorld);
}
BENCHMARK(BM_ErriskethBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ErriskethBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Errisketh(), DreamWorld);
}
BENCHMARK(BM_ErriskethBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace ErriskethBench
