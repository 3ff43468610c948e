// The video poker hand evaluator over every five-card deal of all six variants' decks (four of 52
// cards, one of 53, one of 54: 16,428,035 hands an iteration), each hand counted and evaluated with
// the table's own operations (CountHand and the hand tests through EvaluateHand):
//  - VideoPokerEvaluateAllDecks/threads:N: on the N processors this process may run on (those of
//    its affinity mask, so `taskset -c 0,1` gives 2), one table per thread, the deals handed out by
//    their first card;
//  - VideoPokerEvaluateAllDecks/threads:1: one thread, for comparison.
// The counters give hands per second; the goal is all six decks in under 3 s on 2 processors.
// Every iteration checks that it evaluated every deal exactly once and that the pays add up to the
// same total as the first iteration.
#include "poker/VideoPoker2010GameClass.h"
#include "poker/VideoPokerPayTables.h"

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace VideoPokerBench {

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// One piece of work: every deal of a variant whose lowest card is `first`.
struct DealGroup {
    VideoPokerVariant variant;
    int first;
};

struct Totals {
    int64_t hands = 0;
    int64_t paid = 0; // credits at a bet of 5
};

Totals EvaluateGroup(VideoPoker2010GameClass& table, const DealGroup& group) {
    Totals totals;
    table.SetVariant(group.variant);
    const int n = VideoPokerCardCounts[group.variant];
    int cards[5];
    cards[0] = group.first;
    for (cards[1] = cards[0] + 1; cards[1] < n; ++cards[1])
        for (cards[2] = cards[1] + 1; cards[2] < n; ++cards[2])
            for (cards[3] = cards[2] + 1; cards[3] < n; ++cards[3])
                for (cards[4] = cards[3] + 1; cards[4] < n; ++cards[4]) {
                    table.SetHandCards(cards);
                    const PokerEvaluation e = table.EvaluateHand();
                    totals.paid += VideoPoker2010GameClass::PayoutCredits(group.variant, e.hand, 5);
                    ++totals.hands;
                }
    return totals;
}

void BM_VideoPokerEvaluateAllDecks(benchmark::State& state) {
    const int threads = state.range(0) == 0 ? UsableProcessors() : static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<VideoPoker2010GameClass>> tables;
    for (int i = 0; i < threads; ++i) {
        tables.push_back(std::make_unique<VideoPoker2010GameClass>(nullptr, nullptr, nullptr, nullptr));
        tables.back()->Create();
    }
    // The largest groups first, so that the last ones to finish are small.
    std::vector<DealGroup> groups;
    int64_t expectedHands = 0;
    for (int v = 0; v < VideoPokerVariantCount; ++v) {
        const int n = VideoPokerCardCounts[v];
        for (int first = 0; first + 5 <= n; ++first)
            groups.push_back({static_cast<VideoPokerVariant>(v), first});
        expectedHands += static_cast<int64_t>(n) * (n - 1) * (n - 2) * (n - 3) * (n - 4) / 120;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const DealGroup& a, const DealGroup& b) { return a.first < b.first; });

    int64_t firstPaid = -1;
    int64_t hands = 0;
    for (auto _ : state) {
        std::atomic<size_t> next{0};
        std::vector<Totals> results(static_cast<size_t>(threads));
        auto work = [&](int t) {
            Totals mine;
            for (size_t g = next.fetch_add(1); g < groups.size(); g = next.fetch_add(1)) {
                const Totals part = EvaluateGroup(*tables[static_cast<size_t>(t)], groups[g]);
                mine.hands += part.hands;
                mine.paid += part.paid;
            }
            results[static_cast<size_t>(t)] = mine;
        };
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(work, t);
        work(0);
        for (std::thread& w : workers)
            w.join();
        Totals all;
        for (const Totals& r : results) {
            all.hands += r.hands;
            all.paid += r.paid;
        }
        if (all.hands != expectedHands) {
            state.SkipWithError("not every deal was evaluated once");
            break;
        }
        if (firstPaid < 0) firstPaid = all.paid;
        if (all.paid != firstPaid) {
            state.SkipWithError("the pays differ between iterations");
            break;
        }
        hands += all.hands;
        benchmark::DoNotOptimize(all.paid);
    }
    state.counters["threads"] = threads;
    state.counters["hands_per_iteration"] = static_cast<double>(expectedHands);
    state.counters["hands_per_s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
// 0: every processor this process may run on.
BENCHMARK(BM_VideoPokerEvaluateAllDecks)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace VideoPokerBench
