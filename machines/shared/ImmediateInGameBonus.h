#pragma once
// The GetInGameBonusTriggerTime of the machines whose in-game bonus starts without showing its
// trigger: 0, so the engine goes straight to the in-game bonus.
template <class Base> class ImmediateInGameBonus : public Base {
public:
    using Base::Base;

    int GetInGameBonusTriggerTime() override { return 0; }
};
