#include "engine/VarnixRandom.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// One iteration is 10^8 draws, the order of a long session's worth of reel stops and picks.
static void BM_RandomUInt32_1e8(benchmark::State& state) {
    constexpr int64_t Draws = 100000000;
    SeedRandom(5489);
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int64_t i = 0; i < Draws; ++i)
            sum += RandomUInt32();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Draws);
}
BENCHMARK(BM_RandomUInt32_1e8)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_RandomFraction(benchmark::State& state) {
    SeedRandom(5489);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomFraction());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomFraction);
