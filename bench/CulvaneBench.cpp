// VideoSlotCulvane without a window, per money world:
//  - the first grid's line and scatter payback (the grid a spin stops on, before any re-spin),
//    exact and measured. Every cell draws its own stop of its reel's strip, so the fifteen cells
//    are independent and each shows a symbol with its share c / 64 of its reel's strip. The lines
//    each see one cell per reel: their exact total is the walk of the 64^5 single-cell
//    combinations through the machine's own line evaluation (ExactPayback over one-cell columns).
//    The scatter count is the sum of fifteen independent cells: its distribution is their
//    convolution. Beside it ten million insta-spins through the play command with features off
//    (no re-spins), with the spins per second;
//  - the game with its freeze re-spins and free spins, measured only: 200,000 insta-spins through
//    the play command, each played out frame by frame until the machine waits again.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Culvane/VideoSlotCulvane.h"
#include "progress/SlotStatsRecord.h"

#include <array>

namespace CulvaneBench {

namespace T = VideoSlotCulvaneTables;

template <int World> class CulvaneWorld : public VideoSlotCulvane {
public:
    explicit CulvaneWorld(VarnixGameEventListener* host) : VideoSlotCulvane(host) {
        LoadReelStrips();
        InitReels();
    }
    // The chosen world's strips whatever the seat's money world.
    void LoadReelStrips() override {
        VideoSlotCulvane::LoadReelStrips();
        CopyReelStrips(T::MainStrips[World == DreamWorld ? 1 : 0]);
    }
};

struct FirstGridExact {
    double line = 0.0;
    double scatter = 0.0;
};

// The first grid's exact payback at one credit on each of the 25 lines.
FirstGridExact ComputeFirstGridExact(VideoSlotCulvane& machine, int world) {
    FirstGridExact result;
    ExactPaybackTables tables;
    tables.columns.assign(T::ReelCount, {});
    tables.scatterCounts.assign(T::ReelCount, std::vector<int32_t>(T::StripLength, 0));
    for (int r = 0; r < T::ReelCount; ++r)
        for (int stop = 0; stop < T::StripLength; ++stop)
            tables.columns[static_cast<size_t>(r)].push_back({T::MainStrips[world][r][stop]});
    tables.lineCells.assign(T::LineCount, std::vector<int32_t>(T::ReelCount, 0));
    tables.betPerLine = 1;
    tables.linePay = [&machine](const std::vector<int32_t>& symbols, int line) {
        return machine.EvaluateLineSymbols(symbols, line, 1);
    };
    tables.scatterPay = [](int) -> int64_t { return 0; };
    const ExactPaybackResult lines = ExactPayback::Compute(tables);
    result.line = static_cast<double>(lines.lineWon) / (static_cast<double>(lines.combinations) * T::LineCount);

    // The scatter count over the fifteen cells.
    std::array<double, T::CellCount + 1> count{};
    count[0] = 1.0;
    int cells = 0;
    for (int r = 0; r < T::ReelCount; ++r) {
        int scatters = 0;
        for (int stop = 0; stop < T::StripLength; ++stop)
            if (T::MainStrips[world][r][stop] == T::SymbolScatter) ++scatters;
        const double p = static_cast<double>(scatters) / T::StripLength;
        for (int row = 0; row < T::RowCount; ++row) {
            ++cells;
            for (int n = cells; n >= 0; --n)
                count[static_cast<size_t>(n)] =
                    count[static_cast<size_t>(n)] * (1.0 - p) + (n > 0 ? count[static_cast<size_t>(n - 1)] * p : 0.0);
        }
    }
    for (int n = 1; n <= T::CellCount; ++n)
        result.scatter += count[static_cast<size_t>(n)] * T::ScatterPays[std::min(n - 1, T::ScatterPayCount - 1)];
    return result;
}

template <int World> void RunFirstGridPayback(benchmark::State& state) {
    constexpr int64_t Spins = 10000000;
    constexpr int Lines = T::LineCount;
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = World;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<CulvaneWorld<World>>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        const FirstGridExact exact = ComputeFirstGridExact(*machine, World == DreamWorld ? 1 : 0);

        machine->SetInstaSpin(true);
        machine->SetFeaturesOff(true); // the first grid is paid as it stands: no re-spins
        driver.Insert("1000000000");
        for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != Lines; ++i)
            machine->DoCommand(CommandSelectLines);
        const auto start = std::chrono::steady_clock::now();
        int64_t bet = 0, paid = 0, lineWon = 0, scatterWon = 0;
        double squares = 0.0;
        for (int64_t i = 0; i < Spins; ++i) {
            const int64_t before = machine->GetCredits();
            machine->DoCommand(CommandPlay);
            int64_t line = 0, scatter = 0;
            for (const WinRecord& win : machine->GetWins())
                (win.kind == WinKindPayline ? line : scatter) += win.amount;
            const int64_t win = machine->GetPendingWin();
            if (win > 0) machine->DoCommand(CommandCollect);
            bet += before + win - machine->GetCredits();
            paid += win;
            lineWon += line;
            scatterWon += scatter;
            const double ratio = static_cast<double>(win) / Lines;
            squares += ratio * ratio;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double spins = static_cast<double>(Spins);
        const double measured = static_cast<double>(lineWon + scatterWon) / static_cast<double>(bet);
        const double mean = static_cast<double>(lineWon + scatterWon) / Lines / spins;
        const double standardError = std::sqrt(std::max(squares / spins - mean * mean, 0.0)) / std::sqrt(spins);
        const double exactTotal = exact.line + exact.scatter;
        const double z = standardError > 0.0 ? (measured - exactTotal) / standardError : 0.0;
        state.counters["exact_line"] = exact.line;
        state.counters["exact_scatter"] = exact.scatter;
        state.counters["exact_payback"] = exactTotal;
        state.counters["measured_line"] = static_cast<double>(lineWon) / static_cast<double>(bet);
        state.counters["measured_scatter"] = static_cast<double>(scatterWon) / static_cast<double>(bet);
        state.counters["measured_payback"] = measured;
        state.counters["std_error"] = standardError;
        state.counters["z"] = z;
        state.counters["spins"] = spins;
        state.counters["spins_per_s"] = seconds > 0.0 ? spins / seconds : 0.0;
        if (bet != static_cast<int64_t>(Lines) * Spins)
            state.SkipWithError("a spin did not take its bet");
        else if (lineWon + scatterWon != paid)
            state.SkipWithError("the wins listed and the wins paid differ");
        else if (std::fabs(z) > 5.0)
            state.SkipWithError(
                ("measured and exact payback differ by " + std::to_string(z) + " standard errors").c_str());
    }
}

