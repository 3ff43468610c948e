// VideoSlotCalloquinRemastered without a window: per money world, the base game's payback of its lines
// and its scatters (paid anywhere), exact beside ten million spins through the play command, with the
// spins per second of those spins. Stop 12 of every reel is drawn again at each spin (a Wild 33 times in
// 100 in the Real World, 66 in the Dream World, else a Ten): the exact figure weighs the tables' figure
// (per-reel distributions over all 64^5 stop combinations) of each of the 32 Wild-or-Ten readings of the
// five reels by its odds. Features are off, so every spin is a base-game spin paid once, without the
// spy run.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

namespace CalloquinRemasteredBench {

namespace T = VideoSlotCalloquinRemasteredTables;

// The machine with stop 12 of each reel set for the exact figure.
class CalloquinForPayback : public VideoSlotCalloquinRemastered {
public:
    using VideoSlotCalloquinRemastered::VideoSlotCalloquinRemastered;
    void SetSwitchingStop(int reel, int symbol) { reelStrips_[reel][T::SwitchingStop] = symbol; }
};

double WeightedExactPayback(CalloquinForPayback& machine) {
    const int world = machine.GetMoneyWorld() == DreamWorld ? 1 : 0;
    const double wild = static_cast<double>(T::SwitchingStopWildOdds[world]) / 100.0;
    double payback = 0.0;
    for (int pattern = 0; pattern < (1 << T::ReelCount); ++pattern) {
        double weight = 1.0;
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            const bool isWild = (pattern >> reel) & 1;
            machine.SetSwitchingStop(reel, isWild ? T::SymbolWild : T::SymbolTen);
            weight *= isWild ? wild : 1.0 - wild;
        }
        payback += weight * ExactPayback::Compute(ExactPayback::TablesOf(machine, 1, T::LineCount)).Payback();
    }
    machine.LoadReelStrips();
    return payback;
}

void BM_CalloquinRemasteredBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<CalloquinForPayback>(
        state, T::LineCount, 10000000, nullptr, RealWorld, SlotMachineBenchmarks::ExactFrom::Tables, 0,
        WeightedExactPayback);
}
BENCHMARK(BM_CalloquinRemasteredBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CalloquinRemasteredBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<CalloquinForPayback>(
        state, T::LineCount, 10000000, nullptr, DreamWorld, SlotMachineBenchmarks::ExactFrom::Tables, 0,
        WeightedExactPayback);
}
BENCHMARK(BM_CalloquinRemasteredBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CalloquinRemasteredBench
