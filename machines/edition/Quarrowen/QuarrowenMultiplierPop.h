#pragma once
// A multiplier pop-up of the Quarrowen free spins: over a reel whose winning cell matched its
// lighthouse, the win's light multiplier rises and fades.
#include "engine/MoveableItem.h"

#include <cstdint>

struct QuarrowenMultiplierPop {
    int32_t state = 0; // 0 idle, 1 armed, 2 showing
    int32_t value = 1;
    MoveableItem position;
    MoveableItem alpha; // its x value
    uint32_t startTime = 0;
    int32_t waitMs = 2000;
    bool fadingOut = false;
};
