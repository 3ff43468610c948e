#pragma once
// A view of locked or loaded pixels: where they are, how big, and the byte order in memory.
#include <cstddef>
#include <cstdint>

// Byte order of one pixel in memory (not the packed-integer order some libraries name formats by).
enum class VarnixPixelFormat : int {
    BGRA8, // blue, green, red, alpha (OGRE's A8R8G8B8 on a little-endian machine)
    RGBA8, // red, green, blue, alpha (A8B8G8R8)
    BGR8,  // blue, green, red (R8G8B8)
    RGB8,  // red, green, blue (B8G8R8)
    DXT5,  // block-compressed; no per-pixel access
    Other, // anything else; no per-pixel access
};

// Bytes per pixel of a format; 0 for those without per-pixel access.
inline int VarnixBytesPerPixel(VarnixPixelFormat format) {
    switch (format) {
    case VarnixPixelFormat::BGRA8:
    case VarnixPixelFormat::RGBA8:
        return 4;
    case VarnixPixelFormat::BGR8:
    case VarnixPixelFormat::RGB8:
        return 3;
    default:
        return 0;
    }
}

inline bool VarnixFormatHasAlpha(VarnixPixelFormat format) {
    return format == VarnixPixelFormat::BGRA8 || format == VarnixPixelFormat::RGBA8;
}

// Byte offsets of red, green, blue and alpha inside one pixel; alpha is -1 without an alpha byte.
// Returns false for formats without per-pixel access.
inline bool VarnixChannelOffsets(VarnixPixelFormat format, int& red, int& green, int& blue, int& alpha) {
    switch (format) {
    case VarnixPixelFormat::BGRA8:
        blue = 0, green = 1, red = 2, alpha = 3;
        return true;
    case VarnixPixelFormat::RGBA8:
        red = 0, green = 1, blue = 2, alpha = 3;
        return true;
    case VarnixPixelFormat::BGR8:
        blue = 0, green = 1, red = 2, alpha = -1;
        return true;
    case VarnixPixelFormat::RGB8:
        red = 0, green = 1, blue = 2, alpha = -1;
        return true;
    default:
        red = green = blue = alpha = -1;
        return false;
    }
}

struct VarnixPixelBox {
    uint8_t* data = nullptr; // first byte of the top row
    int width = 0;
    int height = 0;
    size_t rowPitchBytes = 0; // bytes from one row to the next (may exceed width * bytesPerPixel)
    int bytesPerPixel = 0;
    VarnixPixelFormat format = VarnixPixelFormat::Other;

    uint8_t* Row(int y) const { return data + static_cast<size_t>(y) * rowPitchBytes; }
};
