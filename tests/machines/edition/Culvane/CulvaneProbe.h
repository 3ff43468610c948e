#pragma once
// The Culvane machine with the hands a test needs: the window's cells set directly, the bet and
// lines, free spins and their total, the freeze re-spins entered as the engine enters them, and
// the reels' end handed to the engine's flow.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Culvane/VideoSlotCulvaneTables.h"
#include "progress/AchievementStore.h"
#include "support/AnimationProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>

class CulvaneProbe : public AnimationProbe<VideoSlotCulvane> {
public:
    using AnimationProbe::AnimationProbe;

    // The visible window, rows 1..3 top down, reel by reel.
    void SetWindow(const std::array<std::array<int, 5>, 3>& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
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
    void SetFreezeDone(bool on) { freezeDone_ = on; }
    void SetFeatureStopSoundCount(int n) { featureStopSoundCount_ = n; }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(uint8_t n) { bonusRounds_ = n; }
    // The cells have stopped on the window as it is set: the engine's flow goes on from there.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    // Marks a cell as still spinning (its stop unchanged).
    void SetCellSpinning(int reel, int row, bool spinning) {
        CellSpin(reel, row).state = spinning ? CellSpinSpinning : CellSpinStill;
    }
    // Sets the stop a spinning cell will land on, as the developer's forced outcomes do.
    void SetCellTarget(int reel, int row, int stop) { CellSpin(reel, row).targetStop = stop; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    // The next landings of the cells, one window a landing (a spin, a re-spin, also those played at
    // once as the player leaves): every cell that spins stops on a stop of its reel's strip showing
    // the window's symbol for it; frozen cells keep theirs. Without a window, the cells draw.
    using Window = std::array<std::array<int, 5>, 3>;
    void QueueLanding(const Window& rows, int times = 1) {
        for (int i = 0; i < times; ++i)
            landings_.push_back(rows);
    }
    size_t LandingsLeft() const { return landings_.size(); }
    void StartSpin() override {
        NextLanding();
        AnimationProbe<VideoSlotCulvane>::StartSpin();
    }
    void LandNewSpinNow() override {
        NextLanding();
        AnimationProbe<VideoSlotCulvane>::LandNewSpinNow();
    }
    int DrawCellStop(int reel, int row) override {
        if (!landingSet_) return AnimationProbe<VideoSlotCulvane>::DrawCellStop(reel, row);
        return FindStripStop(reel, landing_[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)]);
    }
    // When set, receives the free spins played in the round, the landings left unused and whether
    // the machine was still in free spins, once leaving has settled what was owed.
    struct AtLeaving {
        int freeSpinsPlayed = -1;
        size_t landingsLeft = 0;
        bool inFreeSpins = true;
    };
    AtLeaving* atLeaving = nullptr;
    void CashOut(bool leaving) override {
        AnimationProbe<VideoSlotCulvane>::CashOut(leaving);
        if (!leaving || !atLeaving) return;
        *atLeaving = {GetFreeSpinsPlayed(), landings_.size(), IsInFreeSpins()};
        atLeaving = nullptr;
    }
    // The frames the machine loads itself, outside the texture table.
    const std::string& SpinFrame(int f) const { return spinFrames_[f]; }
    const std::string& FlashFrame(int f) const { return flashFrames_[f]; }
    using VideoSlotCulvane::ClearWins;

private:
    void NextLanding() {
        landingSet_ = !landings_.empty();
        if (!landingSet_) return;
        landing_ = landings_.front();
        landings_.pop_front();
    }
    std::deque<Window> landings_;
    Window landing_{};
    bool landingSet_ = false;
};

// What the Culvane tests share besides the probe: the symbols by letter, the achievements earned,
// the balance on disk and a window without a line win.
namespace CulvaneTesting {

namespace Symbols = VideoSlotCulvaneTables;
constexpr int A = Symbols::SymbolAce, E = Symbols::SymbolEskimo, J = Symbols::SymbolJack, K = Symbols::SymbolKing,
              P = Symbols::SymbolPenguin, B = Symbols::SymbolPolarBear, Q = Symbols::SymbolQueen,
              S = Symbols::SymbolScatter, L = Symbols::SymbolSeal, N = Symbols::SymbolTen, W = Symbols::SymbolWild;

using Window = CulvaneProbe::Window;

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotCulvane::GameId, index);
}

// Reel 1 shows only Jacks and reel 2 only Tens: no line wins.
inline Window NoLineWin() {
    Window w{};
    for (auto& row : w)
        row = {J, N, Q, K, A};
    return w;
}

} // namespace CulvaneTesting
