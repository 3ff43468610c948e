// VideoSlotNimbrecht without a window, per money world:
//  - the base game's line payback of its main strips, exact (per-reel distributions: every strip is
//    its 64-stop block written twice, so the 64^5 combinations of the blocks give the same figure as
//    the 128^5 of the strips, and either is too many to walk one by one) beside ten million spins
//    through the play command with features off (the harness every machine shares);
//  - the full return: ten million insta-spins with the features on (the Special reveal, the respins
//    and the free spins), printed beside the part of it that the lines of the reels as they stop
//    pay, and the spins per second.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include <chrono>

namespace NimbrechtBench {

namespace T = VideoSlotNimbrechtTables;

constexpr int64_t Spins = 10000000;

// The machine with the spin's own lines noted as the reels stop (before any feature changes them),
// no hand pay (the insta-spins keep going) and no repeating max-bet spin after a win.
class NimbrechtFullReturn : public VideoSlotNimbrecht {
public:
    using VideoSlotNimbrecht::VideoSlotNimbrecht;

    void OnReelsStopped() override {
        if (!inFreeSpins_) {
            ClearWins();
            EvaluatePaylines();
            EvaluateScatters();
            stoppedLines_ += SumWins();
            ClearWins();
        }
        VideoSlotNimbrecht::OnReelsStopped();
    }
    bool NeedsHandPay() override { return false; }
    void FinishSpin() override {
        const uint8_t insta = instaSpin_;
        instaSpin_ = 0;
        VideoSlotNimbrecht::FinishSpin();
        instaSpin_ = insta;
    }
    int64_t GetStoppedLines() const { return stoppedLines_; }

private:
    int64_t stoppedLines_ = 0;
};

void RunFullReturn(benchmark::State& state, int moneyWorld) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = moneyWorld;
        options.frameMs = 2500; // the waits of the features pass within a frame
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<NimbrechtFullReturn>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        const ExactPaybackResult exact = ExactPayback::Compute(ExactPayback::TablesOf(*machine, 1, T::LineCount));
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != T::LineCount; ++i)
            machine->DoCommand(CommandSelectLines);
        const int64_t betPerSpin = T::LineCount;
        const int64_t start = machine->GetCredits();
        int64_t played = 0;
        int64_t frames = 0;
        const auto spinStart = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < Spins; ++i) {
            if (machine->CanCollect()) machine->DoCommand(CommandCollect);
            if (!machine->CanPlay()) {
                state.SkipWithError("the machine would not spin");
                return;
            }
            machine->DoCommand(CommandPlay);
            ++played;
            for (int f = 0; f < 100000 && !driver.IsIdle(); ++f) {
                driver.Frame();
                ++frames;
            }
            if (!driver.IsIdle()) {
                state.SkipWithError("a spin's features did not end");
                return;
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - spinStart).count();
        const double bet = static_cast<double>(played * betPerSpin);
        const double won = static_cast<double>(machine->GetCredits() + machine->GetPendingWin() - start) + bet;
        state.counters["exact_lines_payback"] = exact.Payback();
        state.counters["measured_lines_payback"] = static_cast<double>(machine->GetStoppedLines()) / bet;
        state.counters["full_return"] = won / bet;
        state.counters["spins"] = static_cast<double>(played);
        state.counters["frames_per_spin"] = static_cast<double>(frames) / static_cast<double>(played);
        state.counters["spins_per_s"] = seconds > 0.0 ? static_cast<double>(played) / seconds : 0.0;
    }
}

void BM_NimbrechtBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Nimbrecht(), RealWorld, Spins);
}
BENCHMARK(BM_NimbrechtBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_NimbrechtBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Nimbrecht(), DreamWorld, Spins);
}
BENCHMARK(BM_NimbrechtBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_NimbrechtFullReturnRealWorld(benchmark::State& state) {
    RunFullReturn(state, RealWorld);
}
BENCHMARK(BM_NimbrechtFullReturnRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_NimbrechtFullReturnDreamWorld(benchmark::State& state) {
    RunFullReturn(state, DreamWorld);
}
BENCHMARK(BM_NimbrechtFullReturnDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace NimbrechtBench
