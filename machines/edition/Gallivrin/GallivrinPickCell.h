#pragma once
// One cell of the wild pick before Gallivrin's free spins: the wild type it hides and its picture.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct GallivrinPickCell {
    enum State : int32_t {
        Plain = 0,
        NotPickable = 1,
        Intro = 2,
        Waiting = 3,
        Hovered = 4,
        Revealing = 5,
        Revealed = 6,
    };
    int32_t state = Plain;
    int32_t wildType = 0;
    int32_t frame = 0;
    uint32_t frameTime = 0;
    VarnixMovingTexture texture;
};
