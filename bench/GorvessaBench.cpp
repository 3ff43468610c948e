// VideoSlotGorvessa without a window: per money world, the base game's line and scatter payback of
// its base strips, exact (per-reel distributions over all 64^5 stop combinations, and the walk of
// every combination through the machine's own evaluation, which must agree to the credit) beside
// ten million spins through the play command, with the spins per second of those spins. Features
// are off, so every spin is a base-game spin. The free spins are printed apart: the exact chance
// of 3, 4 and 5 Bonus symbols in view per paid spin and the free spins awarded per paid spin.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include <array>

namespace GorvessaBench {

namespace T = VideoSlotGorvessaTables;

void BM_GorvessaBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gorvessa(), RealWorld);
}
BENCHMARK(BM_GorvessaBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GorvessaBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Gorvessa(), DreamWorld);
}
BENCHMARK(BM_GorvessaBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The chance of n Bonus symbols in view (n = 0..15) from the base strips of a world: per reel the
// distribution of the Bonus count in its three rows over the 64 stops, folded reel by reel.
void FreeSpinTriggers(benchmark::State& state, int world) {
    for (auto _ : state) {
        std::array<double, 16> chance{};
        chance[0] = 1.0;
        for (int r = 0; r < T::ReelCount; ++r) {
            std::array<double, 4> reel{};
            for (int stop = 0; stop < T::StripLength; ++stop) {
                int n = 0;
                for (int row = 0; row < 3; ++row)
                    n += T::MainStrips[world][r][(stop + row) % T::StripLength] == T::SymbolBonus;
                reel[static_cast<size_t>(n)] += 1.0 / T::StripLength;
            }
            std::array<double, 16> next{};
            for (size_t a = 0; a < chance.size(); ++a)
                for (size_t b = 0; b < reel.size() && a + b < next.size(); ++b)
                    next[a + b] += chance[a] * reel[b];
            chance = next;
        }
        double three = chance[3];
        double four = chance[4];
        double fiveOrMore = 0.0;
        for (size_t n = 5; n < chance.size(); ++n)
            fiveOrMore += chance[n];
        state.counters["p_3_bonus"] = three;
        state.counters["p_4_bonus"] = four;
        state.counters["p_5_bonus"] = fiveOrMore;
        state.counters["p_trigger"] = three + four + fiveOrMore;
        state.counters["free_spins_per_paid_spin"] =
            three * T::FreeSpinAwards[0] + four * T::FreeSpinAwards[1] + fiveOrMore * T::FreeSpinAwards[2];
        benchmark::DoNotOptimize(chance);
    }
}

void BM_GorvessaFreeSpinTriggersRealWorld(benchmark::State& state) {
    FreeSpinTriggers(state, 0);
}
BENCHMARK(BM_GorvessaFreeSpinTriggersRealWorld)->Iterations(1);

void BM_GorvessaFreeSpinTriggersDreamWorld(benchmark::State& state) {
    FreeSpinTriggers(state, 1);
}
BENCHMARK(BM_GorvessaFreeSpinTriggersDreamWorld)->Iterations(1);

} // namespace GorvessaBench
