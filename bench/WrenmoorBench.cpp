// VideoSlotWrenmoor without a window: per money world, the base game's line and scatter payback (the
// reels as they stop; features apart) beside ten million spins through the play command, with the spins
// per second of those spins. Features are off, so every spin is a base-game spin: the free spins and
// the sign bonus are not part of the figure. "2X" on reel 5 doubles the whole spin, so the exact figure
// is the tables' walk with reel 5's stops split in two: the stops that show "2X" count twice.
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include <vector>

namespace WrenmoorBench {

namespace T = VideoSlotWrenmoorTables;

// The exact base-game payback with "2X": reel 5's stops that show it in view pay double.
double ExactWithTwoX(VideoSlotWrenmoor& machine) {
    const ExactPaybackTables tables = ExactPayback::TablesOf(machine, 1, T::LineCount);
    ExactPaybackTables plain = tables, doubled = tables;
    plain.columns[4].clear();
    plain.scatterCounts[4].clear();
    doubled.columns[4].clear();
    doubled.scatterCounts[4].clear();
    const int length = machine.GetStripLength();
    for (int stop = 0; stop < length; ++stop) {
        bool twoX = false;
        for (int row = 0; row < 3; ++row)
            twoX = twoX || machine.GetReelStrip(4, (stop + row) % length) == T::SymbolTwoX;
        ExactPaybackTables& half = twoX ? doubled : plain;
        half.columns[4].push_back(tables.columns[4][static_cast<size_t>(stop)]);
        half.scatterCounts[4].push_back(tables.scatterCounts[4][static_cast<size_t>(stop)]);
    }
    const ExactPaybackResult all = ExactPayback::Compute(tables);
    const ExactPaybackResult a = ExactPayback::Compute(plain);
    const ExactPaybackResult b = ExactPayback::Compute(doubled);
    const double won = static_cast<double>(a.Won()) + 2.0 * static_cast<double>(b.Won());
    return won / (static_cast<double>(all.combinations) * static_cast<double>(all.totalBet));
}

void BM_WrenmoorBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotWrenmoor>(
        state, T::LineCount, 10000000, nullptr, RealWorld, SlotMachineBenchmarks::ExactFrom::Tables, 0, ExactWithTwoX);
}
BENCHMARK(BM_WrenmoorBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WrenmoorBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback<VideoSlotWrenmoor>(
        state, T::LineCount, 10000000, nullptr, DreamWorld, SlotMachineBenchmarks::ExactFrom::Tables, 0, ExactWithTwoX);
}
BENCHMARK(BM_WrenmoorBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace WrenmoorBench
