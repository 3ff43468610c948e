#pragma once
// The CheckFreeSpinsTrigger of VideoSlotPomfrett and VideoSlotNimbrecht: three or more free-spin
// symbols in view (wilds not counted) start ten free spins; during free spins they add ten more,
// shown by a "Spins Added:10" record of amount 0, and start no new trigger.
#include "slots/video/WinRecord.h"

template <class Base> class TenFreeSpinsTrigger : public Base {
public:
    using Base::Base;

    static constexpr int SpinsAwarded = 10;

    bool CheckFreeSpinsTrigger() override {
        const int symbol = this->GetFreeSpinSymbol();
        if (this->CountSymbolOnReels(symbol, false) < 3) return false;
        if (!this->inFreeSpins_) {
            this->freeSpinsLeft_ = SpinsAwarded;
            return true;
        }
        this->freeSpinsLeft_ += SpinsAwarded;
        WinRecord added = this->MakeFeatureWin(symbol);
        added.amount = 0;
        added.text = "Spins Added:10";
        this->AddWin(added);
        return false;
    }
};
