// VideoSlotDidivizadev without a window: per money world, the base game's line and scatter payback
// of its strips, exact (per-reel distributions; 64^5 stop combinations are too many to walk one by
// one) beside ten million spins through the play command, with the spins per second of those
// spins. Features are off there, so every spin is a base-game spin. The features are printed apart:
// how often a spin starts the free spins (three Bonus symbols) and the candy pick'em (three or more
// Scatters), and the picks per pick'em, worked out exactly from the strips.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include <array>

namespace DidivizadevBench {

namespace T = VideoSlotDidivizadevTables;

void BM_DidivizadevBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Didivizadev<BaseGameExacts::DidivizadevBaseGame<RealWorld>>(), RealWorld);
}
BENCHMARK(BM_DidivizadevBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DidivizadevBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(
        state, BaseGameExacts::Didivizadev<BaseGameExacts::DidivizadevBaseGame<DreamWorld>>(), RealWorld);
}
BENCHMARK(BM_DidivizadevBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The chance per spin that `symbol` shows at least three times in the window, and the distribution
// of how many times it shows, from each reel's 64 windows of three stops.
std::array<double, 16> CountDistribution(const int32_t (&strips)[T::ReelCount][T::StripLength], int symbol) {
    std::array<double, 16> total{};
    total[0] = 1.0;
    for (int r = 0; r < T::ReelCount; ++r) {
        std::array<double, 4> reel{};
        for (int stop = 0; stop < T::StripLength; ++stop) {
            int n = 0;
            for (int row = 0; row < T::Rows; ++row)
                n += strips[r][(stop + row) % T::StripLength] == symbol;
            reel[static_cast<size_t>(n)] += 1.0 / T::StripLength;
        }
        std::array<double, 16> next{};
        for (size_t a = 0; a < total.size(); ++a)
            for (size_t b = 0; b < reel.size() && a + b < next.size(); ++b)
                next[a + b] += total[a] * reel[b];
        total = next;
    }
    return total;
}

template <int World> void FeatureFrequencies(benchmark::State& state) {
    const auto& strips = World == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld;
    for (auto _ : state) {
        const std::array<double, 16> bonus = CountDistribution(strips, T::SymbolBonus);
        const std::array<double, 16> scatter = CountDistribution(strips, T::SymbolScatter);
        double freeSpins = 0.0;
        double pickem = 0.0;
        double picks = 0.0;
        for (size_t n = 3; n < bonus.size(); ++n)
            freeSpins += bonus[n];
        for (size_t n = 3; n < scatter.size(); ++n) {
            pickem += scatter[n];
            picks += scatter[n] * static_cast<double>(n - 2);
        }
        state.counters["free_spins_per_spin"] = freeSpins;
        state.counters["spins_per_free_spin_round"] = freeSpins > 0.0 ? 1.0 / freeSpins : 0.0;
        state.counters["pickem_per_spin"] = pickem;
        state.counters["spins_per_pickem"] = pickem > 0.0 ? 1.0 / pickem : 0.0;
        state.counters["picks_per_pickem"] = pickem > 0.0 ? picks / pickem : 0.0;
        // The candy a pick'em brings on average: 4 per pick (2..6 evenly).
        state.counters["candies_per_pickem"] = pickem > 0.0 ? 4.0 * picks / pickem : 0.0;
    }
}

void BM_DidivizadevFeatureFrequenciesRealWorld(benchmark::State& state) {
    FeatureFrequencies<RealWorld>(state);
}
BENCHMARK(BM_DidivizadevFeatureFrequenciesRealWorld)->Iterations(1);

void BM_DidivizadevFeatureFrequenciesDreamWorld(benchmark::State& state) {
    FeatureFrequencies<DreamWorld>(state);
}
BENCHMARK(BM_DidivizadevFeatureFrequenciesDreamWorld)->Iterations(1);

} // namespace DidivizadevBench
