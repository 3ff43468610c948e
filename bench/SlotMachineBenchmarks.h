#pragma once
// The measurements every reel engine's benchmark makes on its test machine, without a window:
//  - RunInstaSpin: spins per second in the developer's repeating insta-spin (a max-bet spin per
//    frame, with evaluation, statistics, free spins and bonus games). The frames are 2.5 s of game
//    time apart so that the waits of the feature phases and of the free spins' win display pass
//    within a frame or two: the figure is the engine's work per spin, not the game's pace;
//  - RunBaseGamePayback: the base game's payback measured over ten million spins through the spin
//    command, beside the exact payback found by evaluating every stop combination with the
//    machine's own evaluation (EvaluateStops). The two must agree within the statistical error: the
//    run is marked as an error when they are more than five standard errors apart.
// The machine needs the test machines' controls: SetInstaSpin, SetFeaturesOff, GetLedger and
// EvaluateStops(stops, betPerLine, lines).
#include "support/HeadlessMachineDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace SlotMachineBenchmarks {

inline HeadlessMachineDriver::Options BenchOptions() {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.realWorldCents = 1000000000000; // ten billion dollars: the insta-spins never run dry
    o.soundFiles.clear();
    o.draw = false;
    return o;
}

template <class Machine> void RunInstaSpin(benchmark::State& state) {
    HeadlessMachineDriver::Options options = BenchOptions();
    options.frameMs = 2500;
    HeadlessMachineDriver driver(options);
    driver.Host().SetKeepEvents(false);
    auto* machine = driver.Start<Machine>();
    if (!driver.Load()) {
        state.SkipWithError("the machine did not load");
        return;
    }
    machine->SetInstaSpin(true); // also lifts the insertion cap
    driver.Insert("1000000000");
    machine->DoCommand(CommandMaxBet);
    const typename Machine::Ledger& ledger = machine->GetLedger();
    const int paidBefore = ledger.paidSpins;
    const int freeBefore = ledger.freeSpins;
    for (auto _ : state)
        driver.Frame();
    const double spins = static_cast<double>(ledger.paidSpins - paidBefore + ledger.freeSpins - freeBefore);
    state.counters["spins_per_s"] = benchmark::Counter(spins, benchmark::Counter::kIsRate);
    state.counters["spins_per_frame"] = spins / static_cast<double>(state.iterations());
    state.counters["bonus_games"] = ledger.bonusGames;
    state.counters["free_spins"] = ledger.freeSpins - freeBefore;
    if (!machine->IsInstaSpin()) state.SkipWithError("the insta-spin stopped (credits ran out)");
}

template <class Machine, int StripLength> void RunBaseGamePayback(benchmark::State& state) {
    constexpr int Lines = 25;
    constexpr int64_t MeasuredSpins = 10000000;
    for (auto _ : state) {
        HeadlessMachineDriver driver(BenchOptions());
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<Machine>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }

        // Exact: every combination of the five reels' stops, evaluated as the base game pays it
        // at one credit on each of the 25 lines.
        const auto walkStart = std::chrono::steady_clock::now();
        double sum = 0.0;
        double sumSquares = 0.0;
        int64_t positions = 0;
        int stops[5] = {};
        for (stops[0] = 0; stops[0] < StripLength; ++stops[0])
            for (stops[1] = 0; stops[1] < StripLength; ++stops[1])
                for (stops[2] = 0; stops[2] < StripLength; ++stops[2])
                    for (stops[3] = 0; stops[3] < StripLength; ++stops[3])
                        for (stops[4] = 0; stops[4] < StripLength; ++stops[4]) {
                            const double ratio = static_cast<double>(machine->EvaluateStops(stops, 1, Lines)) / Lines;
                            sum += ratio;
                            sumSquares += ratio * ratio;
                            ++positions;
                        }
        const double exact = sum / static_cast<double>(positions);
        const double variance = sumSquares / static_cast<double>(positions) - exact * exact;
        const double walkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - walkStart).count();

        // Measured: spins through the play command with the reels drawn by the engine, features
        // off (so every spin is a base-game spin) and each win collected at once.
        machine->SetInstaSpin(true);
        machine->SetFeaturesOff(true);
        driver.Insert("1000000000");
        for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != Lines; ++i)
            machine->DoCommand(CommandSelectLines);
        const auto spinStart = std::chrono::steady_clock::now();
        int64_t bet = 0;
        int64_t won = 0;
        double measuredSquares = 0.0;
        for (int64_t i = 0; i < MeasuredSpins; ++i) {
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            const int64_t taken = before + win - machine->GetCredits();
            bet += taken;
            won += win;
            const double ratio = static_cast<double>(win) / Lines;
            measuredSquares += ratio * ratio;
        }
        const double spinSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - spinStart).count();
        const double measured = static_cast<double>(won) / static_cast<double>(bet);
        const double standardError = std::sqrt(variance / static_cast<double>(MeasuredSpins));
        const double measuredMean = static_cast<double>(won) / Lines / static_cast<double>(MeasuredSpins);
        const double sampleSd =
            std::sqrt(measuredSquares / static_cast<double>(MeasuredSpins) - measuredMean * measuredMean);
        const double z = (measured - exact) / standardError;

        state.counters["exact_payback"] = exact;
        state.counters["measured_payback"] = measured;
        state.counters["std_error"] = standardError;
        state.counters["z"] = z;
        state.counters["sd_per_spin"] = std::sqrt(variance);
        state.counters["sample_sd_per_spin"] = sampleSd;
        state.counters["positions"] = static_cast<double>(positions);
        state.counters["spins"] = static_cast<double>(MeasuredSpins);
        state.counters["walk_s"] = walkSeconds;
        state.counters["spins_s"] = spinSeconds;
        if (bet != static_cast<int64_t>(Lines) * MeasuredSpins)
            state.SkipWithError("a spin did not take its bet");
        else if (std::fabs(z) > 5.0)
            state.SkipWithError(
                ("measured and exact payback differ by " + std::to_string(z) + " standard errors").c_str());
    }
}

} // namespace SlotMachineBenchmarks
