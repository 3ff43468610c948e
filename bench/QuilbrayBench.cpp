// VideoSlotQuilbray without a window. Per money world:
//  - the base game's line and scatter payback of the reels as they stop, exact (per-reel
//    distributions over all 64^5 stop combinations; that many are too many to walk one by one)
//    beside ten million spins through the play command with features off, with the spins per
//    second of those spins;
//  - the full return beside it, measured only: a million maximum bets of the developer's insta-spin
//    with the stone feature played (the insta-spin picks the first cell it may) and the bonus paid
//    as the developer's auto-spin pays it (21 total bets); the lines and scatters of the paid spins,
//    the stone feature's re-spins and the bonus are printed apart.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"
#include "progress/SlotStatsRecord.h"

#include <cstring>

namespace QuilbrayBench {

int32_t SessionBets(const VideoSlotQuilbray& machine) {
    return machine.GetSessionStats() ? SlotStatsRecord::FromBytes(machine.GetSessionStats()).bets : 0;
}

// The session's bonus rounds and their total (the bonus block at offset 88: rounds at 88, the
// total at 104). The one-byte round counter of the record stops at 255, so it cannot count them.
int32_t SessionBonusRounds(const VideoSlotQuilbray& machine) {
    int32_t rounds = 0;
    if (machine.GetSessionStats()) std::memcpy(&rounds, machine.GetSessionStats() + 88, sizeof rounds);
    return rounds;
}

int64_t SessionBonusTotal(const VideoSlotQuilbray& machine) {
    int64_t total = 0;
    if (machine.GetSessionStats()) std::memcpy(&total, machine.GetSessionStats() + 104, sizeof total);
    return total;
}

// The developer's insta-spin plays on by itself from a maximum bet, a frame at a time: each frame
// pays what the last evaluation won and may take the next bet. What a frame pays belongs to the
// stone feature when the reels showed a re-spin's result as it began.
void RunFullGame(benchmark::State& state, int moneyWorld, int32_t spins = 1000000) {
    for (auto _ : state) {
        HeadlessMachineDriver::Options options = SlotMachineBenchmarks::BenchOptions();
        options.moneyWorld = moneyWorld;
        HeadlessMachineDriver driver(options);
        driver.Host().SetKeepEvents(false);
        auto* machine = driver.Start<VideoSlotQuilbray>();
        if (!driver.Load()) {
            state.SkipWithError("the machine did not load");
            return;
        }
        machine->SetInstaSpin(true);
        driver.Insert("1000000000");
        const int64_t creditsAtStart = machine->GetCredits();
        machine->DoCommand(CommandMaxBet);
        const int64_t totalBet = int64_t{machine->GetBetPerLine()} * machine->GetLinesPlayed();
        const auto start = std::chrono::steady_clock::now();
        int64_t stoneWon = 0; // what the re-spins paid, a bonus of a re-spin included
        int64_t bonusWon = 0; // bonus games of paid spins
        int64_t bonusGames = 0;
        int64_t stoneFeatures = 0;
        int64_t frames = 0;
        while (SessionBets(*machine) < spins && frames < int64_t{40} * spins) {
            const bool respin = machine->IsRespinResult();
            const int32_t betsBefore = SessionBets(*machine);
            const int64_t creditsBefore = machine->GetCredits();
            const int32_t roundsBefore = SessionBonusRounds(*machine);
            const int64_t bonusTotalBefore = SessionBonusTotal(*machine);
            const bool stonesBefore = machine->GetPhase() == PhaseExtraFeatureTriggered;
            driver.Frame();
            ++frames;
            const int64_t paid =
                machine->GetCredits() - creditsBefore + (SessionBets(*machine) - betsBefore) * totalBet;
            if (respin) stoneWon += paid;
            if (!stonesBefore && machine->GetPhase() == PhaseExtraFeatureTriggered) ++stoneFeatures;
            if (SessionBonusRounds(*machine) != roundsBefore) {
                bonusGames += SessionBonusRounds(*machine) - roundsBefore;
                if (!machine->IsRespinResult()) bonusWon += SessionBonusTotal(*machine) - bonusTotalBefore;
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int64_t bets = SessionBets(*machine);
        // The last spin's win still waiting is left out with its bet.
        const int64_t bet = bets * totalBet;
        const int64_t won = machine->GetCredits() - creditsAtStart + bet;
        const double paidIn = static_cast<double>(bet);
        state.counters["full_payback"] = bet > 0 ? static_cast<double>(won) / paidIn : 0.0;
        state.counters["lines_scatters_payback"] =
            bet > 0 ? static_cast<double>(won - stoneWon - bonusWon) / paidIn : 0.0;
        state.counters["stone_payback"] = bet > 0 ? static_cast<double>(stoneWon) / paidIn : 0.0;
        state.counters["bonus_payback"] = bet > 0 ? static_cast<double>(bonusWon) / paidIn : 0.0;
        state.counters["stone_features"] = static_cast<double>(stoneFeatures);
        state.counters["bonus_games"] = static_cast<double>(bonusGames);
        state.counters["spins"] = static_cast<double>(bets);
        state.counters["spins_s"] = seconds;
        state.counters["spins_per_s"] = seconds > 0.0 ? static_cast<double>(bets) / seconds : 0.0;
        if (bets < spins) state.SkipWithError("the insta-spin stopped before its spins were played");
    }
}

void BM_QuilbrayBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quilbray(), RealWorld);
}
BENCHMARK(BM_QuilbrayBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuilbrayBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Quilbray(), DreamWorld);
}
BENCHMARK(BM_QuilbrayBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuilbrayFullGameRealWorld(benchmark::State& state) {
    RunFullGame(state, RealWorld);
}
BENCHMARK(BM_QuilbrayFullGameRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_QuilbrayFullGameDreamWorld(benchmark::State& state) {
    RunFullGame(state, DreamWorld);
}
BENCHMARK(BM_QuilbrayFullGameDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace QuilbrayBench
