#pragma once
// One square of the Vandrix chessboard bonus: its number, its place in the board's hit map and on
// the screen, and whether a piece stands on it or it has vanished in this round.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

// In a namespace of its own: the prize vault's board has squares of another kind.
namespace VandrixChessboard {

struct BoardSquare {
    // The square's colour in the board's hit map: red 255 - index, green and blue 0.
    float keyColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    VarnixMovingTexture image;
    int32_t index = 0; // 0..63, by diagonal a + b, then by a
    int32_t a = 0;
    int32_t b = 0;
    float screenX = 0.0f;
    float screenY = 0.0f;
    uint8_t occupied = 0;
    uint8_t removed = 0;
    uint8_t appearing = 0;
    int32_t appearDelay = 0;
    uint32_t appearStart = 0;
};

} // namespace VandrixChessboard
