// VideoSlotMachine: settling what is owed when the player leaves.
#include "slots/video/VideoSlotMachine.h"

#include <algorithm>

void VideoSlotMachine::LandReelsNow() {
    // Every reel shows its drawn stop at once; a reel not launched yet draws its stop now.
    const int length = StripLength();
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        ReelState& reel = liveReels_[r];
        if (reel.motion == ReelIdle) continue;
        if (reel.motion == ReelWaitingToStart) SpinReel(r, ReelSpinSpeed, 0);
        reel.stop = reel.targetStop == 0 ? length - 1 : reel.targetStop - 1;
        for (int k = 0; k < CellsPerReel; ++k) {
            reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
            reel.cells[k].state = CellShown;
        }
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        reel.targetPending = 0;
    }
}

bool VideoSlotMachine::WinListHoldsFeatureRecords() const {
    // Once a feature screen or its closing pause has begun, the list holds only what the machine
    // has put there for the feature (a "Bonus Paid:" record shown during an exit animation): the
    // evaluation that ends the feature adds the spin's wins to it. Before that, in the trigger
    // phases, it holds the trigger's display record alone.
    return phase_ >= PhaseInGameBonusEnded && phase_ <= PhaseExtraFeature;
}

void VideoSlotMachine::SettleLiveSpin(bool keepListedRecords) {
    const bool freeSpin = inFreeSpins_ != 0;
    if (!keepListedRecords) ClearWins();
    EvaluatePaylines();
    EvaluateScatters();
    if (!freeSpin) SettleFreeSpinRecords();
    const int64_t total = SumWins();
    ClearWins();
    if (total < 0) DebitCredits(total);
    const int64_t won = std::max<int64_t>(total, 0);
    if (freeSpin) {
        freeSpinTotal_ += won;
        return;
    }
    pendingWin_ = won;
    NotifyBetPlaced();
    NotifySpinPlayed();
    RecordSpinStats(ShouldCountSpin());
    creditMeter_ += pendingWin_;
    paidMeter_ += pendingWin_;
    pendingWin_ = 0;
}

void VideoSlotMachine::SettleExtraFeature() {
    // The extra feature runs after its spin was paid. What it has won so far is owed: the records
    // the machine has put in the list for it, or else its running total.
    const int64_t won = wins_.empty() ? extraFeatureTotal_ : SumWins();
    extraFeatureTotal_ = 0;
    ClearWins();
    if (won < 0) DebitCredits(won);
    if (won <= 0) return;
    if (inFreeSpins_) {
        freeSpinTotal_ += won;
        return;
    }
    // A win of a spin already counted: into the statistics, without counting the spin again.
    pendingWin_ = won;
    RecordSpinStats(false);
    creditMeter_ += won;
    paidMeter_ += won;
    pendingWin_ = 0;
}

void VideoSlotMachine::SettleOwedWinnings() {
    bool settled = false;
    if (phase_ == PhaseSpinning) {
        // The outcome was fixed when the reels were launched; show it and pay it.
        LandReelsNow();
        spinUnsettled_ = true;
    }
    if (pendingWin_ > 0) {
        if (inFreeSpins_) {
            freeSpinTotal_ += pendingWin_;
        } else {
            creditMeter_ += pendingWin_;
            paidMeter_ += pendingWin_;
        }
        pendingWin_ = 0;
    }
    // A feature whose trigger is only on show has won nothing yet; its total may still hold the
    // last round's amount, which was paid then.
    switch (phase_) {
    case PhaseFreeSpinsTriggered:
        if (!inFreeSpins_) freeSpinTotal_ = 0;
        break;
    case PhaseInGameBonusTriggered:
        inGameBonusTotal_ = 0;
        break;
    case PhaseBonusGameTriggered:
        bonusGameTotal_ = 0;
        break;
    case PhaseExtraFeature:
        SettleExtraFeature();
        settled = true;
        break;
    default:
        break;
    }
    if (spinUnsettled_) {
        // The spin on the reels (in free spins: a free spin that added more of them) was never
        // evaluated: pay it as the end of its features would have.
        spinUnsettled_ = false;
        SettleLiveSpin(WinListHoldsFeatureRecords());
        settled = true;
    }
    if (inFreeSpins_) {
        // The spin that started the free spins is paid with their total.
        inFreeSpins_ = 0;
        freeSpinsLeft_ = 0;
        LoadReelStrips();
        RestoreReels();
        owedFreeSpinRecords_.push_back({MakeFeatureWin(GetFreeSpinSymbol()), true});
        freeSpinTotal_ = 0;
        SettleLiveSpin(false);
        settled = true;
    }
    owedFreeSpinRecords_.clear();
    if (settled) {
        phase_ = PhaseShowingWin;
        screen_ = ScreenReels;
    }
}
