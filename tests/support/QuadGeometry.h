#pragma once
// Reading a recorded quad back in screen units (x right, y down, 0..1 across the viewport).
#include "engine/Varnix2DQuad.h"

#include <algorithm>
#include <string>
#include <vector>

struct QuadScreenRect {
    float x, y, w, h; // top-left corner and size, screen units
    float CentreX() const { return x + w / 2.0f; }
    float CentreY() const { return y + h / 2.0f; }
};

inline QuadScreenRect ScreenRectOf(const Varnix2DQuad& quad) {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& p : quad.positions) {
        const float sx = (p[0] + 1.0f) / 2.0f;
        const float sy = (1.0f - p[1]) / 2.0f;
        minX = std::min(minX, sx);
        maxX = std::max(maxX, sx);
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy);
    }
    return QuadScreenRect{minX, minY, maxX - minX, maxY - minY};
}

// u at the left edge, u at the right edge, v at the top, v at the bottom.
struct QuadUv {
    float uLeft, uRight, vTop, vBottom;
};

inline QuadUv UvOf(const Varnix2DQuad& quad) {
    return QuadUv{quad.uvs[Varnix2DCornerTopLeft][0], quad.uvs[Varnix2DCornerTopRight][0],
                  quad.uvs[Varnix2DCornerTopLeft][1], quad.uvs[Varnix2DCornerBottomLeft][1]};
}

// The quads of one texture among those drawn, in draw order.
inline std::vector<Varnix2DQuad> QuadsOfTexture(const std::vector<Varnix2DQuad>& drawn, const std::string& texture) {
    std::vector<Varnix2DQuad> found;
    for (const Varnix2DQuad& quad : drawn)
        if (quad.textureName == texture) found.push_back(quad);
    return found;
}

// The draw order of a texture's first quad among those drawn; -1 when it was not drawn.
inline int DrawOrderOfTexture(const std::vector<Varnix2DQuad>& drawn, const std::string& texture) {
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].textureName == texture) return static_cast<int>(i);
    return -1;
}
