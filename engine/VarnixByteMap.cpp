#include "engine/VarnixByteMap.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"

#include <OgreColourValue.h>

void VarnixByteMap::Load(const std::string& imageName, bool colour) {
    if (imageName.empty()) return;
    VarnixImage image;
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!manager || !manager->LoadImagePixels(imageName, "General", image)) {
        // Answering from the previous picture would light up the wrong regions.
        data_.clear();
        width_ = 0;
        height_ = 0;
        colourMode_ = colour ? 1 : 0;
        Platform::LogLine("VarnixByteMap: cannot read image '" + imageName + "'");
        return;
    }
    SetFromImage(image, colour);
}

void VarnixByteMap::SetFromImage(const VarnixImage& image, bool colour) {
    colourMode_ = colour ? 1 : 0;
    width_ = image.GetWidth();
    height_ = image.GetHeight();
    const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    data_.assign(colour ? pixels * 3 : pixels, 0);
    if (pixels == 0) return;
    if (image.IsEmpty() || image.GetBytesPerPixel() == 0) {
        // Block-compressed or unknown pixels cannot be looked up; the map stays all zeros.
        Platform::LogLine("VarnixByteMap: unsupported pixel format; the map is empty");
        return;
    }
    // GetPixel reads either byte order; pixels without an alpha byte read as opaque.
    size_t i = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const VarnixColour8 c = image.GetPixel(x, y);
            const bool transparent = c.a == 0;
            if (colour) {
                data_[i++] = transparent ? 0 : c.r;
                data_[i++] = transparent ? 0 : c.g;
                data_[i++] = transparent ? 0 : c.b;
            } else {
                data_[i++] = transparent ? 0 : c.r;
            }
        }
    }
}

Ogre::ColourValue VarnixByteMap::GetColourAt(float x, float y) const {
    // Written so that NaN fails every test.
    if (!(x >= 0.0f) || !(y >= 0.0f)) return Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f);
    const float px = x * PixelBasisWidth;
    const float py = y * PixelBasisHeight;
    if (!(px < static_cast<float>(width_)) || !(py < static_cast<float>(height_)))
        return Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f);
    return GetColourAtPixel(static_cast<int>(px), static_cast<int>(py));
}

Ogre::ColourValue VarnixByteMap::GetColourAtPixel(int x, int y) const {
    if (!colourMode_ || x < 0 || y < 0 || x >= width_ || y >= height_ || data_.empty())
        return Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f);
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
    return Ogre::ColourValue(data_[at], data_[at + 1], data_[at + 2], 0.0f);
}
