#pragma once
// Free spins the player has won and not played yet, played at once as the player leaves (a machine
// calls PlayFreeSpinsAtOnce from its CashOut before the engine's own). Each free spin draws its stops
// as a spin of the reels does (SpinReel: the generator, or a developer outcome), lands at once and
// puts its wins into the free-spin total, as a played free spin's count-up would; nothing is shown
// or sounded. The engine's settling then ends the round as for a player leaving during free spins:
// the reels of the spin that started them come back, the round is recorded (OnFreeSpinsEnded) and its
// total is paid with that spin, once.
//   Free spins handed over but not started (a pick made, a bonus game won) are started first, without
//   their trigger display. A free spin still turning lands first and a win still counting up goes
//   into the total. During a feature of a free spin or the round's summary nothing is played: the
//   machine finishes the feature first, or the round has no spin left.
//   What a free spin wins beyond its lines and scatters (spins it adds, a feature it plays at once)
//   is the machine's EvaluateFreeSpinAtOnce.
#include "slots/video/VideoSlotEnums.h"

#include <algorithm>
#include <cstdint>

template <class Base> class FreeSpinsPlayedAtOnce : public Base {
public:
    using Base::Base;

protected:
    void PlayFreeSpinsAtOnce() {
        if (!this->inFreeSpins_) {
            if (this->freeSpinsLeft_ <= 0) return;
            this->BeginFreeSpinsNow();
        } else if (this->phase_ == PhaseSpinning) {
            // Its stops were drawn when it was launched.
            this->LandReelsNow();
            SettleFreeSpinAtOnce();
        } else if (this->phase_ != PhaseShowingWin) {
            return;
        }
        CollectFreeSpinWin();
        while (this->freeSpinsLeft_ > 0) {
            --this->freeSpinsLeft_;
            ++this->freeSpinsPlayed_;
            this->ClearWins();
            this->OnSpinStarted();
            const int reels = std::min<int>(this->reelCount_, Base::MaxReels);
            for (int r = 0; r < reels; ++r)
                this->liveReels_[r].motion = ReelWaitingToStart;
            this->LandReelsNow();
            SettleFreeSpinAtOnce();
        }
        this->SetPhase(PhaseShowingWin);
        this->winsAllShown_ = 1;
    }

    // The wins of the free spin on the reels into the win list: its lines and scatters. A machine
    // whose free spins add spins or open a feature of their own does that here as well.
    virtual void EvaluateFreeSpinAtOnce() {
        this->EvaluatePaylines();
        this->EvaluateScatters();
    }

private:
    void CollectFreeSpinWin() {
        if (this->pendingWin_ <= 0) return;
        this->freeSpinTotal_ += this->pendingWin_;
        this->paidMeter_ += this->pendingWin_;
        this->pendingWin_ = 0;
    }

    void SettleFreeSpinAtOnce() {
        // The landing ends a developer outcome and stepped stops, as the reels' stop does.
        this->forcedOutcomeArmed_ = 0;
        this->stepStops_ = 0;
        this->ClearWins();
        EvaluateFreeSpinAtOnce();
        const int64_t total = this->SumWins();
        this->ClearWins();
        if (total < 0) this->DebitCredits(total);
        if (total <= 0) return;
        this->freeSpinTotal_ += total;
        this->paidMeter_ += total;
    }
};
