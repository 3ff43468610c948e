// The exact base-game payback of a machine from its tables (ExactPayback), on the test machines:
// the time one figure takes (the machines' benchmarks print it beside their measured spins).
#include "bench/SlotMachineBenchmarks.h"
#include "machines/shared/ExactPayback.h"
#include "machines/test/TestHexagonSlotMachine.h"
#include "machines/test/TestVideoSlotMachine.h"

namespace ExactPaybackBench {

template <class Machine> void RunExactPayback(benchmark::State& state, int lines) {
    HeadlessMachineDriver driver(SlotMachineBenchmarks::BenchOptions());
    driver.Host().SetKeepEvents(false);
    auto* machine = driver.Start<Machine>();
    if (!driver.Load()) {
        state.SkipWithError("the machine did not load");
        return;
    }
    ExactPaybackResult result;
    for (auto _ : state) {
        result = ExactPayback::Compute(ExactPayback::TablesOf(*machine, 1, lines));
        benchmark::DoNotOptimize(result);
    }
    state.counters["exact_payback"] = result.Payback();
    state.counters["combinations"] = static_cast<double>(result.combinations);
    state.counters["line_tuples"] = static_cast<double>(result.lineTuples);
}

void BM_ExactPaybackTestVideoSlot(benchmark::State& state) {
    RunExactPayback<TestVideoSlotMachine>(state, 25);
}
BENCHMARK(BM_ExactPaybackTestVideoSlot)->Unit(benchmark::kMillisecond);

void BM_ExactPaybackTestHexagonSlot(benchmark::State& state) {
    RunExactPayback<TestHexagonSlotMachine>(state, 25);
}
BENCHMARK(BM_ExactPaybackTestHexagonSlot)->Unit(benchmark::kMillisecond);

} // namespace ExactPaybackBench
