/*
 * Keeps a picture as one flat byte array, four bytes a pixel, row after row, and draws into it
 * pixel by pixel. Filling and framing end in Set, which replaces a pixel, while Blend and Over
 * read the old pixel through Get and store the mix through Set. Whatever falls outside the picture
 * is clipped or ignored, so callers may draw across the edges.
 */
#include "tools/StandInAssets/StandInCanvas.h"

#include <algorithm>

StandInCanvas::StandInCanvas(int width, int height, StandInRgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    FillRect(0, 0, width_, height_, fill);
}

StandInRgba StandInCanvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void StandInCanvas::Set(int x, int y, StandInRgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

// Cutting the rectangle to the canvas first keeps the loops short for boxes that hang over an
// edge; a zero or negative size paints nothing.
void StandInCanvas::FillRect(int left, int top, int width, int height, StandInRgba colour) {
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(left + width, width_), y1 = std::min(top + height, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Set(x, y, colour);
}

void StandInCanvas::Border(int thickness, StandInRgba colour) {
    FillRect(0, 0, width_, thickness, colour);
    FillRect(0, height_ - thickness, width_, thickness, colour);
    FillRect(0, 0, thickness, height_, colour);
    FillRect(width_ - thickness, 0, thickness, height_, colour);
}

void StandInCanvas::Blend(int x, int y, StandInRgba colour, uint8_t coverage) {
    if (coverage == 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const StandInRgba old = Get(x, y);
    const int k = coverage;
    // Alpha is mixed just like the colours: white at coverage 128 over clear black gives grey 128
    // with alpha 128.
    auto mix = [k](uint8_t over, uint8_t under) {
        return static_cast<uint8_t>((over * k + under * (255 - k) + 127) / 255);
    };
    Set(x, y, {mix(colour.r, old.r), mix(colour.g, old.g), mix(colour.b, old.b), mix(colour.a, old.a)});
}

void StandInCanvas::Over(int x, int y, StandInRgba colour, uint8_t coverage) {
    // Leaving at zero alpha or coverage also keeps total above zero for the division below.
    if (coverage == 0 || colour.a == 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const StandInRgba old = Get(x, y);
    // In 255 x 255 units: the new alpha, and what of the old pixel shows through.
    const int over = colour.a * coverage;
    const int under = old.a * (255 * 255 - over) / 255;
    const int total = over + under;
    // Each colour weighs by its share of the new alpha: white at coverage 128 over a clear pixel
    // has over 32640 and under 0, so it stays 255 with alpha 128.
    auto mix = [over, under, total](uint8_t top, uint8_t bottom) {
        return static_cast<uint8_t>((top * over + bottom * under + total / 2) / total);
    };
    Set(x, y,
        {mix(colour.r, old.r), mix(colour.g, old.g), mix(colour.b, old.b), static_cast<uint8_t>((total + 127) / 255)});
}
