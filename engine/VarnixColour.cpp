/*
 * Converts single pixels between bytes and float colours, with VarnixChannelOffsets telling where
 * each channel lies in the format, and mixes two colours linearly.
 */
#include "engine/VarnixColour.h"

namespace {

uint8_t PackChannel(float value) {
    if (!(value > 0.0f)) // also NaN
        return 0;
    // Must come before the scaling: 1.0 x 256 is 256, which does not fit in a byte.
    if (value >= 1.0f) return 255;
    // Byte 128 unpacks to about 0.50196, which times 256 is 128.5 and truncates back to 128.
    return static_cast<uint8_t>(value * 256.0f);
}

} // namespace

VarnixColour VarnixUnpackColour(const uint8_t* pixel, VarnixPixelFormat format) {
    int red, green, blue, alpha;
    if (pixel == nullptr || !VarnixChannelOffsets(format, red, green, blue, alpha)) return VarnixColour::Transparent();
    constexpr float scale = 1.0f / 255.0f;
    return VarnixColour(pixel[red] * scale, pixel[green] * scale, pixel[blue] * scale,
                        alpha >= 0 ? pixel[alpha] * scale : 1.0f);
}

void VarnixPackColour(const VarnixColour& colour, uint8_t* pixel, VarnixPixelFormat format) {
    int red, green, blue, alpha;
    if (pixel == nullptr || !VarnixChannelOffsets(format, red, green, blue, alpha)) return;
    pixel[red] = PackChannel(colour.r);
    pixel[green] = PackChannel(colour.g);
    pixel[blue] = PackChannel(colour.b);
    if (alpha >= 0) pixel[alpha] = PackChannel(colour.a);
}

// With a = 1 the result is over, with a = 0 it is below; a is not clamped.
VarnixColour VarnixBlendColour(const VarnixColour& over, const VarnixColour& below, float a) {
    const float keep = 1.0f - a;
    return VarnixColour(over.r * a + below.r * keep, over.g * a + below.g * keep, over.b * a + below.b * keep,
                        over.a * a + below.a * keep);
}
