#pragma once
// One of the eight boats of the Quarrowen boat bonus, boat i floating at position i.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct QuarrowenBoat {
    int32_t state = 0;     // VideoSlotQuarrowen::BoatState
    int32_t colour = 0;    // 0 blue, 1 green, 2 purple, 3 red
    int32_t movie = 0;     // 0 sailing, 1 sinking, 2 turning
    int32_t sizeIndex = 2; // 2, 3 or 4: scale 1.0, 0.9 or 0.8
    VarnixMovingTexture sprite;
};
