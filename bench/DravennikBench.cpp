// MechanicalSlotDravennik without a window: per money world, the base game's payback exact (per-reel
// distributions of its strips under its own line evaluation, beside the walk of every one of the
// 64^3 stop combinations through EvaluateStops, which must agree to the credit) and measured over
// ten million spins through the play command at one coin on each of its 5 lines, features off,
// with the spins per second of those spins.
//
// The stepper engine never lifts its 10,000-credit insertion cap, so the spins top the meter up
// through the insert-money panel whenever it runs low (as the engine's own benchmark does).
#include "machines/edition/Dravennik/MechanicalSlotDravennik.h"
#include "machines/shared/ExactPayback.h"
#include "support/HeadlessMachineDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int64_t MeasuredSpins = 10000000;

void RunDravennikBaseGamePayback(benchmark::State& state, int moneyWorld) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options;
        options.developerMode = true;
        options.realWorldCents = 1000000000000;
        options.dreamWorldCents = 1000000000000;
        options.soundFiles.clear();
        options.draw = false;
        options.moneyWorld = moneyWorld;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<MechanicalSlotDravennik>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        const int lines = machine->GetMaxLines();

        const auto exactStart = std::chrono::steady_clock::now();
        const ExactPaybackResult exact = ExactPayback::Compute(ExactPayback::TablesOf(*machine, 1, lines));
        const double exactSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - exactStart).count();
        const auto walkStart = std::chrono::steady_clock::now();
        const ExactPaybackResult walked = ExactPayback::WalkAllStops(*machine, 1, lines);
        const double walkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - walkStart).count();

        // Measured: insta-spins through the play command, features off, each win collected.
        auto topUp = [&](int64_t needed) {
            if (machine->GetCredits() >= needed && machine->GetPhase() != PhaseInsertMoney) return;
            machine->SetInstaSpin(false);
            if (machine->GetPhase() != PhaseInsertMoney) machine->DoCommand(CommandInsertMoneyDialog);
            driver.Insert("100");
        };
        machine->SetFeaturesOff(true);
        topUp(lines);
        for (int i = 0; i < 12 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 10 && machine->GetLinesPlayed() != lines; ++i)
            machine->DoCommand(CommandSelectLines);
        const auto spinStart = std::chrono::steady_clock::now();
        int64_t bet = 0;
        int64_t won = 0;
        double squares = 0.0;
        for (int64_t i = 0; i < MeasuredSpins; ++i) {
            topUp(lines);
            machine->SetInstaSpin(true);
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            bet += before + win - machine->GetCredits();
            won += win;
            const double ratio = static_cast<double>(win) / lines;
            squares += ratio * ratio;
        }
        machine->SetInstaSpin(false);
        const double spinSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - spinStart).count();
        const double spins = static_cast<double>(MeasuredSpins);
        const double measured = bet > 0 ? static_cast<double>(won) / static_cast<double>(bet) : 0.0;
        const double mean = static_cast<double>(won) / lines / spins;
        const double sd = std::sqrt(std::max(squares / spins - mean * mean, 0.0));
        const double standardError = sd / std::sqrt(spins);
        const double z = standardError > 0.0 ? (measured - exact.Payback()) / standardError : 0.0;

        state.counters["exact_payback"] = exact.Payback();
        state.counters["walked_payback"] = walked.Payback();
        state.counters["measured_payback"] = measured;
        state.counters["std_error"] = standardError;
        state.counters["z"] = z;
        state.counters["combinations"] = static_cast<double>(exact.combinations);
        state.counters["exact_s"] = exactSeconds;
        state.counters["walk_s"] = walkSeconds;
        state.counters["spins_s"] = spinSeconds;
        state.counters["spins_per_s"] = spinSeconds > 0.0 ? spins / spinSeconds : 0.0;
        if (walked.Won() != exact.Won())
            state.SkipWithError("the exact payback and the walk of every stop combination differ");
        else if (bet != static_cast<int64_t>(lines) * MeasuredSpins)
            state.SkipWithError("a spin did not take its bet");
        else if (std::fabs(z) > 5.0)
            state.SkipWithError(
                ("measured and exact payback differ by " + std::to_string(z) + " standard errors").c_str());
    }
}

void BM_DravennikBaseGamePaybackRealWorld(benchmark::State& state) {
    RunDravennikBaseGamePayback(state, RealWorld);
}
BENCHMARK(BM_DravennikBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DravennikBaseGamePaybackDreamWorld(benchmark::State& state) {
    RunDravennikBaseGamePayback(state, DreamWorld);
}
BENCHMARK(BM_DravennikBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
