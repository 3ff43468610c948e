// The Oskarind machine: per money world, the base game's line and scatter payback (ten million
// spins through the play command beside the exact figure from the strips, at upgrade level 0),
// the feature wins apart (free-spin rounds and scatter cards, from the developer's repeating
// insta-spin with features on), and spins per second.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Oskarind/VideoSlotOskarind.h"
#include "slots/video/VideoSlotDenominations.h"

#include <benchmark/benchmark.h>

namespace OskarindBench {

// The machine with the counts the insta-spin benchmark reads, and the feature wins apart.
class OskarindBenchMachine : public VideoSlotOskarind {
public:
    using VideoSlotOskarind::VideoSlotOskarind;

    struct Ledger {
        int paidSpins = 0;
        int freeSpins = 0;
        int bonusGames = 0;
        int64_t betCredits = 0;
        int64_t freeSpinRoundCredits = 0;
        int64_t cardAwardCredits = 0;
        int cardPicks = 0;
        int upgradeShows = 0;
    };
    const Ledger& GetLedger() const { return ledger_; }

    void OnPrepareSpin() override {
        VideoSlotOskarind::OnPrepareSpin();
        if (inFreeSpins_) {
            ++ledger_.freeSpins;
            return;
        }
        ++ledger_.paidSpins;
        ledger_.betCredits += static_cast<int64_t>(betPerLine_) * linesPlayed_;
    }
    void OnFreeSpinsEnded() override {
        ledger_.freeSpinRoundCredits += freeSpinTotal_;
        ++ledger_.bonusGames;
        VideoSlotOskarind::OnFreeSpinsEnded();
    }
    void StartExtraFeature() override {
        if (featureState_ == OskarindFeatureUpgradeShow) ++ledger_.upgradeShows;
        VideoSlotOskarind::StartExtraFeature();
        // In the insta-spin the pick is made and applied at once.
        if (featureState_ == OskarindFeatureCardReveal) {
            ++ledger_.cardPicks;
            ledger_.cardAwardCredits += extraFeatureTotal_;
        }
    }

private:
    Ledger ledger_;
};

void BM_OskarindBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Oskarind(), RealWorld);
}
BENCHMARK(BM_OskarindBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OskarindBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Oskarind(), DreamWorld);
}
BENCHMARK(BM_OskarindBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OskarindInstaSpin(benchmark::State& state) {
    SlotMachineBenchmarks::RunInstaSpin<OskarindBenchMachine>(state);
}
BENCHMARK(BM_OskarindInstaSpin)->Iterations(200000);

// The feature wins over a run of the developer's repeating insta-spin at max bet (features on):
// free-spin rounds and card awards in credits per credit bet, beside what the whole game paid.
void RunFeatureWins(benchmark::State& state, int world) {
    HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
    options.frameMs = 2500;
    options.moneyWorld = world;
    for (auto _ : state) {
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<OskarindBenchMachine>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        const int64_t creditsStart = machine->GetCredits();
        machine->DoCommand(CommandMaxBet);
        const int frames = static_cast<int>(state.range(0));
        for (int i = 0; i < frames && machine->IsInstaSpin(); ++i)
            driver.Frame();
        machine->SetInstaSpin(false);
        driver.WaitForIdle(2000);
        const auto& ledger = machine->GetLedger();
        const double bet = static_cast<double>(std::max<int64_t>(ledger.betCredits, 1));
        const int64_t net = machine->GetCredits() + machine->GetPendingWin() - creditsStart;
        state.counters["paid_spins"] = ledger.paidSpins;
        state.counters["free_spins"] = ledger.freeSpins;
        state.counters["free_spin_rounds"] = ledger.bonusGames;
        state.counters["free_spin_payback"] = static_cast<double>(ledger.freeSpinRoundCredits) / bet;
        state.counters["card_picks"] = ledger.cardPicks;
        state.counters["card_payback"] = static_cast<double>(ledger.cardAwardCredits) / bet;
        state.counters["upgrade_shows"] = ledger.upgradeShows;
        state.counters["whole_game_payback"] = (static_cast<double>(net) + bet) / bet;
    }
}

void BM_OskarindFeatureWinsRealWorld(benchmark::State& state) {
    RunFeatureWins(state, RealWorld);
}
BENCHMARK(BM_OskarindFeatureWinsRealWorld)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OskarindFeatureWinsDreamWorld(benchmark::State& state) {
    RunFeatureWins(state, DreamWorld);
}
BENCHMARK(BM_OskarindFeatureWinsDreamWorld)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace OskarindBench
