// VideoSlotTorrevalProgressive without a window: per money world, the base game's line and scatter
// payback of its strips, exact (per-reel distributions over all 64^5 stop combinations; that many
// are too many to walk one by one) beside ten million spins through the play command with features
// off, with the spins per second of those spins. Apart from it, the full return of the developer's
// repeating insta-spin with every feature on (the shatter cascades, the scatter select filling the
// meters, the temple climb and its jackpots), measured from the credits and the bets of the spins.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"
#include "progress/SlotStatsRecord.h"

namespace TorrevalProgressiveBench {

void BM_TorrevalBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::TorrevalProgressive(), RealWorld);
}
BENCHMARK(BM_TorrevalBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TorrevalBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::TorrevalProgressive(), DreamWorld);
}
BENCHMARK(BM_TorrevalBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

// The full return: one insta-spin frame after another (2.5 s of game time each, so the waits of the
// win display and of the features pass), at the maximum bet.
void RunFullReturn(benchmark::State& state, int moneyWorld) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = moneyWorld;
        options.frameMs = 2500;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<VideoSlotTorrevalProgressive>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        const int64_t start = machine->GetCredits();
        machine->DoCommand(CommandMaxBet);
        const auto began = std::chrono::steady_clock::now();
        const int frames = static_cast<int>(state.range(0));
        for (int i = 0; i < frames; ++i)
            driver.Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!machine->GetSessionStats()) {
            state.SkipWithError("no session");
            return;
        }
        const SlotStatsRecord head = SlotStatsRecord::FromBytes(machine->GetSessionStats());
        const int64_t staked = static_cast<int64_t>(head.bets) * machine->GetMaxLines() * machine->GetMaxBetPerLine();
        const int64_t won = machine->GetCredits() + machine->GetPendingWin() - start + staked;
        const uint8_t* bytes = machine->GetSessionStats();
        auto i32 = [bytes](int at) {
            return static_cast<double>(static_cast<int32_t>(
                static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24));
        };
        state.counters["full_return"] = staked > 0 ? static_cast<double>(won) / static_cast<double>(staked) : 0.0;
        state.counters["spins"] = head.bets;
        state.counters["spins_per_s"] = seconds > 0.0 ? head.bets / seconds : 0.0;
        state.counters["temple_rounds"] = i32(88);
        state.counters["jackpots"] = i32(112) + i32(116) + i32(120) + i32(124);
    }
}

void BM_TorrevalFullReturnRealWorld(benchmark::State& state) {
    RunFullReturn(state, RealWorld);
}
BENCHMARK(BM_TorrevalFullReturnRealWorld)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TorrevalFullReturnDreamWorld(benchmark::State& state) {
    RunFullReturn(state, DreamWorld);
}
BENCHMARK(BM_TorrevalFullReturnDreamWorld)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace TorrevalProgressiveBench
