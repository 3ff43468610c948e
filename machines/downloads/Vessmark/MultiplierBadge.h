#pragma once
// One reel's multiplier badge in Vessmark's free spins: the multiplier's figure that rises from a
// winning cell of the reel, fading in and out on its way above the screen.
#include "engine/MoveableItem.h"

#include <cstdint>

struct MultiplierBadge {
    enum State : int32_t { Idle = 0, Waiting = 1, Showing = 2 };

    int32_t state = Idle;
    MoveableItem position; // the badge's centre
    MoveableItem alpha;    // x is the badge's alpha
    uint32_t startTime = 0;
    int32_t delay = 0; // ms after startTime before a waiting badge shows
    uint8_t fadingIn = 0;
    uint8_t done = 0;
};
