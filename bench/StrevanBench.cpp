// VideoSlotStrevan without a window: per money world, the base game's line and scatter payback (the
// reels as they stop; the free spins and their hats apart), exact beside ten million spins through
// the play command, with the spins per second of those spins. Features are off, so every spin is a
// base-game spin.
// Every spin draws each reel's wild kind (plain or 2x, even odds, one draw a reel), so the exact
// figure is the average over the 32 draws of the five kinds. The reels' kinds are independent of
// each other and of the stops, so that average is the payback of reels of 128 stops: each reel's 64
// stops once with its wilds plain and once with them 2x. The machine's tables are read that way
// (ExactPayback::TablesOf for this machine, below); the harness then works out the exact figure and
// measures the spins as for every machine.
// With VARNIX_BENCH_SEEDS set in the environment, each world also runs on ten seeds (1..10) of a
// million spins each, one result per seed with its own z.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include <cstdlib>

namespace T = VideoSlotStrevanTables;

// Strevan's tables with both wild kinds on every reel: the columns of every stop with the wilds
// plain, then with the wilds 2x (128 stops a reel, each equally likely). The machine's own line
// evaluation pays the lines; the strips are left plain.
template <>
ExactPaybackTables ExactPayback::TablesOf<VideoSlotStrevan>(
    VideoSlotStrevan& machine, int betPerLine, int lines,
    const std::function<void(int reel, int stop, std::vector<int32_t>& column)>& transform) {
    VideoSlotMachine& reels = machine;
    machine.SetReelWildKinds(
        {T::WildKindDouble, T::WildKindDouble, T::WildKindDouble, T::WildKindDouble, T::WildKindDouble});
    const ExactPaybackTables doubled = ExactPayback::TablesOf(reels, betPerLine, lines, transform);
    machine.SetReelWildKinds(
        {T::WildKindPlain, T::WildKindPlain, T::WildKindPlain, T::WildKindPlain, T::WildKindPlain});
    ExactPaybackTables tables = ExactPayback::TablesOf(reels, betPerLine, lines, transform);
    for (size_t r = 0; r < tables.columns.size(); ++r) {
        tables.columns[r].insert(tables.columns[r].end(), doubled.columns[r].begin(), doubled.columns[r].end());
        tables.scatterCounts[r].insert(tables.scatterCounts[r].end(), doubled.scatterCounts[r].begin(),
                                       doubled.scatterCounts[r].end());
    }
    return tables;
}

namespace StrevanBench {

void BM_StrevanBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotStrevan>(state, T::LineCount, 10000000, nullptr,
                                                                       RealWorld);
}
BENCHMARK(BM_StrevanBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_StrevanBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotStrevan>(state, T::LineCount, 10000000, nullptr,
                                                                       DreamWorld);
}
BENCHMARK(BM_StrevanBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool SeededRunsRegistered = [] {
    if (!std::getenv("VARNIX_BENCH_SEEDS")) return false;
    for (int world : {RealWorld, DreamWorld}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const std::string name = std::string("BM_StrevanBaseGamePayback") +
                                     (world == RealWorld ? "RealWorld" : "DreamWorld") +
                                     "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [world, seed](benchmark::State& state) {
                                             SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotStrevan>(
                                                 state, T::LineCount, 1000000, nullptr, world,
                                                 SlotMachineBenchmarks::ExactFrom::Tables, seed);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

} // namespace StrevanBench
