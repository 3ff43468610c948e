#pragma once
// One ornament standing on the Scarvelle lawn: its kind, its picture (position and scale), and
// whether it is fading away or has faded (then it is erased on a later frame).
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct PlacedOrnament {
    int32_t kind = 0; // VideoSlotScarvelleTables::OrnamentKind
    VarnixMovingTexture image;
    bool fading = false;
    bool faded = false;
};
