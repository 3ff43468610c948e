#include "progress/AchievementStore.h"
#include "progress/StatsManager.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace StatsBench {

// A throw-away game root with the working folder two levels below it, as the game runs.
class ScratchRoot {
public:
    ScratchRoot() {
        char tmpl[] = "/tmp/varnix-bench-XXXXXX";
        if (mkdtemp(tmpl)) root_ = tmpl;
        std::filesystem::create_directories(root_ + "/bin/game");
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(root_ + "/bin/game");
    }
    ~ScratchRoot() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::string root_;
    std::filesystem::path old_;
};

// One game for every record size of the game (the argument is the game id).
void RecordSizes(benchmark::internal::Benchmark* b) {
    for (int id : {1, 38, 35, 134, 278, 33, 260, 227, 32, 144, 221, 222, 88, 4, 212, 213})
        b->Arg(id);
}

std::vector<uint8_t> Filled(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(seed + i * 13);
    return v;
}

// A session end: read the stored record, merge the session into it, write it back.
void BM_StatsWriteReadMerge(benchmark::State& state) {
    const int gameId = static_cast<int>(state.range(0));
    const size_t size = static_cast<size_t>(GetStatsRecordSize(gameId));
    ScratchRoot root;
    StatsManager stats(nullptr, "Ulmarch");
    const std::vector<uint8_t> session = Filled(size, 5);
    std::vector<uint8_t> stored(size);
    stats.WriteStats(gameId, 1000, session.data(), static_cast<int>(size), false);
    for (auto _ : state) {
        std::fill(stored.begin(), stored.end(), 0);
        stats.ReadStats(gameId, 1000, stored.data(), static_cast<int>(size), false);
        MergeStatsForGame(gameId, stored.data(), session.data());
        stats.WriteStats(gameId, 1000, stored.data(), static_cast<int>(size), false);
        benchmark::DoNotOptimize(stored.data());
    }
    state.SetLabel(std::to_string(size) + " bytes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * 2));
}
BENCHMARK(BM_StatsWriteReadMerge)->Apply(RecordSizes)->Unit(benchmark::kMicrosecond);

// The statistics screen merges the open session into a copy of the stored record on every refresh.
void BM_StatsMergeOnly(benchmark::State& state) {
    const int gameId = static_cast<int>(state.range(0));
    const size_t size = static_cast<size_t>(GetStatsRecordSize(gameId));
    const std::vector<uint8_t> session = Filled(size, 5);
    std::vector<uint8_t> stored = Filled(size, 9);
    for (auto _ : state) {
        MergeStatsForGame(gameId, stored.data(), session.data());
        benchmark::DoNotOptimize(stored.data());
    }
    state.SetLabel(std::to_string(size) + " bytes");
}
BENCHMARK(BM_StatsMergeOnly)->Apply(RecordSizes);

void BM_BuildBonusStatsPage(benchmark::State& state) {
    const std::vector<uint8_t> record = Filled(112, 1);
    for (auto _ : state) {
        StatsPageLines page;
        BuildBonusStatsPage(record.data(), &page, 1, 1, 1, 1);
        benchmark::DoNotOptimize(page.Lines().data());
    }
}
BENCHMARK(BM_BuildBonusStatsPage);

// The lobby, cashier and seat frames ask for the total every frame.
void BM_CountEarnedPerFrame(benchmark::State& state) {
    ScratchRoot root;
    AchievementStore store;
    store.SetProfileFolder("Ulmarch");
    for (int i = 0; i < 20; ++i)
        store.Award(1000, 260 + i, i % 30);
    int total = 0;
    for (auto _ : state)
        total += store.CountEarned(1000);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_CountEarnedPerFrame);

// The first ask after a player switch or an award counts all 10,800 flags.
void BM_CountEarnedRecount(benchmark::State& state) {
    AchievementStore store; // no folder: Load reads no file, so this is the count alone
    int total = 0;
    for (auto _ : state) {
        store.Load(1000);
        total += store.CountEarned(1000);
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_CountEarnedRecount);

} // namespace StatsBench
