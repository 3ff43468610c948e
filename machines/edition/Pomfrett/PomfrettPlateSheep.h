#pragma once
// One of the sheep on top of the reel plate during the free-spin introduction (element e stands
// for the multiplier (e + 1)X; element 0 never shows).
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct PomfrettPlateSheep {
    enum State : int32_t {
        WaitingToDrop = 0,
        DroppingIn = 1,
        BeingShaved = 2,
        AtRest = 3,
        Moving = 4,
        WaitingToShave = 6,
    };
    enum Movie : int32_t { MovieIdle = 0, MovieDropIn = 1, MovieShave = 2, MovieShavedIdle = 3, MovieCount = 4 };
    int32_t state = AtRest;
    int32_t movie = MovieIdle;
    VarnixMovingTexture texture;
    uint32_t startTime = 0;
    int32_t delayMs = 0;
};
