// The stepper-reel engine without a window, on the test mechanical machines of three and four
// reels: insta-spin speed, and the base game's exact payback (every one of 64^3 or 64^4 reel
// positions evaluated by the machine's own line evaluation) beside its payback measured over ten
// million spins through the play command.
//
// The engine never lifts its 10,000-credit insertion cap, so the spins here top the meter up
// through the insert-money panel whenever it runs low (SlotMachineBenchmarks.h assumes the cap
// lifts in insta-spin and so cannot drive this engine).
#include "machines/test/TestMechanicalSlotMachine.h"
#include "support/HeadlessMachineDriver.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace MechanicalSlotBench {

constexpr int64_t MeasuredSpins = 10000000;

HeadlessMachineDriver::Options BenchOptions() {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.realWorldCents = 1000000000000; // ten billion dollars: the meter can always be topped up
    o.soundFiles.clear();
    o.draw = false;
    return o;
}

// Puts the meter back near 10,000 credits when it cannot pay for `needed` more.
void TopUp(HeadlessMachineDriver& driver, TestMechanicalSlotMachine& machine, int64_t needed) {
    if (machine.GetCredits() >= needed && machine.GetPhase() != PhaseInsertMoney) return;
    if (machine.GetPhase() != PhaseInsertMoney) machine.DoCommand(CommandInsertMoneyDialog);
    driver.Insert("1000000");
}

void RunInstaSpin(benchmark::State& state, int reels) {
    HeadlessMachineDriver::Options options = BenchOptions();
    options.frameMs = 2500;
    HeadlessMachineDriver driver(options);
    driver.Host().SetKeepEvents(false);
    auto* machine = driver.Start<TestMechanicalSlotMachine>(reels);
    if (!driver.Load()) {
        state.SkipWithError("the machine did not load");
        return;
    }
    TopUp(driver, *machine, 0);
    const TestMechanicalSlotMachine::Ledger& ledger = machine->GetLedger();
    int64_t spins = 0;
    for (auto _ : state) {
        TopUp(driver, *machine, 200);
        machine->SetInstaSpin(true);
        machine->DoCommand(CommandMaxBet);
        driver.Frame();
        ++spins;
    }
    machine->SetInstaSpin(false);
    state.counters["spins_per_s"] =
        benchmark::Counter(static_cast<double>(ledger.paidSpins + ledger.freeSpins), benchmark::Counter::kIsRate);
    state.counters["bonus_games"] = ledger.bonusGames;
    state.counters["free_spins"] = ledger.freeSpins;
}

void RunBaseGamePayback(benchmark::State& state, int reels) {
    for (auto _ : state) {
        HeadlessMachineDriver driver(BenchOptions());
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<TestMechanicalSlotMachine>(reels);
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }

        // Exact: every combination of the reels' middle-row entries at one credit on each line.
        const int lines = machine->GetMaxLines();
        const auto walkStart = std::chrono::steady_clock::now();
        double sum = 0.0;
        double sumSquares = 0.0;
        int64_t positions = 0;
        std::array<int, 4> targets = {};
        const int fourth = reels == 4 ? TestMechanicalSlotMachineTables::StripLength : 1;
        for (targets[0] = 0; targets[0] < TestMechanicalSlotMachineTables::StripLength; ++targets[0])
            for (targets[1] = 0; targets[1] < TestMechanicalSlotMachineTables::StripLength; ++targets[1])
                for (targets[2] = 0; targets[2] < TestMechanicalSlotMachineTables::StripLength; ++targets[2])
                    for (targets[3] = 0; targets[3] < fourth; ++targets[3]) {
                        const double ratio = static_cast<double>(machine->EvaluateTargets(targets, 1, lines)) / lines;
                        sum += ratio;
                        sumSquares += ratio * ratio;
                        ++positions;
                    }
        const double exact = sum / static_cast<double>(positions);
        const double variance = sumSquares / static_cast<double>(positions) - exact * exact;
        const double walkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - walkStart).count();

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
        for (int64_t i = 0; i < MeasuredSpins; ++i) {
            if (machine->GetCredits() < lines) {
                machine->SetInstaSpin(false);
                TopUp(driver, *machine, lines);
            }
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
        const double measured = static_cast<double>(won) / static_cast<double>(bet);
        const double standardError = std::sqrt(variance / static_cast<double>(MeasuredSpins));
        const double z = (measured - exact) / standardError;

        state.counters["exact_payback"] = exact;
        state.counters["measured_payback"] = measured;
        state.counters["std_error"] = standardError;
        state.counters["z"] = z;
        state.counters["positions"] = static_cast<double>(positions);
        state.counters["lines"] = lines;
        state.counters["walk_s"] = walkSeconds;
        state.counters["spins_s"] = spinSeconds;
        if (bet != static_cast<int64_t>(lines) * MeasuredSpins)
            state.SkipWithError("a spin did not take its bet");
        else if (std::fabs(z) > 5.0)
            state.SkipWithError(
                ("measured and exact payback differ by " + std::to_string(z) + " standard errors").c_str());
    }
}

void BM_MechanicalSlotInstaSpinThreeReels(benchmark::State& state) {
    RunInstaSpin(state, 3);
}
BENCHMARK(BM_MechanicalSlotInstaSpinThreeReels)->Unit(benchmark::kMicrosecond);

void BM_MechanicalSlotInstaSpinFourReels(benchmark::State& state) {
    RunInstaSpin(state, 4);
}
BENCHMARK(BM_MechanicalSlotInstaSpinFourReels)->Unit(benchmark::kMicrosecond);

void BM_MechanicalSlotBaseGamePaybackThreeReels(benchmark::State& state) {
    RunBaseGamePayback(state, 3);
}
BENCHMARK(BM_MechanicalSlotBaseGamePaybackThreeReels)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MechanicalSlotBaseGamePaybackFourReels(benchmark::State& state) {
    RunBaseGamePayback(state, 4);
}
BENCHMARK(BM_MechanicalSlotBaseGamePaybackFourReels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace MechanicalSlotBench
