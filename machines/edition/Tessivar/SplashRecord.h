#pragma once
// One cell's symbol falling into the liquid under the reels and the splash it makes there.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct SplashRecord {
    enum State : int32_t { Idle = 0, Falling = 1, Splashing = 2 };

    int32_t state = Idle;
    int32_t variant = 0; // 0: splash A, 1: splash B
    int32_t frame = 0;   // 0..10
    uint32_t frameTime = 0;
    VarnixMovingTexture falling;
    VarnixMovingTexture splash;
};
