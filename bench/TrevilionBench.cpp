// VideoSlotTrevilion without a window: per money world, the base game's payback of its 25 lines and
// its scatters, exact (per-reel distributions over all 64^5 stop combinations) beside ten million
// spins through the play command, with the spins per second of those spins. Features are off, so
// every spin is a base-game spin: the bonuses are not part of the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"
#include "platform/Clock.h"

namespace TrevilionBench {

namespace T = VideoSlotTrevilionTables;

// The machine's symbols drop into place over fourteen steps of more than 33 ms, even in the
// developer's insta-spin: each play command here runs the drops to their landing on a clock stepped
// 34 ms at a time, through the machine's own reel update and spin end, so the harness reads the
// spin's win as it does for every other machine.
class TrevilionSteppedDrops : public VideoSlotTrevilion {
public:
    explicit TrevilionSteppedDrops(VarnixGameEventListener* host) : VideoSlotTrevilion(host) {}
    void DoCommand(int command) override {
        VideoSlotTrevilion::DoCommand(command);
        for (int step = 0; step < 64 && GetPhase() == PhaseSpinning; ++step) {
            Platform::AdvanceTestClock(34);
            UpdateReelMotion();
            UpdateSpinning();
        }
    }
};

void BM_TrevilionBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<TrevilionSteppedDrops>(state, T::LineCount, 10000000, nullptr,
                                                                            RealWorld);
}
BENCHMARK(BM_TrevilionBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TrevilionBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<TrevilionSteppedDrops>(state, T::LineCount, 10000000, nullptr,
                                                                            DreamWorld);
}
BENCHMARK(BM_TrevilionBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TrevilionBench
