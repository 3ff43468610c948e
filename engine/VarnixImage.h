#pragma once
// An image held in memory: an owned pixel buffer with its size and byte order. Fonts, alpha maps
// and byte maps read image files into one of these through Varnix2DDrawManager::LoadImagePixels.
#include "engine/VarnixPixelBox.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct VarnixColour8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class VarnixImage {
public:
    VarnixImage() = default;
    VarnixImage(int width, int height, VarnixPixelFormat format);

    // Allocates width x height pixels of the format, all bytes 0, rows packed without padding.
    // A negative side counts as 0. For formats without per-pixel access nothing is allocated.
    void Reset(int width, int height, VarnixPixelFormat format);
    // Takes over raw bytes as they are (e.g. block-compressed data); rowPitchBytes 0 when unknown.
    void Assign(int width, int height, VarnixPixelFormat format, std::vector<uint8_t> bytes, size_t rowPitchBytes);
    void Clear();

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    VarnixPixelFormat GetFormat() const { return format_; }
    int GetBytesPerPixel() const { return VarnixBytesPerPixel(format_); }
    size_t GetRowPitchBytes() const { return rowPitchBytes_; }
    bool HasAlpha() const { return VarnixFormatHasAlpha(format_); }
    bool IsEmpty() const { return width_ <= 0 || height_ <= 0 || pixels_.empty(); }

    uint8_t* GetData() { return pixels_.data(); }
    const uint8_t* GetData() const { return pixels_.data(); }
    size_t GetSizeBytes() const { return pixels_.size(); }
    VarnixPixelBox GetPixelBox();

    // One pixel as red, green, blue, alpha. Outside the image, or for formats without per-pixel
    // access, all four are 0; formats without alpha read alpha 255.
    VarnixColour8 GetPixel(int x, int y) const;
    // Writes one pixel in the image's byte order (alpha dropped when the format has none).
    // Outside the image nothing happens.
    void SetPixel(int x, int y, const VarnixColour8& colour);

    // Copies the pixels into another pixel box of the same size or larger (top-left aligned),
    // converting the byte order when needed. False when either side has no per-pixel access.
    bool CopyTo(const VarnixPixelBox& target) const;

private:
    int width_ = 0;
    int height_ = 0;
    VarnixPixelFormat format_ = VarnixPixelFormat::Other;
    size_t rowPitchBytes_ = 0;
    std::vector<uint8_t> pixels_;
};
