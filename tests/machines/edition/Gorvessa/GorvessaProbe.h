#pragma once
// The Gorvessa machine with the hands a test needs: the reels' stops and the window's cells set
// directly, the bet and lines, the free-spin state, stops fixed for the next spins, the time each
// reel came to rest, and the spin's end handed to the engine as the reels would.
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"
#include "machines/edition/Gorvessa/VideoSlotGorvessaTables.h"
#include "platform/Clock.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>

class GorvessaProbe : public VideoSlotGorvessa {
public:
    using VideoSlotGorvessa::VideoSlotGorvessa;

    // Puts the reels at rest with these strip indexes in row 1 of the strips in use, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    // The visible window, rows 1..3 top down, reel by reel.
    void SetWindow(const std::array<std::array<int, 5>, 3>& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetFreeSpinsLeft(int spins) { freeSpinsLeft_ = spins; }
    void SetFreeSpinTotal(int64_t credits) { freeSpinTotal_ = credits; }
    void ResetBonusCount() { featureStopSoundCount_ = 0; }
    void ClearWinList() { ClearWins(); }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    uint8_t BonusRounds() const { return bonusRounds_; }
    using VideoSlotGorvessa::LoadFreeSpinReelStrips;
    using VideoSlotGorvessa::SaveReels;
    using VideoSlotGorvessa::SetPhase;
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }

    // A free-spin round entered as the engine enters it after its trigger: the triggering spin's
    // reels saved (these stops of the base strips), the free-spin strips loaded.
    void EnterFreeSpins(const std::array<int, 5>& triggeringStops, int spinsLeft) {
        LoadReelStrips();
        ShowStops(triggeringStops);
        SaveReels();
        LoadFreeSpinReelStrips();
        inFreeSpins_ = 1;
        freeSpinsLeft_ = spinsLeft;
        OnFreeSpinsTriggered();
        SetPhase(PhaseShowingWin);
        winsAllShown_ = 1;
    }
    // A free spin whose reels came to rest on these stops: the spin counted as the engine counts
    // it, then the reels' end handed over as the engine hands it.
    void LandFreeSpin(const std::array<int, 5>& stops) {
        --freeSpinsLeft_;
        ++freeSpinsPlayed_;
        ClearWins();
        ShowStops(stops);
        SetPhase(PhaseSpinning);
        OnReelsStopped();
    }

    // The same with the window set cell by cell.
    void LandFreeSpinWindow(const std::array<std::array<int, 5>, 3>& rows) {
        --freeSpinsLeft_;
        ++freeSpinsPlayed_;
        ClearWins();
        SetWindow(rows);
        SetPhase(PhaseSpinning);
        OnReelsStopped();
    }

    // Stops the next spins land on (row 1), reel by reel; -1 leaves the reel to the generator.
    std::array<int, 5> fixedStops{{-1, -1, -1, -1, -1}};
    int SpinReel(int reel, float speed, int reverse) override {
        const int result = VideoSlotGorvessa::SpinReel(reel, speed, reverse);
        if (reel >= 0 && reel < 5 && fixedStops[static_cast<size_t>(reel)] >= 0)
            liveReels_[reel].targetStop = fixedStops[static_cast<size_t>(reel)];
        return result;
    }
    // When each reel came to rest in the last spin (the test clock).
    std::array<uint32_t, 5> stoppedAt{};
    void OnReelStopped(int reel) override {
        if (reel >= 0 && reel < 5) stoppedAt[static_cast<size_t>(reel)] = timeGetTime();
        VideoSlotGorvessa::OnReelStopped(reel);
    }
};

// What the Gorvessa tests share besides the probe: the symbols by short name and the achievements
// earned.
namespace GorvessaTesting {

namespace Symbols = VideoSlotGorvessaTables;
enum : int {
    Ph = Symbols::SymbolPharoah,
    Pr = Symbols::SymbolPrincess,
    Mu = Symbols::SymbolMummy,
    Ca = Symbols::SymbolCat,
    Cm = Symbols::SymbolCamel,
    Sn = Symbols::SymbolSnake,
    Py = Symbols::SymbolPyramids,
    Pa = Symbols::SymbolPainting,
    Ti = Symbols::SymbolTitle,
    W = Symbols::SymbolWild,
    Sc = Symbols::SymbolScatter,
    Bo = Symbols::SymbolBonus,
    Sp = Symbols::SymbolSpecial
};

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotGorvessa::GameId, index);
}

} // namespace GorvessaTesting
