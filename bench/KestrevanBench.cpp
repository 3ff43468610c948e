// VideoSlotKestrevan without a window: per money world, the base game's line and scatter payback
// (the reels as they stop; the zodiac jackpot, the letters and the free spins apart), exact
// (per-reel distributions over all 64^5 stop combinations, too many to walk one by one) beside ten
// million spins through the play command, with the spins per second of those spins. Features are
// off, so every spin is a base-game spin. Five Constellations pay the zodiac jackpot as the spin meets
// it with the increments their own reels add, a rule the stops fix with the jackpot's amount: the exact
// figure adds it at the jackpot the machine starts with (VideoSlotKestrevan::ExactBaseGame), and the
// measured spins, features off, keep the jackpot as it stands (their Constellations feed it nothing).
// With VARNIX_BENCH_SEEDS set in the environment, each world also runs on ten seeds (1..10) of a
// million spins each, one result per seed with its own z.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"

#include <cstdlib>
#include <string>

namespace KestrevanBench {

void BM_KestrevanBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kestrevan(), RealWorld);
}
BENCHMARK(BM_KestrevanBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_KestrevanBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Kestrevan(), DreamWorld);
}
BENCHMARK(BM_KestrevanBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool KestrevanSeededRunsRegistered = [] {
    if (!std::getenv("VARNIX_BENCH_SEEDS")) return false;
    for (int world : {RealWorld, DreamWorld}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const std::string name = std::string("BM_KestrevanBaseGamePayback") +
                                     (world == RealWorld ? "RealWorld" : "DreamWorld") +
                                     "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [world, seed](benchmark::State& state) {
                                             SlotMachineBenchmarks::RunMachineBaseGamePayback(
                                                 state, BaseGameExacts::Kestrevan(), world, 1000000, seed);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

} // namespace KestrevanBench
