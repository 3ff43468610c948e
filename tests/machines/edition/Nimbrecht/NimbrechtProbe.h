#pragma once
// The Nimbrecht machine with the hands a test needs: the window's cells set directly, the bet and
// lines, free spins and their total, the developer's forced outcome, the next spins' stops, the
// engine's flow entered where the reels have stopped, and the reels of a respin landed on chosen stops.
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "app/PlayerRecord.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class NimbrechtProbe : public VideoSlotNimbrecht {
public:
    using VideoSlotNimbrecht::VideoSlotNimbrecht;
    using Window = std::array<std::array<int, 5>, 4>;

    // The visible window, rows 1..4 top down, reel by reel.
    void SetWindow(const Window& rows) {
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    Window GetWindow() const {
        Window w{};
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                w[static_cast<size_t>(row)][static_cast<size_t>(r)] = GetReel(r).cells[row + 1].symbol;
        return w;
    }
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    int Cell(int reel, int row) const { return GetReel(reel).cells[row].symbol; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetInFreeSpins(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
    }
    void SetFreeSpinTotal(int64_t credits) { freeSpinTotal_ = credits; }
    void SetForcedOutcomeForTest(int outcome) { forcedOutcome_ = outcome; }
    void SetPendingWinForTest(int64_t credits) { pendingWin_ = credits; }
    void SetRespinRounds(uint8_t n) { bonusRoundBytes_[0] = n; }
    void SetBonusRounds(uint8_t n) { bonusRounds_ = n; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    // The reels have stopped on the window as it is set: the engine's flow goes on from there.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    // Every reel of a running respin lands at once on the stop given (row 1 shows it); a held reel
    // keeps what it shows.
    void LandRespin(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r) {
            if (GetReel(r).motion == ReelIdle) continue;
            liveReels_[r].targetStop = stops[static_cast<size_t>(r)];
            liveReels_[r].motion = ReelSpinningDown;
        }
        LandReelsNow();
    }
    // Every reel of a running respin has been launched (none waits for its start any more).
    bool AllReelsLaunched() const {
        for (int r = 0; r < 5; ++r)
            if (GetReel(r).motion == ReelWaitingToStart) return false;
        return true;
    }
    // The stops the launched reels of a respin will land on (row 1 shows them).
    void SetRespinTargets(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            if (GetReel(r).motion != ReelIdle) liveReels_[r].targetStop = stops[static_cast<size_t>(r)];
    }
    // While set, the in-game bonus of a base-game spin waits where it stands (a test looks at it
    // before its first frame; without its movie the reveal would end in that frame).
    void HoldBaseGameBonus(bool on) { holdBonus_ = on; }
    void UpdateInGameBonusScreen() override {
        if (holdBonus_ && !IsInFreeSpins()) return;
        VideoSlotNimbrecht::UpdateInGameBonusScreen();
    }
    // The next spins, one entry a spin, land on these row-1 stops (developer mode), also the free
    // spins played at once as the machine is left. SpinsPrepared counts every spin begun.
    void QueueStops(const std::array<int, 5>& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queue_.push_back(stops);
    }
    int SpinsPrepared() const { return spinsPrepared_; }
    void OnPrepareSpin() override {
        VideoSlotNimbrecht::OnPrepareSpin();
        ++spinsPrepared_;
        queued_ = !queue_.empty();
        if (!queued_) return;
        next_ = queue_.front();
        queue_.pop_front();
        forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (queued_ && reel >= 0 && reel < 5) return next_[static_cast<size_t>(reel)];
        return VideoSlotNimbrecht::GetForcedStop(reel);
    }
    bool IsReelMoving(int reel) const { return GetReel(reel).motion != ReelIdle; }
    SpriteAnimation& RevealMovie() { return animations_[VideoSlotNimbrechtTables::SymbolSpecial]; }
    using VideoSlotNimbrecht::ClearWins;
    using VideoSlotNimbrecht::Insta;

private:
    bool holdBonus_ = false;
    std::deque<std::array<int, 5>> queue_;
    std::array<int, 5> next_{};
    bool queued_ = false;
    int spinsPrepared_ = 0;
};

// What the Nimbrecht tests share besides the probe: the achievements earned and the balance on disk.
namespace NimbrechtTesting {

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotNimbrecht::GameId, index);
}

} // namespace NimbrechtTesting
