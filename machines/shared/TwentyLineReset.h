#pragma once
// The ResetMachineState of VideoSlotYarrowin, VideoSlotKelfisk, VideoSlotHaverelRemastered,
// VideoSlotCaldrex and VideoSlotPlovarin: the engine's reset, then the machine's first state
// (its bonus state) 0, 20 paylines and 3 pay-chart pages.
// (The 25-line, 3-page reset of the placeholder machines is the engine's own ResetMachineState.)
#include <cstdint>

template <class Base> class TwentyLineReset : public Base {
public:
    using Base::Base;

    void ResetMachineState() override {
        Base::ResetMachineState();
        machineState_ = 0;
        this->maxLines_ = 20;
        this->payChartPages_ = 3;
    }

protected:
    int32_t machineState_ = 0; // the machine's first own state; 0 is its idle value
};
