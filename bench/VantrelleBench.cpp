// The Vantrelle honeycomb machine without a window, through the shared harness: per money world the
// base game's payback over ten million spins beside the exact figure from its tables, and the
// insta-spin speed with the features on, their wins counted apart from the base game's. The strips
// repeat after 64 stops, so the exact figure is also worked out over the 64^5 column positions of
// the listed stops (it must equal the full strips' figure), and a walk of the machine's own
// EvaluateStops over every combination of the last three columns, for a few stops of the first
// two, checks those tables to the credit. Sticky wilds and the wild spread are kept out of the base
// game. The rotation bonus is fixed by the stops alone (the head on the centre cell), so it is part of
// the figure: the exact figure pays its twelve rotations on the stops that open it
// (HexagonSlotVantrelle::ExactBaseGame), and the measured spins, features off, pay them at once.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"

#include <chrono>

namespace VantrelleBench {

// The machine with the ledger the harness reads, in the money world it is told, counting what its
// features pay.
template <int World> class VantrelleBenchMachine : public HexagonSlotVantrelle {
public:
    struct Ledger {
        int paidSpins = 0;
        int freeSpins = 0;
        int bonusGames = 0; // rotation bonuses
        int wildSpreads = 0;
        int64_t totalBet = 0;       // credits
        int64_t rotationWon = 0;    // credits the rotation bonuses paid
        int64_t spreadSpinsWon = 0; // credits the spins with a wild spread paid (their lines included)
        int64_t lineWon = 0;        // credits of the payline records of every spin
        int64_t scatterWon = 0;     // credits of the scatter records of every spin
    };
    // The last machine built: the benchmark reads its ledger once the harness is done.
    static inline Ledger last;

    VantrelleBenchMachine(VarnixGameEventListener* host) : HexagonSlotVantrelle(host) {
        if (moneyWorld_ != World) {
            moneyWorld_ = static_cast<uint8_t>(World);
            LoadReelStrips();
            InitReels();
        }
        last = Ledger();
    }
    const Ledger& GetLedger() const { return last; }

    void OnPrepareSpin() override {
        HexagonSlotVantrelle::OnPrepareSpin();
        ++last.paidSpins;
        last.totalBet += static_cast<int64_t>(betPerLine_) * linesPlayed_;
        spreadSpin_ = false;
    }
    void StartInGameBonus() override {
        if (featureMode_ == FeatureModeWildSpread) {
            ++last.wildSpreads;
            spreadSpin_ = true;
        } else if (featureMode_ == FeatureModeRaRotation) {
            ++last.bonusGames;
        }
        HexagonSlotVantrelle::StartInGameBonus();
    }
    void RecordSpinStats(bool countBet) override {
        for (const WinRecord& win : wins_) {
            if (win.kind == WinKindPayline) last.lineWon += win.amount;
            if (win.kind == WinKindScatterAnywhere && !win.symbols.empty() && IsScatter(win.symbols[0]))
                last.scatterWon += win.amount;
            if (win.line < 0 && !win.symbols.empty() && IsInGameBonusSymbol(win.symbols[0]))
                last.rotationWon += win.amount;
        }
        if (spreadSpin_) last.spreadSpinsWon += pendingWin_;
        spreadSpin_ = false;
        HexagonSlotVantrelle::RecordSpinStats(countBet);
    }

private:
    bool spreadSpin_ = false;
};

template <int World> void InstaSpin(benchmark::State& state) {
    using Machine = VantrelleBenchMachine<World>;
    SlotMachineBenchmarks::RunInstaSpin<Machine>(state);
    const typename Machine::Ledger& l = Machine::last;
    const double bet = l.totalBet > 0 ? static_cast<double>(l.totalBet) : 1.0;
    state.counters["wild_spreads"] = l.wildSpreads;
    state.counters["rotation_bonuses"] = l.bonusGames;
    state.counters["rotation_payback"] = static_cast<double>(l.rotationWon) / bet;
    state.counters["spread_spins_payback"] = static_cast<double>(l.spreadSpinsWon) / bet;
}

void BM_VantrelleInstaSpinRealWorld(benchmark::State& state) {
    InstaSpin<RealWorld>(state);
}
void BM_VantrelleInstaSpinDreamWorld(benchmark::State& state) {
    InstaSpin<DreamWorld>(state);
}
BENCHMARK(BM_VantrelleInstaSpinRealWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VantrelleInstaSpinDreamWorld)->Unit(benchmark::kMicrosecond);

// The harness's figures, with the measured spins' line and scatter pays apart.
template <int World> void BaseGamePayback(benchmark::State& state) {
    using Machine = VantrelleBenchMachine<World>;
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Vantrelle<Machine>(), World);
    const typename Machine::Ledger& l = Machine::last;
    const double bet = l.totalBet > 0 ? static_cast<double>(l.totalBet) : 1.0;
    state.counters["measured_line_payback"] = static_cast<double>(l.lineWon) / bet;
    state.counters["measured_scatter_payback"] = static_cast<double>(l.scatterWon) / bet;
}

