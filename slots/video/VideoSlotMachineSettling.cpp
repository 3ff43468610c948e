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

void VideoSlotMachine::SettleLiveSpin() {
    const bool freeSpin = inFreeSpins_ != 0;
    ClearWins(); // trigger records only; the free-spin record comes back through ApplyOwedFreeSpins
    EvaluatePaylines();
    EvaluateScatters();
    ApplyOwedFreeSpins();
    const int64_t total = SumWins();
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
        // The extra feature runs after its spin was paid: only its own winnings are owed.
        if (extraFeatureTotal_ > 0) {
            if (inFreeSpins_)
                freeSpinTotal_ += extraFeatureTotal_;
            else
                creditMeter_ += extraFeatureTotal_;
        }
        extraFeatureTotal_ = 0;
        settled = true;
        break;
    default:
        break;
    }
    if (spinUnsettled_) {
        spinUnsettled_ = false;
        if (inFreeSpins_ && phase_ == PhaseFreeSpinsTriggered)
            SaveReels(); // a retrigger: this spin becomes the one paid when the free spins end
        else
            SettleLiveSpin();
        settled = true;
    }
    if (inFreeSpins_) {
        inFreeSpins_ = 0;
        freeSpinsLeft_ = 0;
        LoadReelStrips();
        RestoreReels();
        freeSpinsOwed_ = freeSpinTotal_;
        freeSpinsOwedPending_ = true;
        freeSpinTotal_ = 0;
        SettleLiveSpin();
        settled = true;
    }
    freeSpinsOwedPending_ = false;
    if (settled) {
        phase_ = PhaseShowingWin;
        screen_ = ScreenReels;
    }
}
