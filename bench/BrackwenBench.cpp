// VideoSlotBrackwen without a window. Per money world:
//  - the base game's line payback (it has no scatter pays), exact beside ten million spins through
//    the play command, with the spins per second of those spins. The 128-stop strips are each a
//    64-stop sequence written twice, so the exact figure over all 128^5 stop combinations is the
//    figure over all 64^5 combinations of the sequences; it comes from the per-reel distributions
//    (every line's symbol tuples paid once by the machine's own line evaluation and weighted by
//    how many combinations show them), which is that walk summed tuple by tuple;
//  - the full game beside it: ten million spins with the fruit-basket bonus played (the
//    developer's insta-spin plays it by its rules at once, picks and baskets drawn at random), its
//    measured payback and spins per second. It has no exact figure: the bonus is measured only.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

namespace BrackwenBench {

namespace T = VideoSlotBrackwenTables;

void RunFullGame(benchmark::State& state, int moneyWorld, int64_t spins = 10000000) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = moneyWorld;
        options.frameMs = 2500; // a frame passes any wait of the bonus's phases
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<VideoSlotBrackwen>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != T::LineCount; ++i)
            machine->DoCommand(CommandSelectLines);
        const auto start = std::chrono::steady_clock::now();
        int64_t bet = 0;
        int64_t won = 0;
        int64_t bonusGames = 0;
        int64_t bonusWon = 0;
        for (int64_t i = 0; i < spins; ++i) {
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            if (machine->GetPhase() != PhaseShowingWin && machine->GetPhase() != PhaseReady) {
                ++bonusGames;
                for (int f = 0; f < 20 && machine->GetPhase() != PhaseShowingWin && machine->GetPhase() != PhaseReady;
                     ++f)
                    driver.Frame();
                bonusWon += machine->GetFeatureWinTotal();
            }
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            bet += before + win - machine->GetCredits();
            won += win;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["measured_payback"] = bet > 0 ? static_cast<double>(won) / static_cast<double>(bet) : 0.0;
        state.counters["bonus_payback"] = bet > 0 ? static_cast<double>(bonusWon) / static_cast<double>(bet) : 0.0;
        state.counters["bonus_games"] = static_cast<double>(bonusGames);
        state.counters["spins"] = static_cast<double>(spins);
        state.counters["spins_s"] = seconds;
        state.counters["spins_per_s"] = seconds > 0.0 ? static_cast<double>(spins) / seconds : 0.0;
        if (bet != static_cast<int64_t>(T::LineCount) * spins) state.SkipWithError("a spin did not take its bet");
    }
}

void BM_BrackwenBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brackwen(), RealWorld);
}
BENCHMARK(BM_BrackwenBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BrackwenBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brackwen(), DreamWorld);
}
BENCHMARK(BM_BrackwenBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BrackwenFullGameRealWorld(benchmark::State& state) {
    RunFullGame(state, RealWorld);
}
BENCHMARK(BM_BrackwenFullGameRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BrackwenFullGameDreamWorld(benchmark::State& state) {
    RunFullGame(state, DreamWorld);
}
BENCHMARK(BM_BrackwenFullGameDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace BrackwenBench
