#pragma once
// The EndInGameBonusScreen of VideoSlotCallisvane, VideoSlotOrthelm and VideoSlotSallowin: back to
// the reels with the in-game bonus input off, then the spin is evaluated (no bonus game follows,
// unlike the engine's own ending).
#include "slots/video/VideoSlotEnums.h"

template <class Base> class PlainInGameBonusEnd : public Base {
public:
    using Base::Base;

    void EndInGameBonusScreen() override {
        this->screen_ = ScreenReels;
        this->EnableGroup(this->inGameBonusInput_.get(), false);
        this->EvaluateSpin(true, true);
    }
};
