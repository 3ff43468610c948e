#pragma once
// The base-game payback of an edition stepper machine (three or four reels of 64 stops), without a
// window: the exact figure from the walk of every stop combination through the machine's own
// evaluation (ExactPayback::WalkAllStops, 64^3 or 64^4 combinations) beside ten million spins through
// the play command in the developer's insta-spin with features off, and the spins per second of
// those spins. The stepper engine never lifts its 10,000-credit insertion cap, so the meter is
// topped up through the insert-money panel whenever it runs low (the harness of
// SlotMachineBenchmarks.h inserts once and so cannot drive this engine). Measured and exact must
// agree within five standard errors (the standard error from the walk's own variance).
#include "machines/shared/ExactPayback.h"
#include "support/HeadlessMachineDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace MechanicalEditionBenchmarks {

inline HeadlessMachineDriver::Options BenchOptions(int moneyWorld) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.realWorldCents = 1000000000000; // ten billion dollars: the meter can always be topped up
    o.dreamWorldCents = 1000000000000;
    o.moneyWorld = moneyWorld;
    o.soundFiles.clear();
    o.draw = false;
    return o;
}

// Puts the meter back near 10,000 credits when it cannot pay for `needed` more.
inline void TopUp(HeadlessMachineDriver& driver, SlotMachineBase& machine, int64_t needed) {
    if (machine.GetCredits() >= needed && machine.GetPhase() != PhaseInsertMoney) return;
    machine.SetInstaSpin(false);
    if (machine.GetPhase() != PhaseInsertMoney) machine.DoCommand(CommandInsertMoneyDialog);
    driver.Insert("1000000");
}

template <class Machine>
void RunStepperBaseGamePayback(benchmark::State& state, int moneyWorld, int64_t measuredSpins = 10000000) {
    for (auto _ : state) {
        HeadlessMachineDriver driver(BenchOptions(moneyWorld));
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<Machine>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        const int lines = machine->GetMaxLines();

        // Exact: every stop combination at one credit on each line.
        const auto walkStart = std::chrono::steady_clock::now();
        const ExactPaybackResult exact = ExactPayback::WalkAllStops(*machine, 1, lines);
        // The spread of one spin's win (in total bets), from a second walk, for the standard error.
        double sumSquares = 0.0;
        {
            const int reels = machine->GetReelCount();
            int stops[SlotMachineBase::MaxReels] = {};
            for (int64_t n = 0; n < exact.combinations; ++n) {
                int64_t rest = n;
                for (int r = reels - 1; r >= 0; --r) {
                    stops[r] = static_cast<int>(rest % 64);
                    rest /= 64;
                }
                const double ratio = static_cast<double>(machine->EvaluateStops(stops, 1, lines)) / lines;
                sumSquares += ratio * ratio;
            }
        }
        const double walkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - walkStart).count();
        const double exactPayback = exact.Payback();
        const double variance = sumSquares / static_cast<double>(exact.combinations) - exactPayback * exactPayback;

        // Measured: insta-spins through the play command, features off, each win collected.
        machine->SetFeaturesOff(true);
        TopUp(driver, *machine, 0);
        for (int i = 0; i < 12 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 10 && machine->GetLinesPlayed() != lines; ++i)
            machine->DoCommand(CommandSelectLines);
        const auto spinStart = std::chrono::steady_clock::now();
        int64_t bet = 0;
        int64_t won = 0;
        for (int64_t i = 0; i < measuredSpins; ++i) {
            if (machine->GetCredits() < lines) TopUp(driver, *machine, lines);
            machine->SetInstaSpin(true);
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            bet += before + win - machine->GetCredits();
            won += win;
        }
        machine->SetInstaSpin(false);
        const double spinSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - spinStart).count();
        const double measured = bet > 0 ? static_cast<double>(won) / static_cast<double>(bet) : 0.0;
        const double standardError = std::sqrt(std::max(variance, 0.0) / static_cast<double>(measuredSpins));
        const double z = standardError > 0.0 ? (measured - exactPayback) / standardError : 0.0;

        state.counters["exact_payback"] = exactPayback;
        state.counters["measured_payback"] = measured;
        state.counters["std_error"] = standardError;
        state.counters["z"] = z;
        state.counters["combinations"] = static_cast<double>(exact.combinations);
        state.counters["lines"] = lines;
        state.counters["walk_s"] = walkSeconds;
        state.counters["spins"] = static_cast<double>(measuredSpins);
        state.counters["spins_s"] = spinSeconds;
        state.counters["spins_per_s"] = spinSeconds > 0.0 ? static_cast<double>(measuredSpins) / spinSeconds : 0.0;
        if (bet != static_cast<int64_t>(lines) * measuredSpins)
            state.SkipWithError("a spin did not take its bet");
        else if (std::fabs(z) > 5.0)
            state.SkipWithError(
                ("measured and exact payback differ by " + std::to_string(z) + " standard errors").c_str());
    }
}

} // namespace MechanicalEditionBenchmarks
