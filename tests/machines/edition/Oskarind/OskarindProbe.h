#pragma once
// The Oskarind machine with the hands a test needs: the next spin's stops (developer mode), the
// symbols in view, the upgrade levels, the free-spin switch and the dealt card of a cell.
#include "machines/edition/Oskarind/VideoSlotOskarind.h"

#include <array>
#include <functional>

class OskarindProbe : public VideoSlotOskarind {
public:
    using VideoSlotOskarind::VideoSlotOskarind;

    // The next spin lands on these row-1 stops; false without developer mode.
    bool ForceNextStops(const std::array<int, 5>& stops) {
        if (!forcedOutcomesAllowed_) return false;
        forced_ = stops;
        forcedSet_ = true;
        forcedOutcomeArmed_ = 1;
        return true;
    }
    int GetForcedStop(int reel) override {
        if (forcedSet_ && reel >= 0 && reel < 5) {
            if (reel == 4) forcedSet_ = false;
            return forced_[static_cast<size_t>(reel)];
        }
        return VideoSlotOskarind::GetForcedStop(reel);
    }
    // Puts the reels at rest on these row-1 stops without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    void SetUpgrade(int world, int symbol, int level, int spins) {
        upgrades_[world][symbol].level = level;
        upgrades_[world][symbol].spinsLeft = spins;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetDealtCard(int reel, int row, int card) { dealtCards_[reel * CellsPerReel + row] = card; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetFreeSpinTotal(int64_t credits) { freeSpinTotal_ = credits; }
    int32_t Symbol(int reel, int row) const { return GetReel(reel).cells[row].symbol; }
    using VideoSlotOskarind::CheckExtraFeatureTrigger;
    using VideoSlotOskarind::FinishSpin;
    using VideoSlotOskarind::OnFreeSpinsEnded;
    using VideoSlotOskarind::PlayWinStinger;
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    // Called once the machine has cashed out on leaving, before it is deleted.
    std::function<void()> onLeaving;
    void CashOut(bool leaving) override {
        VideoSlotOskarind::CashOut(leaving);
        if (leaving && onLeaving) onLeaving();
    }

private:
    std::array<int, 5> forced_{};
    bool forcedSet_ = false;
};
