// VideoSlotHesterwick without a window: per money world, the base game's payback of its lines (with
// the any-bar pays) and scatters, exact (per-reel distributions over all 64^5 stop combinations)
// beside ten million spins through the play command, with the spins per second of those spins.
// Features are off, so every spin is a base-game spin: the lucky-number matches and the bingo bonus
// game are not part of the figure. The card's lucky numbers are confirmed as soon as it is dealt, as
// the player's Play on the picker does, so the spins are not held up by the picker.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

namespace HesterwickBench {

namespace T = VideoSlotHesterwickTables;

class HesterwickBenchMachine : public VideoSlotHesterwick {
public:
    using VideoSlotHesterwick::VideoSlotHesterwick;
    void BeginStatsSession() override {
        VideoSlotHesterwick::BeginStatsSession();
        if (bingoState_ != BingoPickNumbers) return;
        OnLuckyNumbersPlay();
        bingoState_ = BingoIdle;
        EnableGroup(mainControls_.get(), true);
    }
};

void BM_HesterwickBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<HesterwickBenchMachine>(state, T::LineCount, 10000000, nullptr,
                                                                             RealWorld);
}
BENCHMARK(BM_HesterwickBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HesterwickBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<HesterwickBenchMachine>(state, T::LineCount, 10000000, nullptr,
                                                                             DreamWorld);
}
BENCHMARK(BM_HesterwickBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace HesterwickBench
