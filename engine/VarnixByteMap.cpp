#include "engine/VarnixByteMap.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixPixelBox.h"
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
    // Either byte order, as VarnixImage::GetPixel reads it (read here row by row, a whole screen's
    // map being read on every load); pixels without an alpha byte read as opaque, and a format
    // without colour channels as all transparent.
    int red, green, blue, alpha;
    if (!VarnixChannelOffsets(image.GetFormat(), red, green, blue, alpha)) return;
    const size_t bytesPerPixel = static_cast<size_t>(image.GetBytesPerPixel());
    const size_t step = colour ? 3 : 1;
    uint8_t* out = data_.data();
    for (int y = 0; y < height_; ++y) {
        const uint8_t* pixel = image.GetData() + static_cast<size_t>(y) * image.GetRowPitchBytes();
        for (int x = 0; x < width_; ++x, pixel += bytesPerPixel, out += step) {
            // A transparent pixel keeps its zeros.
            if (alpha >= 0 && pixel[alpha] == 0) continue;
            out[0] = pixel[red];
            if (!colour) continue;
            out[1] = pixel[green];
            out[2] = pixel[blue];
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
