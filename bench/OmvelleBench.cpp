// VideoSlotOmvelle's base-game payback in each money world: the exact figure from its strips, lines
// and pay table (ExactPayback) beside ten million spins through the machine's own code, and the
// spins per second, through the shared harness.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Omvelle/VideoSlotOmvelle.h"

namespace OmvelleBench {

void BM_OmvelleBaseGamePayback(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    state.SetLabel(world == DreamWorld ? "Dream World" : "Real World");
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Omvelle(), world);
}
BENCHMARK(BM_OmvelleBaseGamePayback)->Arg(RealWorld)->Arg(DreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace OmvelleBench
