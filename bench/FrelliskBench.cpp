// VideoSlotFrellisk without a window: per money world, the base game's line and scatter payback of
// its main strips, exact (per-reel distributions over all 256^5 stop combinations; that many are
// far too many to walk one by one) beside ten million spins through the play command, with the
// spins per second of those spins. Features are off, so every spin is a base-game spin: the hearts
// (the in-game bonus) and the note-matching bonus are not part of that figure. They are printed
// apart, exact from the same distributions: how often a spin shows both wolves (the hearts' trigger)
// and how many Notes a spin sends to the staff on average (16 start the bonus game).
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

namespace FrelliskBench {

namespace T = VideoSlotFrelliskTables;

void BM_FrelliskBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Frellisk(), RealWorld);
}
BENCHMARK(BM_FrelliskBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FrelliskBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Frellisk(), DreamWorld);
}
BENCHMARK(BM_FrelliskBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The machine with a line's Notes counted instead of paid.
class FrelliskNoteCounter : public VideoSlotFrellisk {
public:
    using VideoSlotFrellisk::VideoSlotFrellisk;
    // The Notes a line of these symbols sends to the staff: count - 2 for a Note line of 3 or more.
    int64_t NotesOfLine(const std::vector<int32_t>& symbols, int line) {
        ClearWins();
        const int32_t bet = betPerLine_;
        betPerLine_ = 1;
        EvaluateLine(symbols, line);
        betPerLine_ = bet;
        int64_t notes = 0;
        for (const WinRecord& w : wins_)
            if (w.kind == WinKindPayline && !w.symbols.empty() && w.symbols[0] == T::SymbolNote && w.count >= 3)
                notes += w.count - 2;
        ClearWins();
        return notes;
    }
};

// Per money world: the chance that a base-game spin shows the male Wild on reels 1..4 and the
// WildFemale on reel 5, and the Notes a spin sends on average, both exact (the product of the
// reels' distributions and the line tuples weighted by their combinations).
void FeatureRates(benchmark::State& state, int world) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = world;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<FrelliskNoteCounter>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        ExactPaybackTables tables = ExactPayback::TablesOf(*machine, 1, T::LineCount);
        double noMale = 1.0;
        double female = 0.0;
        for (int r = 0; r < T::ReelCount; ++r) {
            int64_t shows = 0;
            const int symbol = r < 4 ? T::SymbolWild : T::SymbolWildFemale;
            for (const auto& column : tables.columns[static_cast<size_t>(r)]) {
                bool any = false;
                for (int row = 1; row <= T::RowCount; ++row)
                    any = any || column[static_cast<size_t>(row)] == symbol;
                shows += any ? 1 : 0;
            }
            const double p =
                static_cast<double>(shows) / static_cast<double>(tables.columns[static_cast<size_t>(r)].size());
            if (r < 4)
                noMale *= 1.0 - p;
            else
                female = p;
        }
        tables.linePay = [machine](const std::vector<int32_t>& symbols, int line) {
            return machine->NotesOfLine(symbols, line);
        };
        tables.scatterPay = [](int) -> int64_t { return 0; };
        const ExactPaybackResult notes = ExactPayback::Compute(tables);
        const double notesPerSpin = static_cast<double>(notes.lineWon) / static_cast<double>(notes.combinations);
        state.counters["hearts_trigger_chance"] = (1.0 - noMale) * female;
        state.counters["notes_per_spin"] = notesPerSpin;
        state.counters["spins_per_bonus"] = notesPerSpin > 0.0 ? 16.0 / notesPerSpin : 0.0;
    }
}

void BM_FrelliskFeatureRatesRealWorld(benchmark::State& state) {
    FeatureRates(state, RealWorld);
}
BENCHMARK(BM_FrelliskFeatureRatesRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FrelliskFeatureRatesDreamWorld(benchmark::State& state) {
    FeatureRates(state, DreamWorld);
}
BENCHMARK(BM_FrelliskFeatureRatesDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace FrelliskBench
