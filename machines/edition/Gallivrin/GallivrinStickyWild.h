#pragma once
// A wild held on its cell during Gallivrin's free spins (sticks and bricks): the spins it still
// stays for and its picture.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct GallivrinStickyWild {
    enum State : int32_t { None = 0, Held = 1, Leaving = 2 };
    int32_t state = None;
    int32_t wildType = 0;
    int32_t spinsLeft = 0;
    VarnixMovingTexture texture;
};
