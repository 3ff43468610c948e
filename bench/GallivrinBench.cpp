// VideoSlotGallivrin without a window: per money world, the base game's line and scatter payback of
// its main strips, exact (per-reel distributions over all 64^5 stop combinations; that many are too
// many to walk one by one) beside ten million spins through the play command, with the spins per
// second of those spins. Features are off, so every spin is a base-game spin: the free spins (their
// sticky wilds and the Mystery's 10 total bets) and the huff-and-puff bonus are not part of the
// figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

namespace GallivrinBench {

void BM_GallivrinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gallivrin(), RealWorld);
}
BENCHMARK(BM_GallivrinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GallivrinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gallivrin(), DreamWorld);
}
BENCHMARK(BM_GallivrinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace GallivrinBench
