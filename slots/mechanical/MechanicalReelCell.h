#pragma once
// One cell of a stepper reel: the strip entry it shows (a symbol or the machine's blank), its
// display state and whether it is drawn with the symbol's lit image.
#include "slots/video/VideoSlotEnums.h"

#include <cstdint>

struct MechanicalReelCell {
    int32_t symbol = 1;
    int32_t state = CellShown; // CellState
    uint8_t lit = 0;           // drawn with the lit image (2 x symbol + 1)
    uint32_t stateStart = 0;   // ms at which the state was set
    int32_t stateDuration = 0; // ms; used by the fading states
};
