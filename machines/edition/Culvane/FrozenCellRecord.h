#pragma once
// A cell of the Culvane machine held in ice during the freeze re-spins: its ice (or, at the end,
// shatter) movie and the texture that shows the movie on the cell.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"

#include <cstdint>
#include <memory>

enum FrozenCellState : int32_t {
    FrozenCellFreezing = 0,
    FrozenCellFrozen = 1,
    FrozenCellShattering = 2,
};

struct FrozenCellRecord {
    int32_t state = FrozenCellFreezing; // FrozenCellState
    bool done = false;                  // the shatter movie has ended
    int32_t variant = 1;                // 1..3, the freeze movie and its shatter movie
    int32_t reel = 0;                   // 0..4
    int32_t row = 1;                    // 1..3
    std::unique_ptr<VarnixBinkVideo> movie;
    VarnixMovingTexture texture;
};
