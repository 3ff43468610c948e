#pragma once
// The measurements every reel engine's benchmark makes on its test machine, without a window:
//  - RunInstaSpin: spins per second in the developer's repeating insta-spin (a max-bet spin per
//    frame, with evaluation, statistics, free spins and bonus games). The frames are 2.5 s of game
//    time apart so that the waits of the feature phases and of the free spins' win display pass
//    within a frame or two: the figure is the engine's work per spin, not the game's pace;
//  - RunMachineBaseGamePayback (RunBaseGamePayback for the test machines): the base game's payback
//    measured over ten million spins through the spin command, beside the exact payback of the
//    machine's working (BaseGameExact, each machine's given once in BaseGameExacts.h, where a test
//    holds it to EvaluateStops) and, for up to 10^8 stop combinations, the walk of every
//    combination through the machine's own evaluation (EvaluateStops, its figure printed beside),
//    which must agree with it to the credit. Measured and exact must agree within the statistical
//    error: the run is marked as an error when they are more than five standard errors apart.
//    Every machine's benchmark uses it, the stepper machines' too (the spins top up the stepper
//    engine's capped credit meter).
// The machine needs the test machines' controls: SetInstaSpin, SetFeaturesOff, GetLedger and
// EvaluateStops(stops, betPerLine, lines).
#include "bench/BaseGameExact.h"
#include "machines/shared/ExactPayback.h"
#include "support/HeadlessMachineDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>
#include <cmath>
#include <cstdint>
#include <string>

namespace SlotMachineBenchmarks {

inline HeadlessMachineDriver::Options BenchOptions() {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.realWorldCents = 1000000000000; // ten billion dollars: the insta-spins never run dry
    o.dreamWorldCents = 1000000000000;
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

// The base game's payback of any machine: the exact figure of its working (BaseGameExact, given
// once per machine in BaseGameExacts.h: per-reel distributions, well under a second), the full walk
// of every stop combination through the machine's own EvaluateStops beside it when there are at most
// 10^8 combinations (the two must agree to the credit; a machine with drawn states is walked in the
// state it stands in, beside the totals of that state), and `measuredSpins` spins through the play
// command with features off. The standard error is the measured spins' own. The machine plays the
// money world `moneyWorld` (its strips where it has a set per world); `seed`, when not 0, seeds the
// generator in place of the driver's default (several seeds show whether the measured figure leans
// to one side of the exact one).
template <class Machine>
void RunMachineBaseGamePayback(benchmark::State& state, const BaseGameExact<Machine>& working,
                               int moneyWorld = RealWorld, int64_t measuredSpins = 10000000, uint32_t seed = 0) {
    const int lines = working.lines;
    constexpr int64_t MaxWalkedCombinations = 100000000;
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = BenchOptions();
        options.moneyWorld = moneyWorld;
        if (seed != 0) options.seed = seed;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<Machine>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }

        // Exact: from the strips, the lines and the pays, at one credit on each line.
        const bool fromWalk = working.from == ExactFrom::Walk;
        const auto exactStart = std::chrono::steady_clock::now();
        ExactPaybackResult exact;
        double exactFigure = 0.0;
        if (!fromWalk) {
            exactFigure = ExactFigureOf(working, *machine);
            exact = ExactTotalsOf(working, *machine);
        }
        const double exactSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - exactStart).count();
        const bool walks = fromWalk || (exact.combinations > 0 && exact.combinations <= MaxWalkedCombinations);
        ExactPaybackResult walked;
        double walkSeconds = 0.0;
        if (walks) {
            const auto walkStart = std::chrono::steady_clock::now();
            walked = ExactPayback::WalkAllStops(*machine, 1, lines);
            walkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - walkStart).count();
        }
        if (fromWalk) {
            exact = walked;
            exactFigure = walked.Payback();
        }
        const bool walkDisagrees = walks && walked.Won() != exact.Won();

        // Measured: spins through the play command with the reels drawn by the engine, features
        // off (so every spin is a base-game spin) and each win collected at once.
        machine->SetInstaSpin(true);
        machine->SetFeaturesOff(true);
        driver.Insert("1000000000");
        for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != lines; ++i)
            machine->DoCommand(CommandSelectLines);
        const auto spinStart = std::chrono::steady_clock::now();
        int64_t bet = 0;
        int64_t won = 0;
        double measuredSquares = 0.0;
        for (int64_t i = 0; i < measuredSpins; ++i) {
            if (machine->GetCredits() < lines) {
                // The stepper engine keeps its 10,000-credit insertion cap in insta-spin: top up.
                machine->SetInstaSpin(false);
                if (machine->GetPhase() != PhaseInsertMoney) machine->DoCommand(CommandInsertMoneyDialog);
                driver.Insert("1000000");
                machine->SetInstaSpin(true);
            }
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            bet += before + win - machine->GetCredits();
            won += win;
            const double ratio = static_cast<double>(win) / lines;
            measuredSquares += ratio * ratio;
        }
        const double spinSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - spinStart).count();
        const double spins = static_cast<double>(measuredSpins);
        const double measured = bet > 0 ? static_cast<double>(won) / static_cast<double>(bet) : 0.0;
        const double mean = static_cast<double>(won) / lines / spins;
        const double sd = std::sqrt(std::max(measuredSquares / spins - mean * mean, 0.0));
        const double standardError = sd / std::sqrt(spins);
        const double z = standardError > 0.0 ? (measured - exactFigure) / standardError : 0.0;

        state.counters["exact_payback"] = exactFigure;
        if (walks) state.counters["walked_payback"] = walked.Payback();
        state.counters["measured_payback"] = measured;
        state.counters["std_error"] = standardError;
        state.counters["z"] = z;
        state.counters["sd_per_spin"] = sd;
        state.counters["combinations"] = static_cast<double>(exact.combinations);
        if (!fromWalk) state.counters["exact_s"] = exactSeconds;
        state.counters["walk_s"] = walkSeconds;
        state.counters["spins"] = spins;
        state.counters["spins_s"] = spinSeconds;
        state.counters["spins_per_s"] = spinSeconds > 0.0 ? spins / spinSeconds : 0.0;
        if (walkDisagrees)
            state.SkipWithError("the exact payback and the walk of every stop combination differ");
        else if (bet != static_cast<int64_t>(lines) * measuredSpins)
            state.SkipWithError("a spin did not take its bet");
        else if (std::fabs(z) > 5.0)
            state.SkipWithError(
                ("measured and exact payback differ by " + std::to_string(z) + " standard errors").c_str());
    }
}

// The test machines' form: 25 lines.
template <class Machine, int StripLength> void RunBaseGamePayback(benchmark::State& state) {
    RunMachineBaseGamePayback(state, BaseGameExact<Machine>{25});
}

} // namespace SlotMachineBenchmarks
