#pragma once
// One of the fourteen sheep of the sheepdog pick'em.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct PomfrettSheep {
    enum State : int32_t { Idle = 0, Baa = 1, LookAround = 2, Taken = 3 };
    int32_t state = Idle;
    int32_t animation = Idle;
    int32_t marked = 0;
    int32_t prize = 0; // credits
    int32_t frame = 0; // 0..64 of the shared frame sequence
    int32_t index = 0;
    uint32_t frameTime = 0;
    int32_t framePeriodMs = 67;
    int32_t idleMs = 0;
    uint32_t idleStart = 0;
    float scale = 1.0f;
    bool flip = false;
    bool revealed = false;
    VarnixMovingTexture texture;
};
