#pragma once
// One costume piece on its way from a scatter to the wolf on the reel plate.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct PomfrettCostumeFlight {
    enum State : int32_t { Waiting = 1, Flying = 2, Fading = 3 };
    int32_t state = Waiting;
    VarnixMovingTexture texture;
    uint8_t done = 0;
    int32_t level = 0; // the level the piece completes (it raises the wolf to level + 1)
    uint32_t startTime = 0;
    int32_t delayMs = 0;
};
