#pragma once
// A colour with four float channels in 0..1, as the text widgets blend it, and the conversion
// of one pixel between that and the bytes of a pixel box in any of its byte orders.
#include "engine/VarnixPixelBox.h"

#include <cstdint>

struct VarnixColour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr VarnixColour() = default;
    constexpr VarnixColour(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const VarnixColour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const VarnixColour& o) const { return !(*this == o); }

    static constexpr VarnixColour White() { return VarnixColour(1.0f, 1.0f, 1.0f, 1.0f); }
    static constexpr VarnixColour Black() { return VarnixColour(0.0f, 0.0f, 0.0f, 1.0f); }
    static constexpr VarnixColour Green() { return VarnixColour(0.0f, 1.0f, 0.0f, 1.0f); }
    static constexpr VarnixColour Red() { return VarnixColour(1.0f, 0.0f, 0.0f, 1.0f); }
    static constexpr VarnixColour Yellow() { return VarnixColour(1.0f, 1.0f, 0.0f, 1.0f); }
    static constexpr VarnixColour Blue() { return VarnixColour(0.0f, 0.0f, 1.0f, 1.0f); }
    static constexpr VarnixColour Transparent() { return VarnixColour(0.0f, 0.0f, 0.0f, 0.0f); }
};

// One pixel's bytes to a colour (each byte / 255). Formats without an alpha byte read alpha 1;
// formats without per-pixel access read transparent black.
VarnixColour VarnixUnpackColour(const uint8_t* pixel, VarnixPixelFormat format);
// A colour to one pixel's bytes: each channel held within 0..1 and scaled by 256, truncated,
// 1.0 giving 255 (so unpacking and packing again keeps every byte). The alpha is dropped by
// formats without an alpha byte; formats without per-pixel access are not written.
void VarnixPackColour(const VarnixColour& colour, uint8_t* pixel, VarnixPixelFormat format);
// channel x a + below x (1 - a) for all four channels.
VarnixColour VarnixBlendColour(const VarnixColour& over, const VarnixColour& below, float a);
