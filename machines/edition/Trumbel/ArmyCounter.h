#pragma once
// One unit type's counter of an army (VideoSlotTrumbel): the count, the units still to be counted
// in or out, and the label that shows its text.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct ArmyCounter {
    int32_t unitType = 0;
    int64_t count = 0;
    int32_t pendingGain = 0;
    int32_t pendingLoss = 0;
    uint32_t lastStepTime = 0;
    VarnixMovingTexture label;
};