void BM_VantrelleBaseGamePaybackRealWorld(benchmark::State& state) {
    BaseGamePayback<RealWorld>(state);
}
void BM_VantrelleBaseGamePaybackDreamWorld(benchmark::State& state) {
    BaseGamePayback<DreamWorld>(state);
}
BENCHMARK(BM_VantrelleBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_VantrelleBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The exact base-game figure over the 64^5 positions of the listed stops, and the walk of the
// machine's own evaluation over the 64^3 combinations of the last three columns at each of a few
// stops of the first two.
template <int World> void ExactOverListedStops(benchmark::State& state) {
    constexpr int Listed = VantrelleTables::ListedStops;
    constexpr int Lines = VantrelleTables::Lines;
    const int firstStops[][2] = {{0, 0}, {3, 24}, {21, 47}, {54, 13}, {61, 58}};
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = World;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<VantrelleBenchMachine<World>>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        const ExactPaybackResult fullExact = HexagonSlotVantrelle::ExactBaseGame(*machine, 1, Lines);
        // Each column's listed stops, or one stop of it.
        auto stopsKept = [](int only) {
            std::vector<bool> kept(static_cast<size_t>(VantrelleTables::StripLength), false);
            for (int s = 0; s < Listed; ++s)
                kept[static_cast<size_t>(s)] = only < 0 || s == only;
            return kept;
        };
        const std::vector<std::vector<bool>> listedStops(VantrelleTables::ColumnCount, stopsKept(-1));
        const ExactPaybackResult exact = HexagonSlotVantrelle::ExactBaseGame(*machine, 1, Lines, listedStops);
        // 128 stops a column repeat the 64 listed: 2^5 times the combinations, 2^5 times the wins.
        const bool repeats = fullExact.Won() == 32 * exact.Won() && fullExact.combinations == 32 * exact.combinations;

        bool walkAgrees = true;
        int64_t walked = 0;
        const auto walkStart = std::chrono::steady_clock::now();
        for (const auto& first : firstStops) {
            std::vector<std::vector<bool>> slice = listedStops;
            for (int c = 0; c < 2; ++c)
                slice[static_cast<size_t>(c)] = stopsKept(first[c]);
            const ExactPaybackResult sliceExact = HexagonSlotVantrelle::ExactBaseGame(*machine, 1, Lines, slice);
            int64_t lineWon = 0;
            int64_t scatterWon = 0;
            int stops[HexagonSlotVantrelle::MaxReels] = {first[0], first[1]};
            for (int s2 = 0; s2 < Listed; ++s2)
                for (int s3 = 0; s3 < Listed; ++s3)
                    for (int s4 = 0; s4 < Listed; ++s4) {
                        stops[2] = s2;
                        stops[3] = s3;
                        stops[4] = s4;
                        const int64_t total = machine->EvaluateStops(stops, 1, Lines);
                        int64_t lines = 0;
                        for (const WinRecord& win : machine->GetWins())
                            if (win.kind == WinKindPayline) lines += win.amount;
                        lineWon += lines;
                        scatterWon += total - lines;
                        ++walked;
                    }
            walkAgrees = walkAgrees && lineWon == sliceExact.lineWon && scatterWon == sliceExact.scatterWon;
        }
        const double walkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - walkStart).count();
        state.counters["exact_payback"] = exact.Payback();
        state.counters["exact_line_payback"] =
            static_cast<double>(exact.lineWon) / (static_cast<double>(exact.combinations) * exact.totalBet);
        state.counters["exact_scatter_payback"] =
            static_cast<double>(exact.scatterWon) / (static_cast<double>(exact.combinations) * exact.totalBet);
        state.counters["combinations"] = static_cast<double>(exact.combinations);
        state.counters["walked"] = static_cast<double>(walked);
        state.counters["walk_s"] = walkSeconds;
        state.counters["evaluations_per_s"] = walkSeconds > 0.0 ? static_cast<double>(walked) / walkSeconds : 0.0;
        if (!repeats)
            state.SkipWithError("the 64 listed stops and the 128-stop strips give different figures");
        else if (!walkAgrees)
            state.SkipWithError("the walk of EvaluateStops and the exact tables differ");
    }
}

void BM_VantrelleExactListedStopsRealWorld(benchmark::State& state) {
    ExactOverListedStops<RealWorld>(state);
}
void BM_VantrelleExactListedStopsDreamWorld(benchmark::State& state) {
    ExactOverListedStops<DreamWorld>(state);
}
BENCHMARK(BM_VantrelleExactListedStopsRealWorld)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_VantrelleExactListedStopsDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace VantrelleBench
