#include "engine/VarnixUtilities.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// Meters are reformatted every frame, so the cost per call matters. The argument is the mode.
static void BM_FormatMoney64(benchmark::State& state) {
    const auto mode = static_cast<MoneyFormatMode>(state.range(0));
    int64_t amount = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatMoney64(amount, mode));
        amount += 7919;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatMoney64)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

static void BM_FormatMoney64NoSymbol(benchmark::State& state) {
    int64_t amount = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatMoney64NoSymbol(amount));
        amount += 7919;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatMoney64NoSymbol);
