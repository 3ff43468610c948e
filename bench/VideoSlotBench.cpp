// The video machine engine without a window, on the test video machine: insta-spin speed and the
// base game's exact and measured payback (20^5 = 3.2 million reel positions).
#include "bench/SlotMachineBenchmarks.h"
#include "machines/test/TestVideoSlotMachine.h"

namespace VideoSlotBench {

void BM_VideoSlotInstaSpin(benchmark::State& state) {
    SlotMachineBenchmarks::RunInstaSpin<TestVideoSlotMachine>(state);
}
BENCHMARK(BM_VideoSlotInstaSpin)->Unit(benchmark::kMicrosecond);

void BM_VideoSlotBaseGamePayback(benchmark::State& state) {
    SlotMachineBenchmarks::RunBaseGamePayback<TestVideoSlotMachine, TestVideoSlotMachineTables::StripLength>(state);
}
BENCHMARK(BM_VideoSlotBaseGamePayback)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VideoSlotBench
