// The honeycomb engine without a window, on the test honeycomb machine: insta-spin speed and the
// base game's exact and measured payback (20^5 = 3.2 million column positions).
#include "bench/SlotMachineBenchmarks.h"
#include "machines/test/TestHexagonSlotMachine.h"

namespace HexagonSlotBench {

void BM_HexagonSlotInstaSpin(benchmark::State& state) {
    SlotMachineBenchmarks::RunInstaSpin<TestHexagonSlotMachine>(state);
}
BENCHMARK(BM_HexagonSlotInstaSpin)->Unit(benchmark::kMicrosecond);

void BM_HexagonSlotBaseGamePayback(benchmark::State& state) {
    SlotMachineBenchmarks::RunBaseGamePayback<TestHexagonSlotMachine, TestHexagonSlotMachineTables::StripLength>(state);
}
BENCHMARK(BM_HexagonSlotBaseGamePayback)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace HexagonSlotBench
