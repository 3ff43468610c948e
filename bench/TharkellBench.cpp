// VideoSlotTharkell without a window: per money world, the base game's payback of its lines and of
// the wilds in view (the scatter), exact (per-reel distributions over all 64^5 stop combinations)
// beside ten million spins through the play command, with the spins per second of those spins.
// Features are off, so every spin is a base-game spin: the free-spin rounds are not part of the figure.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

namespace TharkellBench {

namespace T = VideoSlotTharkellTables;

// The machine as the shared harness reads its scatter: the harness pays a scatter count from the
// pay-table row of GetScatterSymbol, while the machine pays the wilds in view from a table of its
// own (3, 15 and 90 total bets for 3, 4 and 5 or more). The bench gives that table to the harness as
// the row of a symbol no strip holds, counted wherever a wild stands; the machine's own evaluation,
// which the measured spins go through, counts the wilds itself and is not changed.
class TharkellScatterRow : public VideoSlotTharkell {
public:
    static constexpr int ScatterRow = 19;
    explicit TharkellScatterRow(VarnixGameEventListener* host) : VideoSlotTharkell(host) { LoadPayTable(); }
    void LoadPayTable() override {
        VideoSlotTharkell::LoadPayTable();
        for (int count = 1; count <= MaxCountOfAKind; ++count)
            payTable_[ScatterRow][count - 1] = T::ScatterPayFor(count);
    }
    int GetScatterSymbol() override { return ScatterRow; }
    int CountSymbolOnReel(int reel, int symbol, bool countWilds) override {
        if (symbol == ScatterRow) return VideoSlotTharkell::CountSymbolOnReel(reel, T::SymbolWild, false);
        return VideoSlotTharkell::CountSymbolOnReel(reel, symbol, countWilds);
    }
};

void BM_TharkellBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<TharkellScatterRow>(state, T::LineCount, 10000000, nullptr,
                                                                         RealWorld);
}
BENCHMARK(BM_TharkellBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TharkellBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<TharkellScatterRow>(state, T::LineCount, 10000000, nullptr,
                                                                         DreamWorld);
}
BENCHMARK(BM_TharkellBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TharkellBench
