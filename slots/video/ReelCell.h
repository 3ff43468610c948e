#pragma once
// One cell of a reel: the symbol it shows and its display state.
#include "slots/video/VideoSlotEnums.h"

#include <cstdint>

struct ReelCell {
    int32_t symbol = 0;
    int32_t state = CellShown; // CellState
    uint32_t stateStart = 0;   // ms at which the state was set
    int32_t stateDuration = 0; // ms; used by the fading states
};
