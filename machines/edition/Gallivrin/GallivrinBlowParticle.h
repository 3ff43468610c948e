#pragma once
// A leaf, stick, stone or straw the wolf's breath carries across the huff-and-puff screen.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct GallivrinBlowParticle {
    enum State : int32_t { Waiting = 1, Flying = 2 };
    int32_t state = Waiting;
    int32_t kind = 0;
    uint32_t startTime = 0;
    int32_t delay = 0;
    uint8_t done = 0;
    VarnixMovingTexture texture;
};
