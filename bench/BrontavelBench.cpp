// VideoSlotBrontavel without a window: per money world, the base game's line and scatter payback,
// exact (per-reel distributions over all 64^5 stop combinations; that many are too many to walk
// one by one) beside ten million spins through the play command, with the spins per second of
// those spins. Features are off, so every spin is a base-game spin: the bonus map's rooms are not
// part of the figure. Beside them, the time the connect-four engine takes for the computer's
// deepest move of the four-gems room (depth 4 on 8 x 6), on an empty board and in mid-game.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"
#include "machines/downloads/ConnectFour/ConnectFour.h"

#include <cstdlib>

namespace BrontavelBench {

void BM_BrontavelBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brontavel(), RealWorld);
}
BENCHMARK(BM_BrontavelBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BrontavelBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Brontavel(), DreamWorld);
}
BENCHMARK(BM_BrontavelBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The position before the computer's move: empty, or after twelve pieces of a game in which no
// side has won (columns as played, the player first).
void SetUpBoard(bool midGame) {
    c4_shutdown();
    c4_begin(8, 6, 4);
    if (!midGame) return;
    const int columns[12] = {3, 4, 3, 2, 5, 4, 4, 3, 2, 5, 6, 1};
    for (int i = 0; i < 12; ++i)
        c4_play_column(i % 2, columns[i], nullptr);
}

void RunChooseAndPlay(benchmark::State& state, bool midGame) {
    std::srand(144u);
    int64_t moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpBoard(midGame);
        state.ResumeTiming();
        int32_t column = -1;
        benchmark::DoNotOptimize(c4_choose_and_play(1, 4, &column, nullptr));
        benchmark::DoNotOptimize(column);
        ++moves;
    }
    c4_shutdown();
    state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}

void BM_ConnectFourDepth4EmptyBoard(benchmark::State& state) {
    RunChooseAndPlay(state, false);
}
BENCHMARK(BM_ConnectFourDepth4EmptyBoard)->Unit(benchmark::kMicrosecond);

void BM_ConnectFourDepth4MidGame(benchmark::State& state) {
    RunChooseAndPlay(state, true);
}
BENCHMARK(BM_ConnectFourDepth4MidGame)->Unit(benchmark::kMicrosecond);

} // namespace BrontavelBench