// The whole game (re-spins and free spins), measured from the session's statistics record: the money
// bet and won over the spins. The spins start at one credit a line; the developer's insta-spin may
// play a spin of its own at the maximum bet after a long feature, which the record counts as well.
template <int World> void RunGamePayback(benchmark::State& state) {
    constexpr int64_t Spins = 200000;
    constexpr int Lines = T::LineCount;
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = World;
        options.frameMs = 100;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<CulvaneWorld<World>>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        const auto start = std::chrono::steady_clock::now();
        int64_t spins = 0;
        uint64_t frames = 0;
        while (spins < Spins) {
            if (driver.IsIdle()) {
                if (machine->GetPendingWin() > 0) machine->DoCommand(CommandCollect);
                for (int i = 0; i < 10 && machine->GetBetPerLine() != 1; ++i)
                    machine->DoCommand(CommandBetOne);
                for (int i = 0; i < 50 && machine->GetLinesPlayed() != Lines; ++i)
                    machine->DoCommand(CommandSelectLines);
                machine->DoCommand(CommandPlay);
                ++spins;
            } else {
                driver.Frame();
                ++frames;
            }
        }
        if (!driver.WaitForIdle()) {
            state.SkipWithError("the last spin did not end");
            return;
        }
        if (machine->GetPendingWin() > 0) machine->DoCommand(CommandCollect);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!machine->GetSessionStats()) {
            state.SkipWithError("no session record");
            return;
        }
        const SlotStatsRecord head = SlotStatsRecord::FromBytes(machine->GetSessionStats());
        state.counters["measured_payback"] =
            head.moneyBet > 0 ? static_cast<double>(head.moneyWon) / static_cast<double>(head.moneyBet) : 0.0;
        state.counters["spins"] = static_cast<double>(head.bets);
        state.counters["frames_per_spin"] = static_cast<double>(frames) / static_cast<double>(spins);
        state.counters["spins_per_s"] = seconds > 0.0 ? static_cast<double>(head.bets) / seconds : 0.0;
    }
}

void BM_CulvaneFirstGridPaybackRealWorld(benchmark::State& state) {
    RunFirstGridPayback<RealWorld>(state);
}
BENCHMARK(BM_CulvaneFirstGridPaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CulvaneFirstGridPaybackDreamWorld(benchmark::State& state) {
    RunFirstGridPayback<DreamWorld>(state);
}
BENCHMARK(BM_CulvaneFirstGridPaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CulvaneGameWithReSpinsRealWorld(benchmark::State& state) {
    RunGamePayback<RealWorld>(state);
}
BENCHMARK(BM_CulvaneGameWithReSpinsRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CulvaneGameWithReSpinsDreamWorld(benchmark::State& state) {
    RunGamePayback<DreamWorld>(state);
}
BENCHMARK(BM_CulvaneGameWithReSpinsDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CulvaneBench
