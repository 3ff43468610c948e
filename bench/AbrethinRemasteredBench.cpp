// VideoSlotAbrethinRemastered without a window: per money world, the base game's payback of its lines and
// its scatters (paid anywhere), exact beside ten million spins through the play command, with the spins
// per second of those spins. Every spin draws reel 2's, 3's and 4's wild multipliers (1, 2 or 3, equally
// likely): the exact figure is the tables' figure (per-reel distributions over all 64^5 stop
// combinations) averaged over the 27 equally likely multiplier triples. Features are off, so every spin
// is evaluated at once (no presentation), its lines multiplied as drawn.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

namespace AbrethinRemasteredBench {

namespace T = VideoSlotAbrethinRemasteredTables;

// The machine with its multipliers set for the exact figure.
class AbrethinForPayback : public VideoSlotAbrethinRemastered {
public:
    using VideoSlotAbrethinRemastered::VideoSlotAbrethinRemastered;
    void SetMultipliers(int reel2, int reel3, int reel4) {
        wildMultipliers_[1] = reel2;
        wildMultipliers_[2] = reel3;
        wildMultipliers_[3] = reel4;
    }
};

double WeightedExactPayback(AbrethinForPayback& machine) {
    double payback = 0.0;
    int triples = 0;
    for (int a = 1; a <= T::MultiplierCount; ++a)
        for (int b = 1; b <= T::MultiplierCount; ++b)
            for (int c = 1; c <= T::MultiplierCount; ++c) {
                machine.SetMultipliers(a, b, c);
                payback += ExactPayback::Compute(ExactPayback::TablesOf(machine, 1, T::LineCount)).Payback();
                ++triples;
            }
    return payback / triples;
}

void BM_AbrethinRemasteredBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<AbrethinForPayback>(
        state, T::LineCount, 10000000, nullptr, RealWorld, SlotMachineBenchmarks::ExactFrom::Tables, 0,
        WeightedExactPayback);
}
BENCHMARK(BM_AbrethinRemasteredBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AbrethinRemasteredBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<AbrethinForPayback>(
        state, T::LineCount, 10000000, nullptr, DreamWorld, SlotMachineBenchmarks::ExactFrom::Tables, 0,
        WeightedExactPayback);
}
BENCHMARK(BM_AbrethinRemasteredBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace AbrethinRemasteredBench
