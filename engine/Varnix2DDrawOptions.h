#pragma once
// Per-draw options of the 2D draw manager. A null pointer in a draw call means "all defaults".
#include <cstdint>

struct Varnix2DDrawOptions {
    float scale = 1.0f;     // uniform scale
    float scaleX = 1.0f;    // extra horizontal scale, multiplied with scale
    float scaleY = 1.0f;    // extra vertical scale, multiplied with scale
    float alpha = 1.0f;     // opacity multiplier 0..1; values above 1 count as 1
    float rotationZ = 0.0f; // degrees in the screen plane, positive turns clockwise on screen
    float rotationY = 0.0f; // degrees about the vertical axis (rectangle draws only)
    float rotationX = 0.0f; // degrees about the horizontal axis (rectangle draws only)
    uint8_t blending = 1;   // 1 alpha blending, 0 the image replaces what lies below
    uint8_t flipHorizontal = 0;
    uint8_t flipVertical = 0;
    uint8_t reserved = 0; // not read by the draw operations

    Varnix2DDrawOptions() = default;
};
