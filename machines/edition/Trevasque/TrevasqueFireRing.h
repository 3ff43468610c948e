#pragma once
// One of the three fire rings that fly across reels 2, 3 and 4 while the reels turn; a ring that
// settles on a cell doubles every win through that cell.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

enum FireRingState : int32_t {
    RingIdle = 0,    // off the screen, done
    RingPausing = 1, // waiting before its next pass
    RingHopping = 2, // flying up across the reel
    RingLanding = 3, // flying to its cell
    RingLanded = 4,  // settled on its cell
};

struct TrevasqueFireRing {
    int32_t state = RingIdle;
    bool lands = false;
    int32_t hopsLeft = 5;
    int32_t landingRow = 1; // visible row 1..3, 1 the top
    uint32_t pauseStart = 0;
    uint32_t pauseMs = 100;
    float speed = 1.25f;
    VarnixMovingTexture ring;
};
