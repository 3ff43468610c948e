#pragma once
// One gem of the Gorvessa gem collection: it leaves the Special's cell, waits, flies into its place
// in the interface and locks there; at the end of the free-spin round it fades and is removed.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

enum GemState : int32_t {
    GemWaiting = 1,
    GemFlying = 2,
    GemLocked = 3,
    GemFadingOut = 4,
};

struct GemRecord {
    int32_t state = GemWaiting;
    bool remove = false; // set once a fading gem is done; the next update erases it
    int32_t column = 0;  // 0 Pharoah, 1 Princess, 2 Mummy, 3 Cat
    uint32_t delay = 0;  // ms to wait before the flight
    uint32_t start = 0;  // when the gem appeared
    VarnixMovingTexture texture;
};
