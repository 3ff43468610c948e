// VideoSlotLantroveRemastered without a window: per money world, the base game's line payback (the
// Scatters pay only through the dice), exact (per-reel distributions over all 64^5 stop combinations)
// beside ten million spins through the play command, with the spins per second of those spins.
// Features are off, so every spin is a base-game spin: the dice and the bonus round are not part of
// the figure.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

namespace LantroveRemasteredBench {

void BM_LantroveRemasteredBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::LantroveRemastered(), RealWorld);
}
BENCHMARK(BM_LantroveRemasteredBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LantroveRemasteredBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::LantroveRemastered(), DreamWorld);
}
BENCHMARK(BM_LantroveRemasteredBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace LantroveRemasteredBench
