// VideoSlotQuenderlin without a window, per money world:
//  - the base game's line and scatter payback of its strips, exact (per-reel distributions over all
//    128^5 stop combinations; that many are too many to walk one by one) beside ten million spins
//    through the play command with features off, with the spins per second of those spins;
//  - the features printed apart: a million spins of the developer's repeating insta-spin with the
//    features on, their returns split into the reels as they stop (lines and scatters without the
//    wind wilds), what the Free Fall's wind wilds add to the lines, and the plane bonus; beside them
//    the exact base figure again, and the spins per second of that run.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include <chrono>

namespace QuenderlinBench {

namespace T = VideoSlotQuenderlinTables;

void BM_QuenderlinBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quenderlin(), RealWorld);
}
BENCHMARK(BM_QuenderlinBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuenderlinBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quenderlin(), DreamWorld);
}
BENCHMARK(BM_QuenderlinBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The machine with a tally of every paid spin's evaluation: its bet, the plane bonus's record, and
// what its lines and scatters pay with and without the wind wilds standing on the reels.
class TalliedQuenderlin : public VideoSlotQuenderlin {
public:
    using VideoSlotQuenderlin::VideoSlotQuenderlin;

    int64_t spins = 0;
    int64_t bet = 0;
    int64_t reels = 0;    // lines and scatters of the reels as they stopped
    int64_t windWild = 0; // what the wind wilds added to them
    int64_t bonus = 0;
    int64_t freeFalls = 0;
    int64_t bonusGames = 0;

    void OnSpinWon() override { Tally(); }
    void OnSpinLost() override { Tally(); }

private:
    void Tally() {
        ++spins;
        bet += TotalBetCredits();
        int64_t bonusWin = 0;
        int64_t total = 0;
        for (const WinRecord& win : wins_) {
            total += win.amount;
            if (!win.symbols.empty() && win.symbols[0] == T::SymbolBonus) bonusWin += win.amount;
        }
        if (bonusSettled_) ++bonusGames;
        bonus += bonusWin;
        int64_t withoutWilds = total - bonusWin;
        bool anyWild = false;
        for (const auto& cell : windWildCells_)
            anyWild = anyWild || cell->state != 2;
        if (anyWild) {
            ++freeFalls;
            const std::vector<WinRecord> kept = wins_;
            std::vector<std::unique_ptr<WindWildCell>> cells;
            cells.swap(windWildCells_);
            wins_.clear();
            EvaluatePaylines();
            EvaluateScatters();
            withoutWilds = 0;
            for (const WinRecord& win : wins_)
                withoutWilds += win.amount;
            cells.swap(windWildCells_);
            wins_ = kept;
        }
        reels += withoutWilds;
        windWild += total - bonusWin - withoutWilds;
    }
};

void RunFeatureSplit(benchmark::State& state, int moneyWorld) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = moneyWorld;
        options.frameMs = 2500; // the feature phases' waits pass within a frame
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<TalliedQuenderlin>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        const ExactPaybackResult exact = ExactPayback::Compute(ExactPayback::TablesOf(*machine, 1, T::LineCount));
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        machine->DoCommand(CommandMaxBet);
        const int64_t wanted = 1000000;
        const auto start = std::chrono::steady_clock::now();
        while (machine->spins < wanted && machine->IsInstaSpin())
            driver.Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double bet = static_cast<double>(std::max<int64_t>(machine->bet, 1));
        state.counters["exact_base_payback"] = exact.Payback();
        state.counters["reels_payback"] = static_cast<double>(machine->reels) / bet;
        state.counters["wind_wild_payback"] = static_cast<double>(machine->windWild) / bet;
        state.counters["bonus_payback"] = static_cast<double>(machine->bonus) / bet;
        state.counters["total_payback"] =
            static_cast<double>(machine->reels + machine->windWild + machine->bonus) / bet;
        state.counters["free_falls"] = static_cast<double>(machine->freeFalls);
        state.counters["bonus_games"] = static_cast<double>(machine->bonusGames);
        state.counters["spins"] = static_cast<double>(machine->spins);
        state.counters["spins_per_s"] = seconds > 0.0 ? static_cast<double>(machine->spins) / seconds : 0.0;
        if (!machine->IsInstaSpin()) state.SkipWithError("the insta-spin stopped (credits ran out)");
    }
}

void BM_QuenderlinFeaturesApartRealWorld(benchmark::State& state) {
    RunFeatureSplit(state, RealWorld);
}
BENCHMARK(BM_QuenderlinFeaturesApartRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuenderlinFeaturesApartDreamWorld(benchmark::State& state) {
    RunFeatureSplit(state, DreamWorld);
}
BENCHMARK(BM_QuenderlinFeaturesApartDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace QuenderlinBench
