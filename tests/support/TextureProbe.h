#pragma once
// Reading back what the text widgets rendered into the recording draw manager's textures, and
// sizing the widgets in whole pixels.
#include "engine/RecordingDrawManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Sizes in screen units that the widgets truncate back to exactly these pixels.
inline float PixelsX(int pixels) {
    return static_cast<float>(pixels) / 1024.0f;
}
inline float PixelsY(int pixels) {
    return (static_cast<float>(pixels) + 0.25f) / 768.0f;
}

struct PixelBounds {
    int left = -1;
    int top = -1;
    int right = -1; // exclusive
    int bottom = -1;
    bool Empty() const { return left < 0; }
};

// Bounds of the texture's pixels for which `matches(pixel)` holds.
template <typename Match>
PixelBounds FindPixels(const RecordingDrawManager& manager, const std::string& texture, Match matches) {
    PixelBounds bounds;
    const int width = manager.GetBackingWidth(texture);
    const int height = manager.GetBackingHeight(texture);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!matches(manager.GetTexturePixel(texture, x, y))) continue;
            if (bounds.Empty()) {
                bounds = {x, y, x + 1, y + 1};
            } else {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
        }
    }
    return bounds;
}

// Bounds of the pixels whose alpha is above 0 (or, with code >= 0, whose red channel is the
// character code of the test glyph sheets and alpha is 255).
inline PixelBounds FindInk(const RecordingDrawManager& manager, const std::string& texture, int code = -1) {
    return FindPixels(manager, texture, [code](const VarnixColour8& pixel) {
        return code < 0 ? pixel.a > 0 : (pixel.a == 255 && pixel.r == code);
    });
}

inline bool SamePixel(const VarnixColour8& a, int r, int g, int b, int alpha) {
    return a.r == r && a.g == g && a.b == b && a.a == alpha;
}

// Row padding and the guard bytes after the last row must hold what the manager put there.
inline void ExpectNothingWrittenOutsidePixels(const RecordingDrawManager& manager, const std::string& texture) {
    const std::vector<uint8_t>* storage = manager.GetTextureStorage(texture);
    ASSERT_NE(storage, nullptr) << texture;
    const size_t pitch = manager.GetTextureRowPitch(texture);
    const size_t rowBytes = static_cast<size_t>(manager.GetBackingWidth(texture)) *
                            static_cast<size_t>(VarnixBytesPerPixel(manager.GetTextureFormat(texture)));
    const size_t height = static_cast<size_t>(manager.GetBackingHeight(texture));
    for (size_t y = 0; y < height; ++y) {
        for (size_t i = rowBytes; i < pitch; ++i)
            ASSERT_EQ((*storage)[y * pitch + i], RecordingDrawManager::PaddingByte)
                << texture << " row " << y << " padding byte " << i - rowBytes;
    }
    ASSERT_EQ(storage->size(), pitch * height + RecordingDrawManager::GuardBytes);
    for (size_t i = pitch * height; i < storage->size(); ++i)
        ASSERT_EQ((*storage)[i], RecordingDrawManager::GuardByte) << texture << " guard byte " << i;
}

// Bounds of the opaque pixels of exactly this colour.
inline PixelBounds FindColour(const RecordingDrawManager& manager, const std::string& texture, int r, int g, int b) {
    return FindPixels(manager, texture,
                      [r, g, b](const VarnixColour8& pixel) { return SamePixel(pixel, r, g, b, 255); });
}
