#pragma once
// One finished 2D draw, as the draw manager hands it to its renderer: four corners already in
// device space (x and y in -1..1, y up, depth 0) and their texture coordinates.
#include <cstdint>
#include <string>

// Corner order of every quad.
enum Varnix2DCorner : int {
    Varnix2DCornerBottomLeft = 0,
    Varnix2DCornerBottomRight = 1,
    Varnix2DCornerTopRight = 2,
    Varnix2DCornerTopLeft = 3,
};

struct Varnix2DQuad {
    std::string textureName;
    float positions[4][3] = {}; // [corner][x, y, z], device space
    float uvs[4][2] = {};       // [corner][u, v], v = 0 at the top of the image
    bool blending = true;       // false: the image replaces what lies below
    float alpha = 1.0f;         // 0..1, multiplied into the texture's alpha when blending
    uint8_t renderQueueGroup = 60;
    uint32_t drawNumber = 0; // position in this frame's draw order; later numbers lie on top
};
